#pragma once
// Exact solution counting for a GridString. The generator asks it after every clue removal
// whether the puzzle still has exactly one solution, so it stops as soon as it has found
// `limit` solutions and allocates nothing.
#include <string_view>

namespace sv {

// The number of solutions of grid (CellCount characters, "0" for empty, symbols from
// "123456789ABCDEFG"), counted up to limit. 0 for a grid with clashing givens, a character
// that is no symbol of that size, the wrong length, or a block size other than 3 or 4.
int CountSolutions(std::string_view grid, int blockSize, int limit = 2);

// What a removal did to a puzzle whose one solution is known: `grid` had exactly one solution
// while `cell` (0-based, now "0") held `solutionSymbol`. Every other solution of the grid then
// differs from it at that cell, so only the cell's other symbols are searched, a fraction of
// counting to two; the generator asks this after every removal.
enum class RemovalCheck {
    FilledByNakedSingles, // placing cells left with one symbol, again and again, fills the grid
                          // (so it has one solution)
    Unique,               // one solution, but naked singles alone do not find it
    SeveralSolutions,
    NoSolution, // the grid or the cell is not as described (malformed, clashing, a given)
};
RemovalCheck CheckRemoval(std::string_view grid, int blockSize, int cell, char solutionSymbol);

} // namespace sv
