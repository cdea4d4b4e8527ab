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

// Whether grid has a solution with another symbol than `solutionSymbol` at `cell` (0-based),
// for a grid that had exactly one solution while that cell held `solutionSymbol`: every other
// solution of the grid then differs from it there, so the answer is CountSolutions(grid) != 1,
// found by trying only the cell's other symbols. The generator asks this after every removal
// from a unique puzzle, and it costs a fraction of counting to two.
bool HasOtherSolution(std::string_view grid, int blockSize, int cell, char solutionSymbol);

} // namespace sv
