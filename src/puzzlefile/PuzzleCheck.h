#pragma once
// Whether a puzzle that arrives from outside (a file, the clipboard, the player's own entry) can
// be played as it is: a puzzle is dealt as the player's only after it was told what is wrong
// with it.
#include <string>
#include <string_view>

namespace sv {

enum class PuzzleCheck {
    Unchecked,
    Sound,            // exactly one solution
    ClashingGivens,   // two equal symbols in one row, column or block
    NoSolution,       // the givens agree, yet no grid completes them
    SeveralSolutions, // more than one grid completes them
};

// The verdict on grid (CellCount characters, "0" for an empty cell, the grid's symbols).
PuzzleCheck CheckPuzzle(std::string_view grid, int blockSize);

// What the player is told, from the language table: "" for a sound (or unchecked) puzzle.
const std::string& CheckMessage(PuzzleCheck check);

} // namespace sv
