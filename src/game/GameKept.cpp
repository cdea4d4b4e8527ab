// The game in progress as the kept game stores it, and back.
#include "creator/LevelTables.h"
#include "game/Game.h"

namespace sv {

namespace {

// Any colour other than red and blue is kept as black.
KeptColour ToKept(int colour) {
    switch (colour) {
    case kColourRed:
        return KeptColour::Red;
    case kColourBlue:
        return KeptColour::Blue;
    default:
        return KeptColour::Black;
    }
}

// Black, and any value outside the three listed, comes back as kColourBlack.
int FromKept(KeptColour colour) {
    switch (colour) {
    case KeptColour::Red:
        return kColourRed;
    case KeptColour::Blue:
        return kColourBlue;
    case KeptColour::Black:
        break;
    }
    return kColourBlack;
}

// Each cell keeps only the first character of its text, with '\0' for an empty cell.
KeptBoard ToKept(const BoardState& state) {
    KeptBoard board;
    board.reserve(state.cells.size());
    for (const CellState& cell : state.cells)
        board.push_back({cell.text.empty() ? '\0' : cell.text[0], ToKept(cell.colour), cell.notes});
    return board;
}

// The kept board does not store its block size, so the caller supplies it. A zero symbol becomes
// empty text.
BoardState FromKept(const KeptBoard& board, int blockSize) {
    BoardState state;
    state.blockSize = blockSize;
    state.cells.reserve(board.size());
    for (const KeptCell& cell : board)
        state.cells.push_back({cell.symbol == 0 ? std::string() : std::string(1, cell.symbol),
                               FromKept(cell.colour), cell.notes});
    return state;
}

} // namespace

// Captures what RestoreKeptGame reads back: puzzle, levels, caption, time played, selection, the
// shown board, and every history state with its position.
KeptGame Game::Kept() const {
    KeptGame kept;
    kept.blockSize = board_.BlockSize();
    kept.puzzle = initialGrid_;
    kept.level = currentLevel_;
    kept.levelChosen = levelChosen_;
    kept.scoreLevel = scoreLevel_;
    kept.caption = levelCaption_.toStdString();
    kept.playedMs = PlayedMs();
    kept.selection = selection_;
    kept.board = ToKept(board_.State());
    for (const BoardState& state : history_.States()) kept.history.push_back(ToKept(state));
    kept.position = history_.Position();
    return kept;
}

// Every check comes before any change. A kept game that fails one returns false and leaves the
// current game as it was.
bool Game::RestoreKeptGame(const KeptGame& kept) {
    if (kept.level < 0 || kept.level >= kLevelCount) return false;
    if (kept.scoreLevel < 0 || kept.scoreLevel >= kLevelCount) return false;
    if (kept.blockSize != 3 && kept.blockSize != 4) return false;
    // Block size 3 gives (3*3)*(3*3) = 81 cells, and block size 4 gives 256. The board and each
    // history state must match this count.
    const std::size_t cells = static_cast<std::size_t>(kept.blockSize * kept.blockSize) *
                              static_cast<std::size_t>(kept.blockSize * kept.blockSize);
    if (kept.board.size() != cells) return false;
    for (const KeptBoard& state : kept.history)
        if (state.size() != cells) return false;
    // The board is rebuilt only when the kept size differs from the current one.
    if (kept.blockSize != board_.BlockSize()) {
        model_.BlockSize = kept.blockSize;
        SetupBoard();
    }
    const BoardState board = FromKept(kept.board, kept.blockSize);
    StopClock();
    ClearField();
    board_.Restore(board);
    initialGrid_ = kept.puzzle;
    model_.FillFromGridString(initialGrid_);
    currentLevel_ = kept.level;
    scoreLevel_ = kept.scoreLevel;
    finished_ = false;
    SetLevelCaption(QString::fromStdString(kept.caption), kept.levelChosen);
    SetPlayable(true);
    std::vector<BoardState> states;
    states.reserve(kept.history.size());
    for (const KeptBoard& state : kept.history) states.push_back(FromKept(state, kept.blockSize));
    // If the kept position names no state, the history starts afresh from the restored board.
    if (!history_.Adopt(std::move(states), kept.position)) history_.Start(board);
    // The clock runs from the time already played, held by the pause until the player is back.
    StartClock();
    gameStartMs_ -= kept.playedMs;
    SetPaused(true);
    // A selection outside 0..CellCount falls back to 0.
    SetSelection(kept.selection >= 0 && kept.selection <= board_.CellCount() ? kept.selection : 0);
    return true;
}

} // namespace sv
