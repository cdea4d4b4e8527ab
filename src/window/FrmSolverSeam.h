#pragma once
// How the game's rules reach the main window: its status strip and, through the dialog seam,
// its message and question boxes.
#include "game/GameUi.h"

namespace sv {

class Dialogs;
class frmSOLVER;

class FrmSolverSeam : public GameUi {
public:
    FrmSolverSeam(frmSOLVER& window, Dialogs& dialogs) : window_(window), dialogs_(dialogs) {}

    void ShowStatus(const QString& text) override;
    void HideStatus() override;
    void PumpMessages() override;
    void ShowMessage(const QString& text, const QString& title, MessageIcon icon) override;
    bool AskYesNo(const QString& text, const QString& title) override;
    // The chooser window (FrmChoosePuzzle) through the dialog seam.
    int ChoosePuzzle(const QStringList& entries, int next) override;
    HintAnswer AskAboutHint(const QString& text, const QString& title, bool canGoBack) override;

private:
    frmSOLVER& window_;
    Dialogs& dialogs_;
};

} // namespace sv
