/*
 * Builds a record of one hint search from the solver's callbacks, then hands it to
 * StepsTheHintRestsOn. Most callbacks first flush, crediting the candidates the grid lost since
 * the previous callback to the step then open. They then open a new step. A captured record
 * finishes the chain, and every later callback returns at once. base_ holds the starting
 * candidates and shadow_ the grid at the last flush; the constructor sets both before any
 * callback. Placement steps are opened but never resumed, and Resume sends crediting back to the
 * last technique step.
 */
#include "solver/ChainRecorder.h"

#include <algorithm>
#include <bit>

#include "solver/ChainDependencies.h"
#include "solver/MaskOps.h"
#include "solver/Symbols.h"

namespace sv {

ChainRecorder::ChainRecorder(const Sudoku& sudoku) : sudoku_(sudoku) {
    const int cells = sudoku.cellCount_;
    for (int i = 1; i <= cells; ++i)
        base_[i] = sudoku.cellValueLength_[i] != 0 ? sudoku.SymbolMask(sudoku.cellValue_[i])
                                                   : sudoku.fullMask_;
    for (int i = 1; i <= cells; ++i) {
        if (sudoku.cellValueLength_[i] == 0) continue;
        const int16_t* peers = sudoku.peers_[i].data();
        // Block cells plus the row and column cells outside the block, matching the peers_ layout:
        // 9 + 2*(9-3) = 21 on a 9x9 grid, 16 + 2*(16-4) = 40 on 16x16. The list includes the cell
        // itself, but only empty peers are changed, and this cell is filled.
        const int peerCount = sudoku.gridSize_ + 2 * (sudoku.gridSize_ - sudoku.blockSize_);
        for (int m = 0; m < peerCount; ++m)
            if (sudoku.cellValueLength_[peers[m]] == 0)
                base_[peers[m]] = static_cast<Mask>(base_[peers[m]] & ~base_[i]);
    }
    // Starting shadow_ at the board's candidates makes the first Flush credit whatever the grid
    // lost beyond them.
    shadow_ = base_;
}

char ChainRecorder::Symbol(Mask m) const {
    // mask::Index reads a single bit's position, so m is expected to hold one symbol; zero maps to
    // the null character.
    return m == 0 ? '\0' : kAllSymbols[static_cast<size_t>(mask::Index(m))];
}

std::string ChainRecorder::Symbols(Mask m) const {
    std::string s;
    // Clearing the lowest bit each pass lists the symbols from the lowest bit upward, so bits 0
    // and 3 give the first and then the fourth symbol of kAllSymbols.
    for (; m; m &= static_cast<Mask>(m - 1)) s += Symbol(mask::Lowest(m));
    return s;
}

// Credits what the grid lost since the last announcement to the step then running.
void ChainRecorder::Flush() {
    const int cells = sudoku_.cellCount_;
    for (int i = 1; i <= cells; ++i) {
        const Mask now = sudoku_.cand_[i];
        if (now == shadow_[i]) continue;
        // Example: shadow holds bits 1, 2 and 5 and the grid holds bits 1 and 5, so removed is bit
        // 2, credited as one removal at cell i.
        const Mask removed = static_cast<Mask>(shadow_[i] & ~now);
        // What a placement removes follows from the placement itself; only the other steps
        // list their removals.
        if (removed != 0 && open_ >= 0 &&
            steps_[static_cast<size_t>(open_)].step.places.cell == 0) {
            ChainStep& step = steps_[static_cast<size_t>(open_)].step;
            for (Mask m = removed; m; m &= static_cast<Mask>(m - 1))
                step.removes.push_back({i, Symbol(mask::Lowest(m))});
        }
        // The shadow moves on even when nothing is credited, so removals made while no technique
        // step is open are not credited to a later step.
        shadow_[i] = now;
    }
}

void ChainRecorder::Open(ChainStep step, bool placementPending) {
    // Hidden singles count as placements here: they become the open step but not the step Resume
    // returns to.
    const bool placement =
        step.technique == Technique::Placement || step.technique == Technique::HiddenSingles;
    steps_.push_back({std::move(step), placementPending});
    open_ = static_cast<int>(steps_.size()) - 1;
    if (!placement) lastTechnique_ = open_;
}

void ChainRecorder::Finish(ChainStep step) {
    steps_.push_back({std::move(step), false});
    // Setting done_ stops every later callback, so the hint is the last recorded step.
    done_ = true;
}

ChainStep ChainRecorder::NakedSingle(int cell) const {
    const Mask value = sudoku_.cand_[cell];
    ChainStep step;
    step.technique = Technique::Placement;
    step.pattern = {cell};
    step.symbols = Symbols(value);
    // A non-zero places.cell marks a placement step; cells number from 1, so 0 means the step
    // places nothing.
    step.places = {cell, Symbol(value)};
    return step;
}

House ChainRecorder::HouseOfList(const int16_t* unitCells) const {
    for (int u = 0; u < sudoku_.gridSize_; ++u) {
        // Matched by address, so unitCells must point into these tables; any other pointer gets a
        // default House.
        if (unitCells == sudoku_.unitCells_[0][u].data()) return {HouseKind::Row, u};
        if (unitCells == sudoku_.columnCells_[u].data()) return {HouseKind::Column, u};
        if (unitCells == sudoku_.unitCells_[1][u].data()) return {HouseKind::Block, u};
    }
    return {};
}

void ChainRecorder::OnRecord(Technique kind, Tag tag, int cell, Mask symbol, bool captured) {
    if (done_) return;
    // The givens being placed: their sweeps make the board's candidates, the chain's start.
    // The first single they leave in an empty cell is the hint itself.
    if (sudoku_.currentMethod_ == Technique::Placement) {
        if (captured) Finish(NakedSingle(cell));
        return;
    }
    Flush();
    switch (kind) {
    case Technique::Placement:
        if (tag == Tag::None) {
            RecordedStep* running = open_ >= 0 ? &steps_[static_cast<size_t>(open_)] : nullptr;
            // A hidden single, square or forcing step awaits the placement of its cell; that
            // record is absorbed into it instead of opening a new naked single.
            if (running && running->placementPending && running->step.places.cell == cell)
                running->placementPending = false; // the placement of that step
            else
                Open(NakedSingle(cell), false);
        } else if (captured) {
            Finish(NakedSingle(cell));
        }
        break;
    case Technique::HiddenSingles: {
        ChainStep step;
        step.technique = kind;
        const int row = sudoku_.RowOf(cell), column = sudoku_.ColumnOf(cell);
        step.houses = {tag == Tag::Row      ? House{HouseKind::Row, row}
                       : tag == Tag::Column ? House{HouseKind::Column, column}
                                            : House{HouseKind::Block, sudoku_.BlockOf(cell)}};
        step.pattern = {cell};
        step.symbols = Symbols(symbol);
        step.places = {cell, Symbol(symbol)};
        if (captured)
            Finish(std::move(step));
        else
            Open(std::move(step), true);
        break;
    }
    case Technique::LinesToBlocks:
    case Technique::BlocksToLines:
    case Technique::NakedPairs:
        // A cell these left with one candidate: the hint is that naked single.
        if (tag == Tag::None && captured) Finish(NakedSingle(cell));
        break;
    case Technique::TrialForcing:
        // The forcing step was opened by OnForcing, so capturing only ends the search.
        if (captured) done_ = true; // the forcing step is already open
        break;
    default:
        break;
    }
}

void ChainRecorder::OnIntersection(Technique kind, House line, int block, Mask symbol) {
    if (done_) return;
    Flush();
    ChainStep step;
    step.technique = kind;
    const House blockHouse{HouseKind::Block, block};
    step.houses = kind == Technique::LinesToBlocks ? std::vector<House>{line, blockHouse}
                                                   : std::vector<House>{blockHouse, line};
    for (int m = 0; m < sudoku_.gridSize_; ++m) {
        const int c = sudoku_.unitCells_[1][block][m];
        const int onLine = line.kind == HouseKind::Row ? sudoku_.RowOf(c) : sudoku_.ColumnOf(c);
        // Only the block's undecided cells on the line that still hold the symbol form the
        // pattern.
        if (onLine == line.index && mask::HasSeveral(sudoku_.cand_[c]) &&
            (sudoku_.cand_[c] & symbol))
            step.pattern.push_back(c);
    }
    step.symbols = Symbols(symbol);
    Open(std::move(step), false);
}

void ChainRecorder::OnHiddenSubset(const int16_t* unitCells, uint16_t home, Mask subset) {
    if (done_) return;
    Flush();
    ChainStep step;
    step.technique = Technique::HiddenSubsets;
    step.houses = {HouseOfList(unitCells)};
    for (uint16_t h = home; h; h &= static_cast<uint16_t>(h - 1))
        step.pattern.push_back(unitCells[std::countr_zero(static_cast<unsigned>(h))]);
    std::sort(step.pattern.begin(), step.pattern.end());
    step.symbols = Symbols(subset);
    Open(std::move(step), false);
}

void ChainRecorder::OnSquare(int a, int b, int c, int d) {
    if (done_) return;
    Flush();
    ChainStep step;
    step.technique = Technique::Squares;
    step.houses = {{HouseKind::Row, sudoku_.RowOf(a)},
                   {HouseKind::Row, sudoku_.RowOf(c)},
                   {HouseKind::Column, sudoku_.ColumnOf(a)},
                   {HouseKind::Column, sudoku_.ColumnOf(b)}};
    step.pattern = {a, b, c, d};
    const Mask pair = sudoku_.cand_[a];
    step.symbols = Symbols(pair);
    // The step places the pair's lowest-bit symbol in a, read from a's candidates before its
    // removals are flushed.
    step.places = {a, Symbol(mask::Lowest(pair))};
    Open(std::move(step), true);
}

void ChainRecorder::OnNakedPair(const int16_t* unitCells, int d, int e) {
    if (done_) return;
    Flush();
    ChainStep step;
    step.technique = Technique::NakedPairs;
    step.houses = {HouseOfList(unitCells)};
    step.pattern = {unitCells[d], unitCells[e]};
    std::sort(step.pattern.begin(), step.pattern.end());
    step.symbols = Symbols(sudoku_.cand_[unitCells[d]]);
    Open(std::move(step), false);
}

void ChainRecorder::OnForcing(int trialCell, int cell, Mask symbol) {
    if (done_) return;
    Flush();
    ChainStep step;
    step.technique = Technique::TrialForcing;
    step.pattern = {trialCell};
    // The symbols are every candidate of the trial cell at announcement.
    step.symbols = Symbols(sudoku_.cand_[trialCell]);
    step.places = {cell, Symbol(symbol)};
    Open(std::move(step), true);
}

void ChainRecorder::Resume() {
    if (done_) return;
    Flush();
    // Flush credits pending removals to the open step, and a placement step takes none. Crediting
    // then returns to the last technique step, or to -1 if there was none, and while open_ is -1
    // Flush credits nothing.
    open_ = lastTechnique_;
}

HintChain ChainRecorder::Chain() const {
    HintChain chain;
    if (!done_) return chain; // no hint: nothing to explain
    // stepsSearched counts every recorded step, the hint included, before the filtering that
    // follows.
    chain.stepsSearched = static_cast<int>(steps_.size());
    chain.steps = StepsTheHintRestsOn(sudoku_, base_, steps_);
    return chain;
}

} // namespace sv
