// The main window and its notification-area icon: sending the window there and bringing it back,
// the icon's menu and its entries, and a later start of the game asking for the window. While
// the window is away the game's clock waits.
#include <QMenu>

#include "dialogs/frmHelp.h"
#include "settings/SettingsStore.h"
#include "tray/WindowTray.h"
#include "window/frmPop.h"
#include "window/frmSOLVER.h"
#include "window/SingleInstance.h"

namespace sv {

void frmSOLVER::SetUpTasknook() {
    tasknook_ = new CTasknook(services_.tray, this);
    tasknook_->SetSourceWindow(this);
    // The window's icon, read from the program's icon file once at start.
    tasknook_->ChangeIconPicture(windowIcon());
    tasknook_->SetToolTip(windowTitle());
    connect(tasknook_, &CTasknook::LButtonUp, this, &frmSOLVER::Tasknook_LButtonUp);
    connect(tasknook_, &CTasknook::RButtonUp, this, &frmSOLVER::Tasknook_RButtonUp);
    // The icon's double click has shown the window already; the rest of coming back is ours.
    connect(tasknook_, &CTasknook::LButtonDblClk, this, &frmSOLVER::TasknookDelete);
    // The notification area went away with the icon: the window comes back, or nothing but a
    // second start could ever reach it.
    connect(tasknook_, &CTasknook::AreaGone, this, [this] {
        if (!isVisible()) TasknookDelete();
    });
    services_.instanceLock.AnswerLaterStarts([this] { BringBack(); });

    if (services_.settings.Get(setting::Tasknook) != 0) return;
    if (tasknook_->AreaAvailable()) {
        tasknook_->MinToTasknook();
        game_.PauseClock();
    } else {
        // Left in the notification area of another desktop: this one has none to come back
        // from, so the window is shown, and is remembered as shown.
        services_.settings.Save(setting::Tasknook, 1);
    }
}

bool frmSOLVER::InTasknook() const {
    return tasknook_ && tasknook_->IconShown() && !isVisible();
}

void frmSOLVER::STasknook_Click() {
    // Without a notification area the hidden window could never be found again.
    if (!tasknook_->AreaAvailable()) {
        showMinimized();
        return;
    }
    hide();
    tasknook_->MinToTasknook();
    game_.PauseClock();
    services_.settings.Save(setting::Tasknook, 0);
}

void frmSOLVER::TasknookDelete() {
    // Shown again for good, so the next start shows the window too.
    if (!isVisible() || isMinimized()) ShowWindowAgain(*this);
    tasknook_->RemoveFromTasknook();
    game_.ResumeClock();
    services_.settings.Save(setting::Tasknook, 1);
}

void frmSOLVER::Tasknook_LButtonUp() {
    PopupAtMouse(*pop_->mnuTasknook);
}

void frmSOLVER::Tasknook_RButtonUp() {
    PopupAtMouse(*pop_->mnuTasknook);
}

void frmSOLVER::mnuAide_Click() {
    ShowHelp(this, services_.settings, services_.dialogs, services_.programDir);
    RendreVisible();
}

void frmSOLVER::BringBack() {
    // A window on screen stays as it is, only brought to the front.
    if (!isVisible() || isMinimized()) TasknookDelete();
    raise();
    activateWindow();
}

} // namespace sv
