// The game commands: create, level label, reset, clear, solve, hint, print; and the board
// changes they share (building the cells, emptying the board, enabling the buttons). The rules
// are the game's; these keep their order and add what only the window does (focus, marker,
// layout, menus).
#include <algorithm>
#include <array>
#include <QTimer>

#include "controls/isButton.h"
#include "controls/Panel3D.h"
#include "controls/XP_ProgressBar.h"
#include "game/HintStepCandidates.h"
#include "language/UiTextQt.h"
#include "printdialog/PrintCommands.h"
#include "settings/SettingsStore.h"
#include "shell/Dialogs.h"
#include "window/BoardGeometry.h"
#include "window/BoardView.h"
#include "window/frmPop.h"
#include "window/frmSOLVER.h"
#include "window/HintOverlay.h"
#include "window/PauseVeil.h"

namespace sv {

void frmSOLVER::RepaintGrid() {
    game_.RebuildBoard(); // the cells are built as the window follows the game: BuildCells
}

void frmSOLVER::BuildCells() {
    // The progress bar shows while the cells are made; the new cells have no marker.
    printJob_.InitPrintJob();
    BP_->move(BP_->x(), board_geometry::ProgressBarTop(game_.board().BlockSize()));
    view_->Build(BP_);
    LevLabel_->move(LevLabel_->x(), board_geometry::kLevLabelTop);
    GetAllRCPos();
}

void frmSOLVER::GetAllRCPos() {
    const Board& board = game_.board();
    const QRect first = view_->Cell(1)->geometry();
    const QRect lastOfRow = view_->Cell(board.GridSize())->geometry();
    const QRect last = view_->Cell(board.CellCount())->geometry();
    const int width = lastOfRow.left() + lastOfRow.width() - first.left();
    SB_->setGeometry(first.left(), last.top() + last.height() + board_geometry::kStatusStripGap,
                     width, SB_->height());
    SB_->repaint();
    LevLabel_->setGeometry(first.left(), LevLabel_->y(), width, LevLabel_->height());
}

void frmSOLVER::ShowPlayable(bool on) {
    const std::array<isButton*, 6> buttons{BtnSave_,  btnHint_,  cmdSOLVE_,
                                           cmdCLEAR_, btnReset_, btnPrint_};
    // A button that loses the focus by being disabled hands it down the tab chain, to the name
    // box: the player's next key would then rename them. "Créer" is the next step anyway.
    if (!on &&
        std::any_of(buttons.begin(), buttons.end(), [](isButton* b) { return b->hasFocus(); }))
        BtnCreate_->setFocus();
    for (isButton* b : buttons) b->setEnabled(on);
}

void frmSOLVER::TogglePause() {
    game_.TogglePause(); // the window follows: ShowPaused
}

void frmSOLVER::ShowHintStep(int step) {
    const HintChain& chain = game_.HintSteps();
    if (step < 0 || step >= static_cast<int>(chain.steps.size())) {
        view_->ShowStepNotes(nullptr);
        hintOverlay_->Follow(-1);
    } else {
        const Board& board = game_.board();
        const ChainStep& shown = chain.steps[static_cast<size_t>(step)];
        const auto cells = static_cast<size_t>(board.CellCount() + 1);
        BoardView::StepNotes notes{CandidatesBeforeStep(board, chain, step),
                                   std::vector<NoteMask>(cells), std::vector<NoteMask>(cells)};
        for (const CellSymbol& removed : shown.removes)
            notes.removed[static_cast<size_t>(removed.cell)] |= board.NoteBit(removed.symbol);
        if (shown.places.cell > 0)
            notes.placed[static_cast<size_t>(shown.places.cell)] =
                board.NoteBit(shown.places.symbol);
        view_->ShowStepNotes(&notes);
        // The overlay strikes and rings over the same candidates.
        hintOverlay_->Follow(step, std::move(notes.candidates));
    }
}

void frmSOLVER::ShowPaused(bool paused) {
    if (paused) {
        veil_->Cover(game_.board().BlockSize(), Ui(Text::Pause));
        veil_->show();
        veil_->raise();
        return;
    }
    veil_->hide();
    const int selected = game_.Selection();
    if (selected > 0)
        FocusCell(selected);
    else
        FocusFirstTypableCell();
}

void frmSOLVER::mnuLev_Click(int level) {
    if (game_.NewPuzzle(level)) ShowNewPuzzle();
}

void frmSOLVER::ShowNewPuzzle() {
    FocusFirstTypableCell();
    GetAllRCPos();
    view_->SetMarkerVisible(false);
}

void frmSOLVER::ShowKeptGame() {
    const int cell = game_.Selection() > 0 ? game_.Selection() : game_.board().FirstTypableCell();
    if (cell > 0) {
        FocusCell(cell);
        view_->MoveMarker(cell);
    }
    GetAllRCPos();
    veil_->raise(); // above the marker just moved
}

void frmSOLVER::LevelMenuChoice(int level) {
    if (levelAnswer_) {
        *levelAnswer_ = level;
        return;
    }
    mnuLev_Click(level);
}

int frmSOLVER::AskLevel() {
    int chosen = -1;
    levelAnswer_ = &chosen;
    PopupAtMouse(*pop_->mnuLevel);
    levelAnswer_ = nullptr;
    return chosen;
}

void frmSOLVER::FocusFirstTypableCell() {
    if (const int cell = game_.board().FirstTypableCell(); cell > 0) FocusCell(cell);
}

// The level menu only asks a question: closed without a choice it leaves the game in progress
// exactly as it was (the game deals nothing for "no level"), its board, its clock and the time
// already played.
void frmSOLVER::BtnCreate_Click() {
    int level = game_.LevelToCreate();
    if (level < 0) level = AskLevel(); // the caption names no level: ask which to create
    mnuLev_Click(level);
}

void frmSOLVER::LevLabel_Click() {
    mnuLev_Click(AskLevel());
}

void frmSOLVER::btnReset_Click() {
    game_.Restart();
    ShowRestartedPuzzle();
}

void frmSOLVER::ShowRestartedPuzzle() {
    if (const int cell = game_.board().FirstTypableCell(); cell > 0) {
        FocusCell(cell);
        view_->MoveMarker(cell);
    }
    GetAllRCPos();
    view_->SetMarkerVisible(false);
}

void frmSOLVER::cmdCLEAR_Click() {
    game_.EmptyBoard();
    GetAllRCPos();
    view_->SetMarkerVisible(false);
}

void frmSOLVER::cmdSOLVE_Click() {
    if (!game_.ShowSolution()) return;
    ShowRestartedPuzzle();
}

void frmSOLVER::btnHint_Click() {
    if (const int k = game_.GiveHint(); k > 0) {
        view_->MoveMarker(k);
        // The next key typed belongs on the board, beside the symbol just placed, not on
        // the Conseiller button.
        FocusCell(k);
    }
    CheckGameOver();
}

void frmSOLVER::mnuPrintThis_Click() {
    // An empty board only gets "Il n'y a rien à imprimer".
    PrintThisPuzzle(*printSession_, game_.board().GridString(), game_.board().BlockSize());
}

void frmSOLVER::mnuPrintBook_Click() {
    PrintMorePuzzles(*printSession_);
}

} // namespace sv
