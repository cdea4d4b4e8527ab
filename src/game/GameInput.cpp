// The rules of the player's hand on the board: typed symbols and their check, Delete, the
// right-button help, and the end-of-game test.
#include "game/Game.h"
#include "language/UiText.h"

namespace sv {

bool Game::TypeSymbol(int index, char typed) {
    const char symbol = board_.AcceptedKey(typed);
    if (symbol == 0 || paused_ || board_.IsLocked(index)) return false;
    board_.SetText(index, std::string(1, symbol));
    if (entering_) board_.SetColour(index, kColourEntry);
    return true;
}

bool Game::CheckCellEntry(int index) {
    const std::string text = board_.Text(index);
    if (text.empty()) {
        RecordStep();
        return true;
    }
    if (!board_.IsSymbol(text)) {
        board_.SetText(index, {});
        board_.SetColour(index, kColourBlue);
        RecordStep();
        return true;
    }
    if (board_.CellCandidates(index).find(text) == std::string::npos) {
        Tell(UiString(Text::TheSymbol) + ' ' + text + ' ' + UiString(Text::CannotGoThere) + "\r\n",
             MessageIcon::Information);
        board_.SetText(index, {});
        RecordStep(); // no step unless the refused symbol replaced another
        return false;
    }
    CleanNotesAround(index);
    RecordStep();
    return true;
}

void Game::DeleteSymbol(int index) {
    // A given stays: emptied, it could never be typed back into its locked cell. A won board
    // stays whole: emptied, it could never be finished again, since typing is over. A paused
    // board is veiled: nothing on it changes.
    if (paused_ || board_.IsLocked(index) || finished_) return;
    // An empty cell loses its notes instead, so the keyboard alone can take them away.
    if (board_.Text(index).empty())
        board_.SetNotes(index, 0);
    else
        board_.SetText(index, {});
    RecordStep();
}

bool Game::CellHelpOffered(int index) const {
    return playable_ && rightClickHelp_ && !finished_ && index >= 1 &&
           index <= board_.CellCount() && !board_.IsLocked(index);
}

std::string Game::OpenCellHelp(int index) {
    popupCell_ = index;
    if (finished_) return {};
    std::string cand = board_.CellCandidates(index);
    if (cand.empty()) Tell(MistakeMessage(), MessageIcon::NoIcon);
    return cand;
}

bool Game::ChooseCellSymbol(int k, bool wasChecked) {
    if (paused_ || popupCell_ < 1 || popupCell_ > board_.CellCount() ||
        board_.IsLocked(popupCell_) || finished_)
        return false;
    if (k < 1 || k > board_.GridSize()) return false;
    board_.SetText(popupCell_, wasChecked ? std::string() : board_.SymbolSet().substr(k - 1, 1));
    CleanNotesAround(popupCell_);
    RecordStep();
    return true;
}

void Game::CheckGameOver() {
    gridComplete_ = board_.IsComplete();
    // Only a game being played ends here: a board the solver filled (clock stopped) or a game
    // already over must not store a score again.
    if (!gridComplete_ || !clockRuns_) return;
    Tick(); // the time at this very moment, not at the last tick
    StopClock();
    scores_.RecordScore(scoreLevel_, clockText_);
    finished_ = true;
    emit HistoryChanged(); // nothing can be undone any more
    emit GameOver();
}

} // namespace sv
