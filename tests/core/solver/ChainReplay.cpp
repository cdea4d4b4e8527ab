/*
 * Replays a hint chain on its own candidate model to check the solver's output. A Replay turns the
 * board into candidate strings per cell. For each step, Check tests the step's claim against the
 * current candidates by the rules of its technique. Only when the claim holds does Apply remove or
 * place, checking the change against the solution when one is given. ReplayChain feeds the steps
 * to one Replay in order, so each step is judged on what earlier steps left, and ends by matching
 * the last placement with the hint.
 */
#include "ChainReplay.h"

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

namespace svtest {

namespace {

using sv::ChainStep;
using sv::House;
using sv::HouseKind;
using sv::Technique;

// Candidates are kept in this symbol order, so Check can compare a cell's candidates with a step's
// symbols as plain strings; a 9x9 grid uses the first nine.
const std::string kSymbols = "123456789ABCDEFG";

class Replay {
public:
    // Grid size follows the board length alone: 256 characters give 16x16 with 4x4 blocks,
    // anything else 9x9. cand_ has one spare slot so it can be indexed by 1-based cell numbers.
    Replay(const std::string& board, const std::string& solution)
        : n_(board.size() == 256 ? 16 : 9), b_(n_ == 16 ? 4 : 3), solution_(solution),
          cand_(static_cast<size_t>(n_ * n_ + 1)) {
        const std::string all = kSymbols.substr(0, static_cast<size_t>(n_));
        // First pass: empty cells ('0' or '.') start with every symbol, and givens start with
        // their own symbol only.
        for (int cell = 1; cell <= n_ * n_; ++cell) {
            const char c = board[static_cast<size_t>(cell - 1)];
            cand_[static_cast<size_t>(cell)] = c == '0' || c == '.' ? all : std::string(1, c);
        }
        // The second pass runs after every cell is set, because doing it in the first pass would
        // let later empty cells be reset to the full set. Only empty peers are stripped, so givens
        // keep their single candidate.
        for (int cell = 1; cell <= n_ * n_; ++cell) {
            const char c = board[static_cast<size_t>(cell - 1)];
            if (c == '0' || c == '.') continue;
            for (const int p : Peers(cell))
                if (board[static_cast<size_t>(p - 1)] == '0' ||
                    board[static_cast<size_t>(p - 1)] == '.')
                    Erase(cand_[static_cast<size_t>(p)], c);
        }
    }

