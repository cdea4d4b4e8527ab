#include "window/FrmSolverSeam.h"

#include "dialogs/FrmChoosePuzzle.h"
#include "shell/Dialogs.h"
#include "window/frmSOLVER.h"
#include "window/StatusStrip.h"

namespace sv {

void FrmSolverSeam::ShowStatus(const QString& text) {
    ShowStatusText(*window_.SB(), text);
}

void FrmSolverSeam::HideStatus() {
    HideStatusText(*window_.SB());
}

void FrmSolverSeam::PumpMessages() {
    PaintPendingWork();
}

void FrmSolverSeam::ShowMessage(const QString& text, const QString& title, MessageIcon icon) {
    dialogs_.Message(&window_, text, title, icon);
}

bool FrmSolverSeam::AskYesNo(const QString& text, const QString& title) {
    return dialogs_.YesNo(&window_, text, title);
}

int FrmSolverSeam::ChoosePuzzle(const QStringList& entries, int next) {
    FrmChoosePuzzle chooser(&window_, entries, next);
    dialogs_.RunModal(chooser);
    return chooser.Choice();
}

} // namespace sv
