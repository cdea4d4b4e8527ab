#pragma once
// The solution of a puzzle, from a solver of its own (guessing allowed), so a test can play a
// game to its end without trusting the game it checks.
#include <QtGlobal>
#include <string>

#include "host/HeadlessSeam.h"
#include "solver/Sudoku.h"

namespace sv::test {

// `givens` is a GridString ('0' for an empty cell) of a board of `blockSize`.
inline std::string SolutionOf(const std::string& givens, int blockSize) {
    HeadlessSeam seam;
    Sudoku model(&seam);
    model.BlockSize = blockSize;
    model.SetupGeometry();
    model.AllowGuessing = true;
    model.FillFromGridString(givens);
    if (!model.Solve(false)) qFatal("the test puzzle has no solution");
    std::string s;
    for (int k = 1; k <= model.CellCount(); ++k) s += model.CandidateStrings(k);
    return s;
}

} // namespace sv::test