    // "" or what is wrong with the step.
    std::string Check(const ChainStep& step) {
        // Cell 0 in places means the step places nothing.
        if (step.removes.empty() && step.places.cell == 0) return "the step does nothing";
        if (step.removes.size() && step.places.cell) return "the step removes and places";
        switch (step.technique) {
        case Technique::Placement:
            // The cell's candidates must be exactly the placed symbol: "4" passes for placing 4,
            // but "49" fails.
            if (!step.houses.empty() || step.pattern != std::vector<int>{step.places.cell})
                return "a naked single's pattern is its cell alone";
            if (Cand(step.places.cell) != std::string(1, step.places.symbol))
                return "the cell holds " + Cand(step.places.cell) + ", not one candidate";
            break;
        case Technique::HiddenSingles: {
            if (step.houses.size() != 1 || step.pattern != std::vector<int>{step.places.cell})
                return "a hidden single has one house and its cell";
            const int cell = step.places.cell;
            if (!InHouse(step.houses[0], cell)) return "the cell is not in the house";
            if (!Has(cell, step.places.symbol)) return "the cell cannot hold the symbol";
            for (const int other : Cells(step.houses[0]))
                if (other != cell && Has(other, step.places.symbol))
                    return "cell " + std::to_string(other) + " of the house can hold it too";
            break;
        }
        case Technique::LinesToBlocks:
        case Technique::BlocksToLines: {
            // LinesToBlocks names the line first and BlocksToLines names the block first. Either
            // way the symbol is confined in houses[0] and removed from the rest of houses[1]. For
            // example, with Row 6 then Block 6 and pattern 52, 54 for 8, the 8 goes from block
            // cells 43 and 44, which lie outside row 6.
            const bool lineFirst = step.technique == Technique::LinesToBlocks;
            if (step.houses.size() != 2 || step.symbols.size() != 1) return "bad intersection";
            const House line = step.houses[lineFirst ? 0 : 1];
            const House block = step.houses[lineFirst ? 1 : 0];
            if (line.kind == HouseKind::Block || block.kind != HouseKind::Block)
                return "an intersection is a line and a block";
            const char d = step.symbols[0];
            // Where the symbol can go in the first house must all lie in the second.
            const House confinedIn = step.houses[0], within = step.houses[1];
            std::vector<int> where;
            for (const int cell : Cells(confinedIn))
                if (Has(cell, d)) {
                    if (!InHouse(within, cell))
                        return "cell " + std::to_string(cell) + " holds the symbol outside";
                    where.push_back(cell);
                }
            // Cells yields ascending cells, so where is already sorted, and the step's pattern may
            // list its cells in any order.
            std::vector<int> pattern = step.pattern;
            std::sort(pattern.begin(), pattern.end());
            if (pattern != where) return "the pattern is not where the symbol can go";
            for (const auto& r : step.removes)
                if (r.symbol != d || !InHouse(within, r.cell) || InHouse(confinedIn, r.cell))
                    return "removal outside the second house's rest";
            break;
        }
        case Technique::HiddenSubsets: {
            // Sizes 2 to 4 cover pairs, triples and quads. Each symbol must be possible in the
            // house only inside the pattern cells, and in at least one of them.
            const size_t size = step.symbols.size();
            if (step.houses.size() != 1 || size < 2 || size > 4 || step.pattern.size() != size)
                return "a hidden subset has one house and n cells for n symbols";
            for (const int cell : step.pattern)
                if (!InHouse(step.houses[0], cell)) return "a subset cell is outside the house";
            for (const char s : step.symbols) {
                bool seen = false;
                for (const int cell : Cells(step.houses[0])) {
                    const bool inPattern = std::find(step.pattern.begin(), step.pattern.end(),
                                                     cell) != step.pattern.end();
                    if (Has(cell, s) && !inPattern)
                        return std::string("symbol ") + s + " can go outside the subset";
                    seen = seen || (Has(cell, s) && inPattern);
                }
                if (!seen) return std::string("symbol ") + s + " can go nowhere";
            }
            // Removals may only take non-subset symbols from the subset's own cells.
            for (const auto& r : step.removes)
                if (std::find(step.pattern.begin(), step.pattern.end(), r.cell) ==
                        step.pattern.end() ||
                    step.symbols.find(r.symbol) != std::string::npos)
                    return "a removal that is not another symbol of a subset cell";
            break;
        }
        case Technique::NakedPairs: {
            if (step.houses.size() != 1 || step.pattern.size() != 2 || step.symbols.size() != 2)
                return "a naked pair has one house, two cells and two symbols";
            // Whole strings are compared, so each cell must hold exactly the pair, and the step
            // must list the pair in symbol order.
            for (const int cell : step.pattern)
                if (!InHouse(step.houses[0], cell) || Cand(cell) != step.symbols)
                    return "cell " + std::to_string(cell) + " is not the pair in the house";
            for (const auto& r : step.removes)
                if (!InHouse(step.houses[0], r.cell) ||
                    step.symbols.find(r.symbol) == std::string::npos ||
                    std::find(step.pattern.begin(), step.pattern.end(), r.cell) !=
                        step.pattern.end())
                    return "a removal that is not the pair's symbol elsewhere in the house";
            break;
        }
        case Technique::Squares: {
            const std::vector<int>& q = step.pattern;
            if (q.size() != 4 || step.symbols.size() != 2) return "a rectangle has four corners";
            // Corners are read as q[0], q[1] on one row and q[2], q[3] on another, with q[0], q[2]
            // sharing a column; rows and columns are 0-based.
            const int r0 = Row(q[0]), r1 = Row(q[2]), c0 = Column(q[0]), c1 = Column(q[1]);
            if (Row(q[1]) != r0 || Row(q[3]) != r1 || Column(q[2]) != c0 || Column(q[3]) != c1 ||
                r0 == r1 || c0 == c1)
                return "the corners make no rectangle";
            // The rows must share a band or the columns a stack, so that the rectangle covers two
            // blocks. For example, cells 11, 18, 20 and 27 lie in rows 1 and 2, which are both in
            // band 0.
            if (r0 / b_ != r1 / b_ && c0 / b_ != c1 / b_) return "the rectangle spans four blocks";
            for (const int cell : q)
                if (Cand(cell) != step.symbols) return "a corner is not the pair";
            // Removals need no check: a placement is required here, and the opening check forbids
            // removals alongside it.
            if (step.places != sv::CellSymbol{q[0], step.symbols[0]})
                return "the rectangle decides its first corner by its first symbol";
            break;
        }
        case Technique::TrialForcing: {
            if (step.pattern.size() != 1 || !step.houses.empty()) return "one trial cell";
            const int trial = step.pattern[0];
            if (Cand(trial) != step.symbols || step.symbols.size() < 2)
                return "the branches are not the trial cell's candidates";
            for (const char branch : step.symbols)
                if (!TrialForces(trial, branch, step.places.cell, step.places.symbol))
                    return std::string("the trial of ") + branch + " does not force the cell";
            break;
        }
        default:
            return "unknown technique";
        }
        return Apply(step);
    }

private:
    // Each removal must still be a candidate, so a removal listed twice fails on its second copy.
    // With a solution given, removing the solution's symbol or placing any other symbol is a
    // fault.
    std::string Apply(const ChainStep& step) {
        for (const auto& r : step.removes) {
            if (!Has(r.cell, r.symbol)) return "removes a candidate that is already gone";
            if (!solution_.empty() && solution_[static_cast<size_t>(r.cell - 1)] == r.symbol)
                return "removes the solution's symbol from cell " + std::to_string(r.cell);
            Erase(cand_[static_cast<size_t>(r.cell)], r.symbol);
        }
        if (step.places.cell != 0) {
            const int cell = step.places.cell;
            if (!solution_.empty() &&
                solution_[static_cast<size_t>(cell - 1)] != step.places.symbol)
                return "places what the solution does not hold";
            // Peers already down to one candidate are left untouched; only undecided peers lose
            // the symbol.
            cand_[static_cast<size_t>(cell)] = std::string(1, step.places.symbol);
            for (const int p : Peers(cell))
                if (Cand(p).size() > 1) Erase(cand_[static_cast<size_t>(p)], step.places.symbol);
        }
        return "";
    }

