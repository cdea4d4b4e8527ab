#pragma once
// The game in progress as it is kept between runs: the puzzle as dealt, its level and caption,
// every cell as the player left it, the time played, the selected cell and the undo history.
// Plain values; the game turns its own state into one and back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sv {

// A cell's text colour, which carries its role: a given (red, locked), a cell of a puzzle just
// dealt (black) or one after a reset, a load or a solve (blue).
enum class KeptColour : char { Red = 'r', Black = 'k', Blue = 'b' };

struct KeptCell {
    char symbol = 0; // 0 for an empty cell
    KeptColour colour = KeptColour::Red;
    std::uint16_t notes = 0; // bit k: the k-th symbol of the grid noted
    bool operator==(const KeptCell&) const = default;
};

// Every cell of a board, row by row from the first.
using KeptBoard = std::vector<KeptCell>;

struct KeptGame {
    int blockSize = 3;
    // The puzzle as dealt (or loaded), row by row, '0' for an empty cell.
    std::string puzzle;
    // The level Créer deals next, and whether the caption names a level.
    int level = 0;
    bool levelChosen = true;
    // The level a finished game is scored under (a loaded puzzle's own, or its grading's).
    int scoreLevel = 0;
    // The level caption as shown, UTF-8, on one line.
    std::string caption;
    std::int64_t playedMs = 0;
    // The selected cell, 0 for none.
    int selection = 0;
    KeptBoard board;
    // The undo history: the boards it walks between, and the one shown.
    std::vector<KeptBoard> history;
    std::size_t position = 0;
    bool operator==(const KeptGame&) const = default;
};

} // namespace sv
