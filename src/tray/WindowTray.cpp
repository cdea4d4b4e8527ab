#include "tray/WindowTray.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

#include "tray/IconFile.h"

namespace sv {

namespace {

// What the notification area shows of a tool tip: its first characters, never half of a
// character that takes two UTF-16 units.
QString TipText(const QString& text) {
    QString tip = text.left(CTasknook::kToolTipLength);
    if (tip.size() == CTasknook::kToolTipLength && tip.back().isHighSurrogate()) tip.chop(1);
    return tip;
}

// Clears the busy flag however the handling ends.
class BusyWhile {
public:
    explicit BusyWhile(bool& flag) : flag_(flag) { flag_ = true; }
    ~BusyWhile() { flag_ = false; }
    BusyWhile(const BusyWhile&) = delete;
    BusyWhile& operator=(const BusyWhile&) = delete;

private:
    bool& flag_;
};

} // namespace

void ShowWindowAgain(QWidget& window) {
    // Passing through the minimised state makes Qt ask the window manager to restore the
    // window, whatever hidden state it still remembers for it.
    if (!window.isVisible()) window.setWindowState(window.windowState() | Qt::WindowMinimized);
    window.showNormal();
}

CTasknook::CTasknook(TrayIcon& platform, QObject* parent) : QObject(parent), platform_(platform) {
    platform_.onActivated = [this](TrayIcon::Activation a) { Notify(a); };
    platform_.onAreaGone = [this] { emit AreaGone(); };
}

CTasknook::~CTasknook() {
    platform_.onActivated = nullptr;
    platform_.onAreaGone = nullptr;
}

void CTasknook::SetSourceWindow(QWidget* window) {
    sourceWindow_ = window;
}

void CTasknook::RemoveFromTasknook() {
    platform_.SetShown(false);
}

void CTasknook::IconInTasknook() {
    platform_.SetShown(true);
}

void CTasknook::MinToTasknook() {
    IconInTasknook();
    if (sourceWindow_) sourceWindow_->hide();
}

void CTasknook::ChangeIcon(const QString& path) {
    ChangeIconPicture(IconFromFile(path));
}

void CTasknook::ChangeIconPicture(const QIcon& picture) {
    // QIcon takes any path; only a file it could read gives it sizes.
    platform_.SetIcon(picture.availableSizes().isEmpty()
                          ? QApplication::style()->standardIcon(QStyle::SP_ComputerIcon)
                          : picture);
}

void CTasknook::ChangeToolTip(const QString& text) {
    toolTip_ = text;
    platform_.SetToolTip(TipText(text));
}

bool CTasknook::AreaAvailable() const {
    return platform_.AreaAvailable();
}

bool CTasknook::IconShown() const {
    return platform_.Shown();
}

void CTasknook::Notify(TrayIcon::Activation activation) {
    if (busy_) return;
    const BusyWhile busy(busy_);
    switch (activation) {
    case TrayIcon::Activation::Click:
        emit LButtonDown();
        emit LButtonUp();
        break;
    case TrayIcon::Activation::ContextRequest:
        emit RButtonDown();
        emit RButtonUp();
        break;
    case TrayIcon::Activation::DoubleClick:
        DoubleClickAction();
        break;
    case TrayIcon::Activation::ContextDoubleClick:
        // The second press of a right double click comes as the double click, then its release.
        emit RButtonDblClk();
        emit RButtonUp();
        break;
    }
}

void CTasknook::DoubleClickAction() {
    if (defaultDblClk_) {
        if (sourceWindow_) ShowWindowAgain(*sourceWindow_);
        RemoveFromTasknook();
    }
    emit LButtonDblClk();
}

} // namespace sv
