#include "window/FrmSolverSeam.h"

#include <QCoreApplication>

#include "controls/Panel3D.h"
#include "shell/Dialogs.h"
#include "window/frmSOLVER.h"

namespace sv {

void FrmSolverSeam::ShowStatus(const QString& text) {
    Panel3D* sb = window_.SB();
    sb->SetCaption(text);
    sb->show();
    sb->repaint();
}

void FrmSolverSeam::HideStatus() {
    Panel3D* sb = window_.SB();
    sb->SetCaption(QString());
    sb->hide();
}

void FrmSolverSeam::PumpMessages() {
    // Paint what is pending, but keep the player's clicks and keys for after the long work:
    // they would otherwise run game commands in the middle of a solve.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void FrmSolverSeam::ShowMessage(const QString& text, const QString& title, MessageIcon icon) {
    dialogs_.Message(&window_, text, title, icon);
}

bool FrmSolverSeam::AskYesNo(const QString& text, const QString& title) {
    return dialogs_.YesNo(&window_, text, title);
}

} // namespace sv
