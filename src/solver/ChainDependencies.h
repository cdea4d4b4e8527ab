#pragma once
// Which recorded steps of a hint search the hint depends on. The steps are replayed from the
// board's candidates; each candidate a step removes is credited to it, and each step's claim
// rests on candidates being gone (a naked single's other symbols, a hidden single's symbol
// elsewhere in its house, ...). Walking back from the last step, a step is kept when a kept
// step rests on a candidate it removed. Returns the kept steps, in order.
#include <array>
#include <vector>

#include "solver/ChainRecorder.h"
#include "solver/Sudoku.h"

namespace sv {

std::vector<ChainStep>
StepsTheHintRestsOn(const Sudoku& geometry,
                    const std::array<Sudoku::Mask, Sudoku::kMaxCells + 1>& base,
                    const std::vector<RecordedStep>& steps);

} // namespace sv
