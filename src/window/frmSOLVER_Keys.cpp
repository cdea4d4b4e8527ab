// The keys of every command, the board's own menu, undo and redo, and the notes beside the
// board. A key runs what its button runs, and only while that button may be pressed; the
// game decides what an undo or a note does, these keep the keyboard on the board.
#include <QShortcut>

#include "controls/isButton.h"
#include "controls/Panel3D.h"
#include "window/BoardView.h"
#include "window/frmPop.h"
#include "window/frmSOLVER.h"
#include "window/PopupMenus.h"

namespace sv {

void frmSOLVER::BuildShortcuts() {
    auto onKey = [this](const QKeySequence& keys, auto run) {
        auto* shortcut = new QShortcut(keys, this);
        // The name box keeps its own Ctrl+Z and letters: a key typed there is text.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, run);
    };
    // A button's key: its click, while the button can be clicked.
    auto pressKey = [&](const QKeySequence& keys, isButton* button) {
        onKey(keys, [button] {
            if (button->isEnabled()) emit button->Click();
        });
    };
    pressKey(QKeySequence(Qt::Key_F1), mnuHelp_);
    pressKey(QKeySequence(Qt::CTRL | Qt::Key_N), BtnCreate_);
    pressKey(QKeySequence(Qt::CTRL | Qt::Key_L), LevLabel_);
    pressKey(QKeySequence(Qt::CTRL | Qt::Key_O), btnLoad_);
    pressKey(QKeySequence(Qt::CTRL | Qt::Key_S), BtnSave_);
    pressKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), btnOptions_);
    pressKey(QKeySequence(Qt::CTRL | Qt::Key_I), btnPrint_);
    pressKey(QKeySequence(Qt::CTRL | Qt::Key_R), btnReset_);
    pressKey(QKeySequence(Qt::CTRL | Qt::Key_H), btnHint_);
    pressKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), cmdSOLVE_);
    pressKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), cmdCLEAR_);
    pressKey(QKeySequence(Qt::CTRL | Qt::Key_Q), Quitter_);
    onKey(QKeySequence(Qt::CTRL | Qt::Key_T), [this] { ShowScores(); });
    onKey(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { Undo_Click(); });
    onKey(QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { Redo_Click(); });
    onKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { Redo_Click(); });
    onKey(QKeySequence(Qt::Key_N), [this] { NotesMode_Click(); });
    onKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), [this] { FillNotes_Click(); });
    onKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), [this] { ClearNotes_Click(); });
    // The desktop's keys for a context menu open the board's, at the marked cell.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)})
        onKey(keys, [this] {
            const int at = game_.Selection() > 0 ? game_.Selection() : 1;
            const isButton* cell = view_->Cell(at);
            ShowBoardMenu(cell->mapToGlobal(cell->rect().center()));
        });
}

void frmSOLVER::ShowBoardMenu(const QPoint& globalPos) {
    pop_->mnuUndo->setEnabled(game_.CanUndo());
    pop_->mnuRedo->setEnabled(game_.CanRedo());
    pop_->mnuNotesMode->setChecked(game_.NotesMode());
    pop_->mnuFillNotes->setEnabled(game_.TypingAllowed());
    pop_->mnuClearNotes->setEnabled(game_.Playable());
    pop_->mnuPause->setChecked(game_.Paused());
    pop_->mnuPause->setEnabled(game_.Paused() || game_.Playable());
    services_.menus.Popup(*pop_->mnuBoard, globalPos);
}

void frmSOLVER::Undo_Click() {
    if (game_.Undo()) ShowWalkedBoard();
}

void frmSOLVER::Redo_Click() {
    if (game_.Redo()) ShowWalkedBoard();
}

void frmSOLVER::ShowWalkedBoard() {
    if (!game_.Playable()) {
        // Vider la grille redone: as after the command.
        GetAllRCPos();
        view_->SetMarkerVisible(false);
        return;
    }
    const int at = game_.Selection() > 0 ? game_.Selection() : game_.board().FirstTypableCell();
    FocusCell(at);
    view_->MoveMarker(at);
    CheckGameOver();
}

void frmSOLVER::NotesMode_Click() {
    game_.SetNotesMode(!game_.NotesMode());
}

void frmSOLVER::FillNotes_Click() {
    game_.FillNotes();
}

void frmSOLVER::ClearNotes_Click() {
    game_.ClearNotes();
}

void frmSOLVER::ShowNotesBeside() {
    NotesSign_->setVisible(game_.NotesMode());
    const int at = game_.Selection();
    const isButton* cell = at > 0 && at <= view_->CellCount() ? view_->Cell(at) : nullptr;
    // Only where the cell's own notes are dots: a 9x9 cell reads well enough.
    const bool zoom = cell && cell->Marks().shown && !cell->MarksReadable();
    if (zoom) NotesZoom_->SetMarks(cell->Marks());
    NotesZoom_->setVisible(zoom);
}

} // namespace sv
