/*
 * Cover sizes the veil from cell 1's place to the last cell's, sets its text and asks for a
 * repaint, but it does not show the widget. paintEvent fills every pixel and writes the text
 * across the middle. A left click released inside it emits Clicked.
 */
#include "window/PauseVeil.h"

#include <QMouseEvent>
#include <QPainter>

#include "window/BoardGeometry.h"

namespace sv {

namespace {
// The title strip's dark blue, so the veil reads as part of the window and not as a hole in it.
const QColor kVeilColour(0x2f, 0x4f, 0x7f);
const QColor kVeilText(0xf0, 0xf4, 0xf8);
} // namespace

PauseVeil::PauseVeil(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("PauseVeil"));
    // Every pixel is filled in paintEvent, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
    hide();
}

void PauseVeil::Cover(int blockSize, const QString& text) {
    // The cell count is the block size to the fourth power; for example, 3 gives 81.
    const int cells = blockSize * blockSize * blockSize * blockSize;
    const CellPlace first = CellPlaceOf(blockSize, 1);
    const CellPlace last = CellPlaceOf(blockSize, cells);
    setGeometry(first.left, first.top, last.left + last.size - first.left,
                last.top + last.size - first.top);
    text_ = text;
    update();
}

void PauseVeil::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kVeilColour);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(height() / 6);
    p.setFont(f);
    p.setPen(kVeilText);
    p.drawText(rect(), Qt::AlignCenter, text_);
}

void PauseVeil::mouseReleaseEvent(QMouseEvent* event) {
    // Only a release inside the veil counts, so a press that is dragged off it asks for nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
    QWidget::mouseReleaseEvent(event);
}

} // namespace sv
