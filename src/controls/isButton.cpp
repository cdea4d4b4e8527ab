#include "controls/isButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>

#include "controls/BgrColor.h"

namespace sv {

namespace {

// The face brushes are shared by every button: gradients in object coordinates stretch to any
// size, so a board of 256 cells paints without building a gradient per cell.
QBrush FaceBrush(const QColor& top, const QColor& bottom) {
    QLinearGradient g(0, 0, 0, 1);
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return QBrush(g);
}

struct Look {
    QBrush normal = FaceBrush(QColor(0xFD, 0xFE, 0xFF), QColor(0xE3, 0xE9, 0xF1));
    QBrush hover = FaceBrush(QColor(0xFF, 0xFF, 0xFF), QColor(0xD5, 0xE6, 0xFA));
    QBrush pressed = FaceBrush(QColor(0xC9, 0xDA, 0xEE), QColor(0xE4, 0xEC, 0xF6));
    QBrush disabled = QBrush(QColor(0xEE, 0xEF, 0xF1));
    QPen border = QPen(QColor(0x8E, 0x9C, 0xAE), 1);
    QPen hoverBorder = QPen(QColor(0x3C, 0x7F, 0xD6), 1);
    QPen disabledBorder = QPen(QColor(0xC3, 0xC7, 0xCD), 1);
    QPen focusRing = QPen(QColor(0x3C, 0x7F, 0xD6, 160), 2);
    QColor disabledText = QColor(0xA0, 0xA4, 0xAA);
    // Notes: a quiet slate, a clear red where the board already shows the symbol, and a
    // lit symbol on a chip of the lit cells' green.
    QColor mark = QColor(0x3A, 0x45, 0x55);
    QColor wrongMark = QColor(0xC0, 0x10, 0x10);
    QBrush litChip = QBrush(QColor(0x7C, 0xC8, 0x6E));
    // Flat buttons sit on coloured strips: veils let the strip's colour show through.
    QBrush flatHover = QBrush(QColor(255, 255, 255, 64));
    QBrush flatPressed = QBrush(QColor(0, 0, 0, 80));
    QPen flatBorder = QPen(QColor(255, 255, 255, 120), 1);
};

const Look& SharedLook() {
    static const Look look;
    return look;
}

QFont BoldFont(const QFont& base) {
    QFont f = base;
    f.setBold(true);
    return f;
}

} // namespace

isButton::isButton(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Parents' backgrounds show around the rounded corners; nothing else is filled by Qt.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    static const QFont bold = BoldFont(QWidget::font());
    setFont(bold);
}

void isButton::SetCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    update();
}

void isButton::SetForeColor(int bgr) {
    if (bgr == foreColor_) return;
    foreColor_ = bgr;
    update();
}

void isButton::SetBackColor(const QColor& colour) {
    if (colour == backColor_) return;
    backColor_ = colour;
    update();
}

void isButton::SetFrameColor(const QColor& colour) {
    if (colour == frameColor_) return;
    frameColor_ = colour;
    update();
}

bool isButton::FontBold() const {
    return font().bold();
}

void isButton::SetFontBold(bool bold) {
    if (bold == FontBold()) return;
    QFont f = font();
    f.setBold(bold);
    setFont(f);
    update();
}

void isButton::SetIcon(const QIcon& icon) {
    icon_ = icon;
    update();
}

void isButton::SetFlat(bool flat) {
    flat_ = flat;
    update();
}

void isButton::SetMarks(const CellMarks& marks) {
    if (marks == marks_) return;
    marks_ = marks;
    update();
}

bool isButton::MarksReadable() const {
    // Below 9 pixels a place holds no symbol anyone can read.
    return marks_.side > 0 && std::min(width(), height()) / marks_.side >= 9;
}

