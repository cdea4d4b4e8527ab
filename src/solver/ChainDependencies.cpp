#include "solver/ChainDependencies.h"

#include <algorithm>
#include <cstdint>
#include <deque>

#include "solver/MaskOps.h"
#include "solver/Symbols.h"

namespace sv {

namespace {

using Mask = Sudoku::Mask;

// A candidate, as cell * 16 + symbol index.
constexpr int kSymbolSlots = 16;

int SymbolIndex(char c) {
    return static_cast<int>(kAllSymbols.find(c));
}

Mask MaskOf(const std::string& symbols) {
    Mask m = 0;
    for (char c : symbols) m |= static_cast<Mask>(1u << SymbolIndex(c));
    return m;
}

// Rows, columns, blocks and peers of the grid being explained.
class Houses {
public:
    explicit Houses(const Sudoku& s) : n_(s.GridSize()), cells_(s.CellCount()), peers_(cells_ + 1) {
        for (int u = 0; u < n_; ++u)
            for (int p = 0; p < n_; ++p) {
                rows_[u][p] = s.UnitCells(u, p, 0);
                columns_[u][p] = s.UnitCells(p, u, 0);
                blocks_[u][p] = s.UnitCells(u, p, 1);
                blockOf_[blocks_[u][p]] = u;
            }
        for (int cell = 1; cell <= cells_; ++cell) {
            for (const House h :
                 {House{HouseKind::Row, Row(cell)}, House{HouseKind::Column, Column(cell)},
                  House{HouseKind::Block, blockOf_[cell]}})
                for (int p = 0; p < n_; ++p) {
                    const int other = Cells(h)[p];
                    auto& list = peers_[cell];
                    if (other != cell && std::find(list.begin(), list.end(), other) == list.end())
                        list.push_back(other);
                }
        }
    }
    int Size() const { return n_; }
    int CellCount() const { return cells_; }
    int Row(int cell) const { return (cell - 1) / n_; }
    int Column(int cell) const { return (cell - 1) % n_; }
    const int* Cells(House h) const {
        return (h.kind == HouseKind::Row      ? rows_
                : h.kind == HouseKind::Column ? columns_
                                              : blocks_)[h.index];
    }
    bool Holds(House h, int cell) const {
        return h.kind == HouseKind::Row      ? Row(cell) == h.index
               : h.kind == HouseKind::Column ? Column(cell) == h.index
                                             : blockOf_[cell] == h.index;
    }
    const std::vector<int>& Peers(int cell) const { return peers_[cell]; }

private:
    int n_, cells_;
    int rows_[Sudoku::kMaxGridSize][Sudoku::kMaxGridSize]{};
    int columns_[Sudoku::kMaxGridSize][Sudoku::kMaxGridSize]{};
    int blocks_[Sudoku::kMaxGridSize][Sudoku::kMaxGridSize]{};
    int blockOf_[Sudoku::kMaxCells + 1]{};
    std::vector<std::vector<int>> peers_;
};

using Grid = std::array<Mask, Sudoku::kMaxCells + 1>;
using Bits = std::vector<uint64_t>;

// The candidates gone from the grid before the trials that a forcing step rests on: in each
// trial, the naked singles from the trial cell's symbol that decide the forced cell (or empty
// a cell: a trial that contradicts itself forces anything), followed back to the candidates
// they needed. Empty optional-like result (`ok` false) when a trial shows neither.
struct Premises {
    bool ok = true;
    Bits bits;
};

Premises ForcingPremises(const Houses& houses, const Grid& grid, const ChainStep& step) {
    const int slots = (houses.CellCount() + 1) * kSymbolSlots;
    const size_t words = static_cast<size_t>(slots + 63) / 64;
    Premises result{true, Bits(words, 0)};
    const int trialCell = step.pattern.front();
    const int forcedCell = step.places.cell;
    const Mask forced = static_cast<Mask>(1u << SymbolIndex(step.places.symbol));
    const Mask branches = MaskOf(step.symbols);
    // The trial cell's other candidates being gone is what makes these trials all its cases.
    for (int s = 0; s < houses.Size(); ++s)
        if (!(branches >> s & 1u))
            result.bits[static_cast<size_t>(trialCell * kSymbolSlots + s) / 64] |=
                uint64_t{1} << ((trialCell * kSymbolSlots + s) % 64);

    for (Mask left = branches; left; left &= static_cast<Mask>(left - 1)) {
        Grid c = grid;
        std::vector<int> removedBy(static_cast<size_t>(slots), -1); // the deciding cell
        std::vector<Bits> premise(static_cast<size_t>(houses.CellCount() + 1));
        std::vector<bool> queued(static_cast<size_t>(houses.CellCount() + 1), false);
        std::deque<int> queue;
        auto addFact = [&](int cell, int s, Bits& into) {
            const int by = removedBy[static_cast<size_t>(cell * kSymbolSlots + s)];
            if (by < 0) {
                const int slot = cell * kSymbolSlots + s;
                into[static_cast<size_t>(slot) / 64] |= uint64_t{1} << (slot % 64);
            } else {
                for (size_t w = 0; w < words; ++w) into[w] |= premise[static_cast<size_t>(by)][w];
            }
        };
        bool settled = false;
        Bits branchPremise(words, 0);
        // Decides `cell` as its one candidate; true when the trial is settled.
        auto decide = [&](int cell, Bits because) {
            premise[static_cast<size_t>(cell)] = std::move(because);
            const Mask value = c[static_cast<size_t>(cell)];
            const int v = mask::Index(value);
            for (const int p : houses.Peers(cell)) {
                if (!(c[static_cast<size_t>(p)] & value)) continue;
                c[static_cast<size_t>(p)] = static_cast<Mask>(c[static_cast<size_t>(p)] & ~value);
                removedBy[static_cast<size_t>(p * kSymbolSlots + v)] = cell;
                if (c[static_cast<size_t>(p)] == 0) { // a contradiction: this trial cannot be
                    for (int s = 0; s < houses.Size(); ++s) addFact(p, s, branchPremise);
                    return true;
                }
                if (mask::IsSingle(c[static_cast<size_t>(p)]) && !queued[static_cast<size_t>(p)]) {
                    queued[static_cast<size_t>(p)] = true;
                    queue.push_back(p);
                }
            }
            return false;
        };
        const Mask tried = mask::Lowest(left);
        for (int s = 0; s < houses.Size(); ++s)
            if ((c[static_cast<size_t>(trialCell)] >> s & 1u) && !(tried >> s & 1u))
                removedBy[static_cast<size_t>(trialCell * kSymbolSlots + s)] = trialCell;
        c[static_cast<size_t>(trialCell)] = tried;
        queued[static_cast<size_t>(trialCell)] = true;
        settled = decide(trialCell, Bits(words, 0));
        while (!settled && !queue.empty()) {
            const int cell = queue.front();
            queue.pop_front();
            const Mask value = c[static_cast<size_t>(cell)];
            Bits because(words, 0);
            for (int s = 0; s < houses.Size(); ++s)
                if (!(value >> s & 1u)) addFact(cell, s, because);
            // Decided otherwise, the trial may still contradict itself further on.
            if (cell == forcedCell && value == forced) {
                branchPremise = std::move(because);
                settled = true;
                break;
            }
            settled = decide(cell, std::move(because));
        }
        if (!settled) return {false, {}};
        for (size_t w = 0; w < words; ++w) result.bits[w] |= branchPremise[w];
    }
    return result;
}

// The step's effect on the grid; each candidate it removes is credited to step `index`.
void Apply(const Houses& houses, const ChainStep& step, Grid& grid, std::vector<int>* remover,
           int index) {
    auto remove = [&](int cell, int s) {
        Mask& c = grid[static_cast<size_t>(cell)];
        if (!(c >> s & 1u)) return;
        c = static_cast<Mask>(c & ~(1u << s));
        if (remover) (*remover)[static_cast<size_t>(cell * kSymbolSlots + s)] = index;
    };
    if (step.places.cell != 0) {
        const int cell = step.places.cell, v = SymbolIndex(step.places.symbol);
        for (int s = 0; s < houses.Size(); ++s)
            if (s != v) remove(cell, s);
        for (const int p : houses.Peers(cell))
            if (mask::HasSeveral(grid[static_cast<size_t>(p)])) remove(p, v);
    }
    for (const CellSymbol& r : step.removes) remove(r.cell, SymbolIndex(r.symbol));
}

} // namespace

std::vector<ChainStep>
StepsTheHintRestsOn(const Sudoku& geometry,
                    const std::array<Sudoku::Mask, Sudoku::kMaxCells + 1>& base,
                    const std::vector<RecordedStep>& steps) {
    const Houses houses(geometry);
    const int n = houses.Size();
    Grid grid = base;
    // Per candidate: the step that removed it, -1 while present or gone from the start.
    std::vector<int> remover(static_cast<size_t>((houses.CellCount() + 1) * kSymbolSlots), -1);
    std::vector<std::vector<int>> restsOn(steps.size());

    for (size_t i = 0; i < steps.size(); ++i) {
        const ChainStep& step = steps[i].step;
        std::vector<int>& rests = restsOn[i];
        auto restOn = [&](int cell, int s) {
            if (grid[static_cast<size_t>(cell)] >> s & 1u)
                return; // still there: nothing to rest on
            const int by = remover[static_cast<size_t>(cell * kSymbolSlots + s)];
            if (by >= 0) rests.push_back(by);
        };
        const Mask symbols = MaskOf(step.symbols);
        switch (step.technique) {
        case Technique::Placement: // every other symbol of the cell is gone
            for (int s = 0; s < n; ++s)
                if (!(symbols >> s & 1u)) restOn(step.places.cell, s);
            break;
        case Technique::HiddenSingles: // the symbol is gone from the rest of the house
            for (int p = 0; p < n; ++p) {
                const int cell = houses.Cells(step.houses[0])[p];
                if (cell != step.places.cell) restOn(cell, mask::Index(symbols));
            }
            break;
        case Technique::LinesToBlocks:
        case Technique::BlocksToLines: { // the symbol is gone from the first house outside the
                                         // second
            const House confinedIn = step.houses[0], within = step.houses[1];
            for (int p = 0; p < n; ++p) {
                const int cell = houses.Cells(confinedIn)[p];
                if (!houses.Holds(within, cell)) restOn(cell, mask::Index(symbols));
            }
            break;
        }
        case Technique::HiddenSubsets: // the subset is gone from the rest of the house
            for (int p = 0; p < n; ++p) {
                const int cell = houses.Cells(step.houses[0])[p];
                if (std::find(step.pattern.begin(), step.pattern.end(), cell) != step.pattern.end())
                    continue;
                for (Mask m = symbols; m; m &= static_cast<Mask>(m - 1))
                    restOn(cell, mask::Index(m));
            }
            break;
        case Technique::Squares:
        case Technique::NakedPairs: // the pattern's cells hold nothing but the pair
            for (const int cell : step.pattern)
                for (int s = 0; s < n; ++s)
                    if (!(symbols >> s & 1u)) restOn(cell, s);
            break;
        case Technique::TrialForcing: {
            const Premises premises = ForcingPremises(houses, grid, step);
            for (int cell = 1; cell <= houses.CellCount(); ++cell)
                for (int s = 0; s < n; ++s) {
                    const int slot = cell * kSymbolSlots + s;
                    if (!premises.ok ||
                        (premises.bits[static_cast<size_t>(slot) / 64] >> (slot % 64) & 1u))
                        restOn(cell, s);
                }
            break;
        }
        default:
            break;
        }

        Apply(houses, step, grid, &remover, static_cast<int>(i));
    }

    std::vector<bool> needed(steps.size(), false);
    if (steps.empty()) return {};
    needed.back() = true;
    for (size_t i = steps.size(); i-- > 0;)
        if (needed[i])
            for (const int by : restsOn[i]) needed[static_cast<size_t>(by)] = true;

    // Replayed alone, the kept steps leave more candidates standing than the whole search did,
    // so an intersection may find its symbol in more of the cells where line and block meet.
    std::vector<ChainStep> chain;
    grid = base;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (!needed[i]) continue;
        ChainStep step = steps[i].step;
        if (step.technique == Technique::LinesToBlocks ||
            step.technique == Technique::BlocksToLines) {
            const House line = step.houses[step.technique == Technique::LinesToBlocks ? 0 : 1];
            const House block = step.houses[step.technique == Technique::LinesToBlocks ? 1 : 0];
            const Mask symbol = MaskOf(step.symbols);
            step.pattern.clear();
            for (int p = 0; p < n; ++p) {
                const int cell = houses.Cells(block)[p];
                const Mask c = grid[static_cast<size_t>(cell)];
                if (houses.Holds(line, cell) && mask::HasSeveral(c) && (c & symbol))
                    step.pattern.push_back(cell);
            }
        }
        Apply(houses, step, grid, nullptr, 0);
        chain.push_back(std::move(step));
    }
    return chain;
}

} // namespace sv
