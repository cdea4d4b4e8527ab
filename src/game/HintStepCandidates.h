#pragma once
// What the cells may still hold at one step of a hint's chain, for drawing the step: the
// board's plain candidates with the steps before it replayed on them, as the chain says each
// step acts (see HintChain.h).
#include <vector>

#include "game/Board.h"
#include "solver/HintChain.h"

namespace sv {

// Per cell (index 1..CellCount, slot 0 unused), bit k for board.SymbolSet()[k]: what cell may
// hold just before step `step` of `chain` acts. A cell showing a symbol has none.
std::vector<NoteMask> CandidatesBeforeStep(const Board& board, const HintChain& chain, int step);

// The cells step `step` draws candidates in: its pattern, the cells it removes from and the
// cell it places, each once, in cell order.
std::vector<int> CellsTouched(const ChainStep& step);

} // namespace sv
