#pragma once
// A grid (a GridString) put on a game's board as a dealt puzzle looks: its symbols red (givens),
// its "0" cells empty and open in `emptyColour`.
#include <string>

#include "game/Board.h"

namespace sv::test {

inline void PutGrid(Board& board, const std::string& grid, int emptyColour = kColourBlack) {
    for (int k = 1; k <= board.CellCount(); ++k) {
        const bool given = grid[k - 1] != '0';
        board.SetText(k, given ? grid.substr(k - 1, 1) : std::string());
        board.SetColour(k, given ? kColourRed : emptyColour);
    }
}

} // namespace sv::test