void isButton::PaintMarks(QPainter& p, const QRect& content) {
    const Look& look = SharedLook();
    const int side = marks_.side;
    const qreal w = qreal(content.width()) / side;
    const qreal h = qreal(content.height()) / side;
    const bool readable = MarksReadable();
    if (readable) {
        // One font per size, kept: a 9x9 board repaints 81 cells at a time.
        static QFont font = [] {
            QFont f;
            f.setBold(true);
            return f;
        }();
        font.setPixelSize(std::max(7, int(h * 0.78)));
        p.setFont(font);
    }
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < side * side && k < marks_.symbols.size(); ++k) {
        const quint16 bit = quint16(1u << k);
        if (!(marks_.shown & bit)) continue;
        const QRectF place(content.left() + (k % side) * w, content.top() + (k / side) * h, w, h);
        const QColor colour = (marks_.wrong & bit) ? look.wrongMark : look.mark;
        if (!readable) {
            p.setPen(Qt::NoPen);
            p.setBrush((marks_.lit & bit) ? look.litChip : QBrush(colour));
            const qreal r = std::max(1.0, std::min(w, h) / 3);
            p.drawEllipse(place.center(), r, r);
            continue;
        }
        if (marks_.lit & bit) {
            p.setPen(Qt::NoPen);
            p.setBrush(look.litChip);
            p.drawRoundedRect(place.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        }
        p.setPen(colour);
        p.drawText(place, Qt::AlignCenter, QString(marks_.symbols[k]));
    }
    p.setRenderHint(QPainter::Antialiasing, false);
}

void isButton::CopyLookFrom(const isButton& tmpl) {
    resize(tmpl.size());
    setFont(tmpl.font());
    foreColor_ = tmpl.foreColor_;
    backColor_ = tmpl.backColor_;
    frameColor_ = tmpl.frameColor_;
    icon_ = tmpl.icon_;
    flat_ = tmpl.flat_;
    setEnabled(tmpl.isEnabled());
    setFocusPolicy(tmpl.focusPolicy());
}

QSize isButton::sizeHint() const {
    const QFontMetrics fm(font());
    return {std::max(fm.horizontalAdvance(caption_) + 16, 24), fm.height() + 12};
}

QPixmap isButton::FacePicture(const QRectF& face, qreal radius, bool enabled, bool down,
                              const QString& symbol) const {
    // A board is many buttons of one size in a handful of states showing the same few symbols:
    // each face is drawn once, with its symbol, and neither the antialiased rounded corners nor
    // the laying out of the symbol, the slow parts of painting a button, are done again.
    enum Fill { Disabled, Down, Back, Hover, Normal };
    const Fill fill = !enabled               ? Disabled
                      : down                 ? Down
                      : backColor_.isValid() ? Back
                      : hovered_             ? Hover
                                             : Normal;
    const bool focusRing = hasFocus() && enabled;
    const qreal ratio = devicePixelRatioF();
    // Everything the picture depends on, packed: the key is built at every paint of every cell.
    const int state[] = {width(),
                         height(),
                         qRound(ratio * 1000),
                         fill,
                         static_cast<int>(fill == Back ? backColor_.rgba() : 0),
                         static_cast<int>(frameColor_.isValid() ? frameColor_.rgba() : 0),
                         static_cast<int>(symbol.isEmpty() ? 0 : SymbolPen(enabled).rgba()),
                         hovered_,
                         focusRing};
    QString key = QStringLiteral("isButton") +
                  QString::fromLatin1(reinterpret_cast<const char*>(state), sizeof state);
    if (!symbol.isEmpty()) key += symbol + font().key();
    QPixmap picture;
    if (QPixmapCache::find(key, &picture)) return picture;

    const Look& look = SharedLook();
    picture = QPixmap(size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    switch (fill) {
    case Disabled:
        p.setBrush(look.disabled);
        break;
    case Down:
        p.setBrush(look.pressed);
        break;
    case Back:
        p.setBrush(FaceBrush(backColor_.lighter(112), backColor_.darker(108)));
        break;
    case Hover:
        p.setBrush(look.hover);
        break;
    case Normal:
        p.setBrush(look.normal);
        break;
    }
    p.setPen(!enabled ? look.disabledBorder : hovered_ ? look.hoverBorder : look.border);
    p.drawRoundedRect(face, radius, radius);
    if (frameColor_.isValid()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(frameColor_, 2));
        p.drawRoundedRect(face.adjusted(1.5, 1.5, -1.5, -1.5), radius, radius);
    }
    if (focusRing) {
        // Inside the selection frame when there is one, so both show.
        const qreal inset = frameColor_.isValid() ? 3.5 : 1.5;
        p.setBrush(Qt::NoBrush);
        p.setPen(look.focusRing);
        p.drawRoundedRect(face.adjusted(inset, inset, -inset, -inset), radius, radius);
    }
    if (!symbol.isEmpty()) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setFont(font());
        p.setPen(SymbolPen(enabled));
        p.drawText(ContentBox(down), Qt::AlignCenter | Qt::TextWordWrap, symbol);
    }
    p.end();
    QPixmapCache::insert(key, picture);
    return picture;
}

