// The player's own puzzle: the givens typed onto an empty board, then checked, graded and
// played like a puzzle from a file, and perhaps kept in the puzzle book.
#include "game/Game.h"
#include "language/UiText.h"
#include "puzzlefile/PuzzleCheck.h"

namespace sv {

bool Game::BeginEntry() {
    if (!ConfirmAbandon()) return false;
    StopClock();
    ShowZero();
    ClearField();
    // The buttons of a game in play (hint, solve, reset...) would work on the last puzzle.
    SetPlayable(false);
    for (int k = 1; k <= board_.CellCount(); ++k) board_.SetColour(k, kColourEntry);
    SetEntering(true);
    finished_ = false;
    // The last puzzle's level says nothing of this one; Créer asks for a level meanwhile.
    SetLevelCaption(QString::fromStdString(UiString(Text::EnterGrid)), false);
    SetSelection(0);
    ui_.ShowStatus(QString::fromStdString(UiString(Text::EntryStatus)));
    return true;
}

void Game::SetEntering(bool on) {
    if (on == entering_) return;
    entering_ = on;
    emit EnteringChanged(entering_);
}

bool Game::PlayEntry() {
    if (!entering_) return false;
    const std::string grid = board_.GridString();
    const PuzzleCheck check = CheckPuzzle(grid, board_.BlockSize());
    if (check == PuzzleCheck::ClashingGivens) {
        Tell(CheckMessage(check), MessageIcon::Critical);
        return false;
    }
    if (check != PuzzleCheck::Sound &&
        !ui_.AskYesNo(
            QString::fromStdString(CheckMessage(check) + "\r\n\r\n" + UiString(Text::PlayAnyway)),
            QString::fromUtf8(kProgramTitle)))
        return false; // back to the entry
    ui_.HideStatus();
    DealArrivingGrid(grid, std::nullopt); // ends the entry
    // Only a puzzle of one solution is worth keeping: the book deals what it holds as is.
    if (check == PuzzleCheck::Sound &&
        ui_.AskYesNo(QString::fromStdString(UiString(Text::AddToBook)),
                     QString::fromUtf8(kProgramTitle))) {
        std::string kept = grid;
        const BookSave saved = creator_.StoreInBook(kept, scoreLevel_);
        if (saved.outcome == BookSaveOutcome::Failed)
            Tell(UiString(Text::BookNotKept) + " " + creator_.BookPath, MessageIcon::Critical);
        model_.FillFromGridString(grid);
    }
    StartArrivedGame();
    return true;
}

} // namespace sv
