/*
 * Lets the solver reach the main window's status strip and the Dialogs service. Every dialog is
 * opened over window_, and PumpMessages paints pending work. ChoosePuzzle runs its chooser modally
 * and returns its choice.
 */
#include "window/FrmSolverSeam.h"

#include "dialogs/FrmChoosePuzzle.h"
#include "language/UiTextQt.h"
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

HintAnswer FrmSolverSeam::AskAboutHint(const QString& text, const QString& title, bool canGoBack) {
    // "Pourquoi ?", "Placer", "Annuler"; the first step has nothing before it to show.
    QStringList buttons{Ui(Text::PlaceButton), Ui(Text::CancelButton)};
    if (canGoBack) buttons.prepend(Ui(Text::WhyButton));
    // With canGoBack the buttons are Why 0, Place 1 and Cancel 2; without it, Place 0 and Cancel
    // 1. So "first" always indexes Place.
    const int first = canGoBack ? 1 : 0; // where "Placer" is
    const int pressed = dialogs_.Choose(&window_, text, title, buttons, first, first + 1);
    if (pressed == first) return HintAnswer::Place;
    // Any pressed index other than Place or Why counts as Cancel.
    return pressed == first - 1 ? HintAnswer::Why : HintAnswer::Cancel;
}

} // namespace sv
