// The checks on a puzzle from outside: clashing givens first (the solution counter would only
// say "no solution" for them, and the player must know which symbols to look at), then the
// number of solutions, counted up to two.
#include "puzzlefile/PuzzleCheck.h"

#include <cstdint>

#include "language/UiText.h"
#include "solver/SolutionCounter.h"
#include "solver/Symbols.h"

namespace sv {

namespace {

bool GivensClash(std::string_view grid, int blockSize) {
    const int size = blockSize * blockSize;
    uint32_t rows[16] = {}, columns[16] = {}, blocks[16] = {};
    for (int cell = 0; cell < size * size; ++cell) {
        const size_t symbol = kAllSymbols.substr(0, size).find(grid[cell]);
        if (symbol == std::string_view::npos) continue;
        const uint32_t bit = 1u << symbol;
        const int row = cell / size, column = cell % size;
        const int block = row / blockSize * blockSize + column / blockSize;
        if ((rows[row] | columns[column] | blocks[block]) & bit) return true;
        rows[row] |= bit;
        columns[column] |= bit;
        blocks[block] |= bit;
    }
    return false;
}

} // namespace

PuzzleCheck CheckPuzzle(std::string_view grid, int blockSize) {
    if ((blockSize != 3 && blockSize != 4) ||
        grid.size() != static_cast<size_t>(blockSize * blockSize * blockSize * blockSize))
        return PuzzleCheck::NoSolution;
    if (GivensClash(grid, blockSize)) return PuzzleCheck::ClashingGivens;
    switch (CountSolutions(grid, blockSize, 2)) {
    case 0:
        return PuzzleCheck::NoSolution;
    case 1:
        return PuzzleCheck::Sound;
    default:
        return PuzzleCheck::SeveralSolutions;
    }
}

const std::string& CheckMessage(PuzzleCheck check) {
    static const std::string none;
    switch (check) {
    case PuzzleCheck::ClashingGivens:
        return UiString(Text::ClashingGivens);
    case PuzzleCheck::NoSolution:
        return UiString(Text::NoSolution);
    case PuzzleCheck::SeveralSolutions:
        return UiString(Text::SeveralSolutions);
    case PuzzleCheck::Unchecked:
    case PuzzleCheck::Sound:
        break;
    }
    return none;
}

} // namespace sv
