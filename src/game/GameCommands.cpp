// The rules behind the game commands: building the board, dealing a puzzle, going back to it,
// solving it and giving a hint. Each refills the grid model from the board in one call.
#include <algorithm>
#include <string>

#include "game/Game.h"
#include "language/UiText.h"

namespace sv {

void Game::SetupBoard() {
    model_.SetupGeometry(); // settles BlockSize to 3 or 4
    board_.Resize(model_.BlockSize);
    SetEntering(false);
    emit BoardRebuilt();
}

void Game::ClearField() {
    model_.ResetGrid();
    board_.Clear();
    SetEntering(false); // whatever empties the board ends the player's entry
}

bool Game::DealPuzzle(int level) {
    ClearField();
    std::string g = creator_.CreatePuzzle(level);
    if (g.empty()) return false; // the creator has told the player why
    g = creator_.ScramblePuzzle(g);
    initialGrid_ = g;
    PutGivens(g, kColourBlack);
    model_.FillFromGridString(g);
    return true;
}

void Game::ResetBoard() {
    const std::string g = initialGrid_;
    ClearField();
    PutGivens(g, kColourBlue);
    model_.FillFromGridString(g);
}

void Game::PutGivens(const std::string& grid, int emptyColour) {
    // Past the end of a short grid the cells stay as ClearField left them: empty and locked.
    const int cells = std::min(board_.CellCount(), static_cast<int>(grid.size()));
    for (int k = 1; k <= cells; ++k) {
        if (grid[k - 1] == '0') {
            board_.SetText(k, {});
            board_.SetColour(k, emptyColour);
        } else {
            board_.SetText(k, std::string(1, grid[k - 1]));
            board_.SetColour(k, kColourRed);
        }
    }
}

void Game::Solve() {
    // A board handed to the solver is no longer a game being played: whatever the solver
    // makes of it, nobody scores it, not even a complete board it cannot solve.
    StopClock();
    for (int k = 1; k <= board_.CellCount(); ++k)
        if (board_.Text(k).empty()) board_.SetColour(k, kColourBlue);
    model_.FillFromGridString(board_.GridString());
    if (!model_.Solve(false)) {
        std::string m = UiString(Text::NotSolved) + "\r\n\r\n";
        // A board that was complete already (every cell a given, with a conflict) gets no
        // explanation; with the clock stopped it ends no game either.
        CheckGameOver();
        if (!gridComplete_) {
            m += model_.AllowGuessing
                     ? UiString(Text::TooComplicated)
                     : UiString(Text::RetryWithOption) + " : " + UiString(Text::UseGuessing);
            Tell(m, MessageIcon::Information);
        }
    }
    for (int k = 1; k <= board_.CellCount(); ++k) {
        const std::string cand = model_.CandidateStrings(k);
        if (cand.size() == 1) board_.SetText(k, cand);
    }
}

int Game::GiveHint() {
    if (paused_) return 0; // a hint on a veiled board would be a hint nobody sees
    // Nothing left to hint (a won game, a solved board, a complete grid loaded): say so, rather
    // than let the solver's search end in silence.
    if (board_.IsComplete()) {
        Tell(UiString(Text::BoardComplete), MessageIcon::Information);
        return 0;
    }
    // The solver reads symbols only: anything else on the board goes before it looks.
    for (int k = 1; k <= board_.CellCount(); ++k) {
        const std::string& text = board_.Text(k);
        if (!text.empty() && !board_.IsSymbol(text)) {
            board_.SetText(k, {});
            board_.SetColour(k, kColourBlue);
        }
    }
    model_.FillFromGridString(board_.GridString());
    if (hintStyle_ != HintStyle::Plain) return GiveDetailedHint();
    const std::string h = model_.GetHint();
    // The hint's search keeps its "solving" text up; once the answer is in, it is stale.
    ui_.HideStatus();
    if (h.size() < 4) return 0;
    const int k = std::stoi(h.substr(0, 3));
    if (k < 1 || k > board_.CellCount()) return 0;
    board_.SetText(k, h.substr(h.size() - 1));
    CleanNotesAround(k);
    RecordStep();
    SetSelection(k);
    return k;
}

} // namespace sv
