/*
 * Acts on a widget's top-level window: opacity for a transparency level, the stay-on-top flag,
 * dragging by a handle widget, opening files or addresses with the desktop, and centring over the
 * main window. The opacity and stay-on-top functions keep no state, so they can be applied again
 * at any time.
 */
#include "shell/WindowServices.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace sv {

int TransparencyAlpha(int level) {
    switch (level) {
    case 1:
        return 191;
    case 2:
        return 127;
    case 3:
        return 64;
    default:
        return 255;
    }
}

void SetWindowAlpha(QWidget* window, bool layered, int alpha) {
    if (!window) return;
    // Example: level 2 gives alpha 127, so opacity is 127/255 ≈ 0.498; alpha is clamped to 0..255
    // first, and a window that is not layered gets 1.0.
    window->window()->setWindowOpacity(layered ? qBound(0, alpha, 255) / 255.0 : 1.0);
}

void ApplyTransparency(QWidget* window, int level) {
    SetWindowAlpha(window, true, TransparencyAlpha(level));
}

namespace {

void SetStaysOnTop(QWidget* window, bool onTop) {
    if (!window) return;
    QWidget* top = window->window();
    // Returning early when the flag already matches avoids the hide and re-show that setting it
    // causes.
    if (top->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
    // Changing the flags of a shown window hides it; give it back as it was.
    const bool wasVisible = top->isVisible();
    top->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (wasVisible) top->show();
}

} // namespace

void clsOnTop::MakeTopMost(QWidget* window) const {
    SetStaysOnTop(window, true);
}

void clsOnTop::MakeNormal(QWidget* window) const {
    SetStaysOnTop(window, false);
}

void RendreVisible(QWidget* window, bool onTop) {
    const clsOnTop onTopSwitch;
    if (onTop)
        onTopSwitch.MakeTopMost(window);
    else
        onTopSwitch.MakeNormal(window);
}

bool StartWindowDrag(QWidget* window) {
    if (!window) return false;
    QWindow* handle = window->window()->windowHandle();
    // False when the window has no native handle yet or the platform refuses a system move.
    return handle && handle->startSystemMove();
}

namespace {

// Drags the handle's window: through the window manager for the left button where it can,
// otherwise by following the mouse until the button is released.
class DragFilter : public QObject {
public:
    explicit DragFilter(QWidget* handle) : QObject(handle), handle_(handle) {}

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            QWidget* window = handle_->window();
            // A left press handed to the window manager is consumed here; any other button, or a
            // refused move, starts a manual drag from the press point relative to the window.
            if (e->button() == Qt::LeftButton && StartWindowDrag(window)) return true;
            grab_ = e->globalPosition().toPoint() - window->pos();
            dragging_ = true;
            return true;
        }
        case QEvent::MouseMove:
            if (!dragging_) return false;
            // Example: pressed at (500, 300) with the window at (400, 250), grab_ is (100, 50); a
            // move to (520, 310) puts the window at (420, 260).
            handle_->window()->move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() -
                                    grab_);
            return true;
        case QEvent::MouseButtonRelease:
            if (!dragging_) return false;
            dragging_ = false;
            return true;
        default:
            return false;
        }
    }

private:
    QWidget* handle_;
    QPoint grab_;
    bool dragging_ = false;
};

} // namespace

void MakeDragHandle(QWidget* handle) {
    // The filter is parented to the handle, so it is deleted with it.
    if (handle) handle->installEventFilter(new DragFilter(handle));
}

QUrl DocumentUrl(const QString& target) {
    const QFileInfo file(target);
    // Text containing "://" is never taken as a file; otherwise an existing path becomes an
    // absolute file URL, and anything else goes to Qt's user-input parsing.
    if (!target.contains(QStringLiteral("://")) && file.exists())
        return QUrl::fromLocalFile(file.absoluteFilePath());
    return QUrl::fromUserInput(target);
}

bool OpenDocument(const QString& target, QWidget*) {
    return QDesktopServices::openUrl(DocumentUrl(target));
}

void PlaceOverMainWindow(QWidget* window, QWidget* mainWindow) {
    if (!window || !mainWindow) return;
    const QRect m = mainWindow->frameGeometry();
    // Integer division: the halves are rounded toward zero, as the stored places are.
    window->move(m.left() + (m.width() - window->width()) / 2,
                 m.top() + (m.height() - window->height()) / 2);
    window->setWindowIcon(mainWindow->windowIcon());
}

} // namespace sv
