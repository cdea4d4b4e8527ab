/*
 * Computes, for drawing one step of a hint chain, a candidate mask for each cell. Every empty cell
 * starts from the board's own candidates. Then each earlier step is replayed in order: its
 * removals are cleared, and its placed cell is reduced to the placed symbol. That symbol is also
 * struck from cells sharing a unit that still have more than one candidate. CellsTouched gathers
 * the cells a step concerns, sorted and without repeats.
 */
#include "game/HintStepCandidates.h"

#include <algorithm>
#include <bit>

namespace sv {

namespace {

NoteMask Bit(const Board& board, char symbol) {
    const size_t k = board.SymbolSet().find(symbol);
    // A symbol outside the board's set gives no bit, so removing it clears nothing and placing it
    // leaves the cell with an empty mask.
    return k == std::string::npos ? 0 : static_cast<NoteMask>(1u << k);
}

bool InBoard(const Board& board, int cell) {
    return cell >= 1 && cell <= board.CellCount();
}

} // namespace

std::vector<NoteMask> CandidatesBeforeStep(const Board& board, const HintChain& chain, int step) {
    std::vector<NoteMask> masks(static_cast<size_t>(board.CellCount()) + 1, 0);
    for (int cell = 1; cell <= board.CellCount(); ++cell) {
        if (!board.Text(cell).empty()) continue;
        for (const char s : board.CellCandidates(cell)) masks[cell] |= Bit(board, s);
    }
    // Steps past the chain's end are capped, so asking for steps.size() or more replays the whole
    // chain.
    const int last = std::min(step, static_cast<int>(chain.steps.size()));
    for (int i = 0; i < last; ++i) {
        const ChainStep& done = chain.steps[i];
        for (const CellSymbol& removed : done.removes)
            if (InBoard(board, removed.cell)) masks[removed.cell] &= ~Bit(board, removed.symbol);
        const int placed = done.places.cell;
        if (!InBoard(board, placed)) continue;
        const NoteMask symbol = Bit(board, done.places.symbol);
        masks[placed] = symbol;
        // Cells already down to one candidate are left as they are, so a placement never empties a
        // cell that an earlier step narrowed to that same symbol.
        for (int other = 1; other <= board.CellCount(); ++other)
            if (other != placed && board.SharesUnit(other, placed) &&
                std::popcount(masks[other]) > 1)
                masks[other] &= ~symbol;
    }
    return masks;
}

std::vector<int> CellsTouched(const ChainStep& step) {
    std::vector<int> cells = step.pattern;
    for (const CellSymbol& removed : step.removes) cells.push_back(removed.cell);
    // Cell 0 stands for "places nothing" and is not added.
    if (step.places.cell != 0) cells.push_back(step.places.cell);
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

} // namespace sv