    // Naked singles from trial = branch: true when they decide the cell as `symbol` or leave
    // some cell without candidates (the branch is impossible).
    bool TrialForces(int trial, char branch, int cell, char symbol) const {
        // Propagation works on a copy and runs breadth-first over cells as they become decided.
        // The done set keeps each cell from being queued twice.
        std::vector<std::string> c = cand_;
        std::deque<int> decided{trial};
        c[static_cast<size_t>(trial)] = std::string(1, branch);
        std::set<int> done{trial};
        while (!decided.empty()) {
            const int u = decided.front();
            decided.pop_front();
            const char v = c[static_cast<size_t>(u)][0];
            // Decided otherwise, the branch may still contradict itself further on.
            if (u == cell && v == symbol) return true;
            for (const int p : Peers(u)) {
                std::string& pc = c[static_cast<size_t>(p)];
                if (pc.find(v) == std::string::npos) continue;
                Erase(pc, v);
                if (pc.empty()) return true; // the branch cannot be: it forces anything
                // Only cells newly reduced to one candidate are queued; cells that were already
                // single in cand_ are never propagated.
                if (pc.size() == 1 && done.insert(p).second) decided.push_back(p);
            }
        }
        return false;
    }

    // Removes every copy of c and keeps the order of the rest; nothing changes when c is absent.
    static void Erase(std::string& s, char c) {
        s.erase(std::remove(s.begin(), s.end(), c), s.end());
    }
    const std::string& Cand(int cell) const { return cand_[static_cast<size_t>(cell)]; }
    bool Has(int cell, char s) const { return Cand(cell).find(s) != std::string::npos; }
    // All three are 0-based from a 1-based cell. In 9x9, cell 44 is row 4, column 7 and block
    // 4/3*3 + 7/3 = 5.
    int Row(int cell) const { return (cell - 1) / n_; }
    int Column(int cell) const { return (cell - 1) % n_; }
    int Block(int cell) const { return Row(cell) / b_ * b_ + Column(cell) / b_; }
    // House indexes are 0-based as well; any kind other than Row or Column counts as a block.
    bool InHouse(House h, int cell) const {
        return (h.kind == HouseKind::Row      ? Row(cell)
                : h.kind == HouseKind::Column ? Column(cell)
                                              : Block(cell)) == h.index;
    }
    std::vector<int> Cells(House h) const {
        std::vector<int> cells;
        for (int cell = 1; cell <= n_ * n_; ++cell)
            if (InHouse(h, cell)) cells.push_back(cell);
        return cells;
    }
    // Yields 20 peers in 9x9 and 39 in 16x16.
    std::vector<int> Peers(int cell) const {
        std::vector<int> peers;
        for (int other = 1; other <= n_ * n_; ++other)
            if (other != cell && (Row(other) == Row(cell) || Column(other) == Column(cell) ||
                                  Block(other) == Block(cell)))
                peers.push_back(other);
        return peers;
    }

    int n_, b_;
    std::string solution_;
    std::vector<std::string> cand_; // 1-based, symbols in order
};

} // namespace

// The first fault is returned with its 1-based step number, and any later steps are not replayed.
std::string ReplayChain(const std::string& board, const sv::HintChain& chain,
                        const std::string& solution, const std::string& hint) {
    if (chain.steps.empty()) return "no steps";
    Replay replay(board, solution);
    for (size_t i = 0; i < chain.steps.size(); ++i) {
        const std::string fault = replay.Check(chain.steps[i]);
        if (!fault.empty()) return "step " + std::to_string(i + 1) + ": " + fault;
    }
    // The hint's first three characters give the cell and the fourth the symbol, so "0445" wants
    // cell 44 to get 5. A chain whose last step only removes has cell 0 and fails here.
    const sv::CellSymbol last = chain.steps.back().places;
    if (hint.size() < 4 || last.cell != std::stoi(hint.substr(0, 3)) || last.symbol != hint[3])
        return "the last step does not place the hint";
    return "";
}

} // namespace svtest