void isButton::paintEvent(QPaintEvent*) {
    const Look& look = SharedLook();
    const bool enabled = isEnabled();
    const bool down = (pressed_ && hovered_) || spaceDown_;
    QPainter p(this);
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = std::min(4.0, std::min(width(), height()) / 8.0);

    if (flat_) {
        if ((hovered_ || down) && enabled) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(down ? look.flatPressed : look.flatHover);
            p.setPen(look.flatBorder);
            p.drawRoundedRect(face, radius, radius);
            p.setRenderHint(QPainter::Antialiasing, false);
        }
    } else {
        // A board's cell: its one symbol comes with the shared face.
        const bool symbolInFace = icon_.isNull() && caption_.size() == 1;
        p.drawPixmap(0, 0,
                     FacePicture(face, radius, enabled, down, symbolInFace ? caption_ : QString()));
        if (symbolInFace) return;
    }

    QRect content = ContentBox(down);
    if (!icon_.isNull()) {
        const int side = std::min({16, content.height(), content.width()});
        const QIcon::Mode mode = enabled ? QIcon::Normal : QIcon::Disabled;
        if (caption_.isEmpty()) {
            icon_.paint(&p, QRect(content.center() - QPoint(side / 2, side / 2), QSize(side, side)),
                        Qt::AlignCenter, mode);
            return;
        }
        icon_.paint(&p, QRect(content.left() + 2, content.center().y() - side / 2, side, side),
                    Qt::AlignCenter, mode);
        content.setLeft(content.left() + side + 4);
    }
    if (caption_.isEmpty()) {
        if (marks_.shown && enabled) PaintMarks(p, rect().adjusted(2, 2, -2, -2));
        return;
    }
    p.setPen(SymbolPen(enabled));
    p.drawText(content, Qt::AlignCenter | Qt::TextWordWrap, caption_);
}

QRect isButton::ContentBox(bool down) const {
    // The pressed look moves the content down and right by one pixel.
    QRect content = rect().adjusted(3, 2, -3, -2);
    if (down) content.translate(1, 1);
    return content;
}

QColor isButton::SymbolPen(bool enabled) const {
    return enabled ? FromBgr(foreColor_) : SharedLook().disabledText;
}

void isButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        pressed_ = true;
        update();
    }
    e->accept();
}

void isButton::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = e->button() == Qt::LeftButton && pressed_ && rect().contains(e->pos());
    if (e->button() == Qt::LeftButton) {
        pressed_ = false;
        update();
    }
    // A handler may rebuild the board and delete this button.
    QPointer<isButton> alive(this);
    emit MouseUp(e->button(), e->pos());
    if (alive && click) emit Click();
}

void isButton::mouseMoveEvent(QMouseEvent* e) {
    // While the button is held the pressed look follows the mouse in and out.
    const bool inside = rect().contains(e->pos());
    if (pressed_ && inside != hovered_) {
        hovered_ = inside;
        update();
    }
}

void isButton::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Space:
        if (!e->isAutoRepeat()) {
            spaceDown_ = true;
            update();
        }
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        emit KeyDown(e->key());
        return;
    default:
        break;
    }
    const QString text = e->text();
    if (text.size() == 1 && text[0].isPrint() && !(e->modifiers() & Qt::ControlModifier)) {
        emit KeyPress(text[0]);
        return;
    }
    QWidget::keyPressEvent(e); // not ours: let the window see it
}

void isButton::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat() && spaceDown_) {
        spaceDown_ = false;
        update();
        emit Click();
        return;
    }
    QWidget::keyReleaseEvent(e);
}

void isButton::enterEvent(QEnterEvent*) {
    hovered_ = true;
    update();
}

void isButton::leaveEvent(QEvent*) {
    hovered_ = false;
    update();
}

void isButton::focusInEvent(QFocusEvent*) {
    update();
}

void isButton::focusOutEvent(QFocusEvent*) {
    pressed_ = spaceDown_ = false;
    update();
}

void isButton::hideEvent(QHideEvent*) {
    // Hidden under the mouse (its window minimised or sent away by this very click), the
    // button hears of no leave: without this it would come back with a hover look.
    hovered_ = pressed_ = spaceDown_ = false;
}

} // namespace sv
