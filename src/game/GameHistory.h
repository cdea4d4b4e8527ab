#pragma once
// The undo history of one game: the board after each of the player's steps, as values. A step
// is recorded once its change is complete; undo and redo walk back and forth between them.
// A new step after some undos drops what could have been redone. There is no limit: a whole
// 16x16 game is a few hundred small states.
#include <cstddef>
#include <optional>
#include <vector>

#include "game/Board.h"

namespace sv {

class GameHistory {
public:
    // A new game: `dealt` is the board before any step, and nothing can be undone or redone.
    void Start(BoardState dealt) {
        states_.assign(1, std::move(dealt));
        at_ = 0;
    }
    // The board after a step. A state equal to the current one is no step (a refused symbol,
    // Delete on an empty cell) and is not recorded; false then.
    bool Record(BoardState after) {
        if (!states_.empty() && states_[at_] == after) return false;
        states_.resize(states_.empty() ? 0 : at_ + 1);
        states_.push_back(std::move(after));
        at_ = states_.size() - 1;
        return true;
    }
    bool CanUndo() const { return at_ > 0; }
    bool CanRedo() const { return at_ + 1 < states_.size(); }
    // The state to show after one undo (or redo); none when there is nothing to undo (redo).
    std::optional<BoardState> Undo() {
        if (!CanUndo()) return std::nullopt;
        return states_[--at_];
    }
    std::optional<BoardState> Redo() {
        if (!CanRedo()) return std::nullopt;
        return states_[++at_];
    }

    // The whole history, for the kept game: every state and which one is shown.
    const std::vector<BoardState>& States() const { return states_; }
    std::size_t Position() const { return at_; }
    // A history read back from the kept game; false (and nothing changed) when `position`
    // names no state.
    bool Adopt(std::vector<BoardState> states, std::size_t position) {
        if (position >= states.size()) return false;
        states_ = std::move(states);
        at_ = position;
        return true;
    }

private:
    std::vector<BoardState> states_;
    std::size_t at_ = 0;
};

} // namespace sv
