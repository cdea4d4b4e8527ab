// The undo history's flow: where a step is recorded, where a new history starts, and what undo
// and redo bring back besides the board (the clock's time, whether the board may be played).
#include "game/Game.h"
#include "game/GameClock.h"

namespace sv {

bool Game::RecordStep() {
    if (!history_.Record(board_.State())) return false;
    // The steps that could have been redone are gone, and with them the time they took.
    clockWipes_.erase(clockWipes_.lower_bound(history_.Position()), clockWipes_.end());
    emit HistoryChanged();
    return true;
}

void Game::StartHistory() {
    history_.Start(board_.State());
    clockWipes_.clear();
    emit HistoryChanged();
}

qint64 Game::ClockNowMs() const {
    return pausedSinceMs_ ? *pausedSinceMs_ : clock_.NowMs();
}

qint64 Game::ElapsedMs() const {
    return clockRuns_ ? ClockNowMs() - gameStartMs_ : 0;
}

bool Game::Undo() {
    if (!CanUndo()) return false;
    const std::size_t from = history_.Position();
    board_.Restore(*history_.Undo());
    if (const auto wipe = clockWipes_.find(from); wipe != clockWipes_.end()) {
        if (wipe->second.boardEmptied) {
            // The board that was emptied is a game again, its clock counting on from the
            // time it had.
            SetPlayable(board_.FirstTypableCell() > 0);
            gameStartMs_ = ClockNowMs() - wipe->second.playedMs;
            clockRuns_ = true;
            emit ClockStarted();
        } else {
            gameStartMs_ -= wipe->second.playedMs;
        }
        Tick();
    }
    emit HistoryChanged();
    return true;
}

bool Game::Redo() {
    if (!CanRedo()) return false;
    const BoardState state = *history_.Redo();
    if (const auto wipe = clockWipes_.find(history_.Position()); wipe != clockWipes_.end()) {
        // The command again, as it was done: the time so far is taken away once more.
        wipe->second.playedMs = ElapsedMs();
        if (wipe->second.boardEmptied) {
            SetPlayable(false);
            SetSelection(0);
            StopClock();
        }
        ShowZero();
        MarkGameStart();
    }
    board_.Restore(state);
    emit HistoryChanged();
    return true;
}

} // namespace sv
