/*
 * Mirrors the hint search and the solving techniques, keeping every cell's candidates as a string
 * of symbols indexed from cell 1 to count. Givens go in through SetCell and become candidates only
 * when SeedGivens places them. Each placement sweeps its symbol out of its block, row and column,
 * and pushes cells left with one candidate onto the pending stack for recursive placement. Solve
 * applies the techniques in a fixed order, with trial forcing last, and starts over from the first
 * after any progress. Record scores every step and, in hint mode, turns the first qualifying step
 * into the hint; GetHint wraps Solve in that mode.
 */
#include "LiteralSolver.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace svtest {

using sv::Technique;

// Cells are numbered 1 to N*N row by row, and the symbols are the first N characters of
// kAllSymbols.
LiteralSolver::LiteralSolver(int blockSize) : B(blockSize), N(blockSize * blockSize) {
    count = N * N;
    symbols = std::string(sv::kAllSymbols.substr(0, static_cast<size_t>(N)));
    // Each vector has a spare slot 0 so that cell numbers index it directly; for pending, slot 0
    // holds the stack height and slots 1 to height hold the cells waiting to be placed.
    cand.assign(count + 1, "");
    values.assign(count + 1, "");
    pending.assign(count + 1, 0);
}

// Must run before SetCell and Solve: it gives every cell the full symbol set and clears the trail,
// the score and hint mode, so a new solve starts from zero.
void LiteralSolver::ResetGrid() {
    for (int i = 1; i <= count; ++i) {
        values[i] = "";
        cand[i] = symbols;
    }
    lastNoted = Technique::None;
    trail.clear();
    score = 0;
    hintMode = false;
}

// Stores the given only; its candidates stay full until SeedGivens fixes and places it, and Record
// never makes a hint of a cell that has a given.
void LiteralSolver::SetCell(int index, const std::string& symbol) {
    values[index] = symbol;
}

int LiteralSolver::Pos(char c) const {
    auto p = symbols.find(c);
    return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

std::vector<int> LiteralSolver::Row(int r) const {
    std::vector<int> v;
    for (int c = 0; c < N; ++c) v.push_back(r * N + c + 1);
    return v;
}
std::vector<int> LiteralSolver::Column(int c) const {
    std::vector<int> v;
    for (int r = 0; r < N; ++r) v.push_back(r * N + c + 1);
    return v;
}
// Block b lies at block row b / B and block column b % B; for B = 3 and b = 4 the first cell is
// (1*3+0)*9 + 1*3 + 0 + 1 = 31, which is row 4, column 4.
std::vector<int> LiteralSolver::Block(int b) const {
    std::vector<int> v;
    for (int t = 0; t < B; ++t)
        for (int u = 0; u < B; ++u) v.push_back(((b / B) * B + t) * N + (b % B) * B + u + 1);
    return v;
}

// Solved means every cell has exactly one candidate, every row, column and block holds every
// symbol, and each given still equals its cell's candidate.
bool LiteralSolver::IsSolved() {
    for (int i = 1; i <= count; ++i)
        if (cand[i].size() != 1) return false;
    // The rows-only check is kept apart so that a grid which passes it but fails the full unit
    // check below is counted in rowsOnlyGridsSeen.
    bool rowsHold = true;
    for (int r = 0; r < N && rowsHold; ++r) {
        std::string seen;
        for (int c : Row(r)) seen += cand[c];
        for (char x : symbols)
            if (seen.find(x) == std::string::npos) rowsHold = false;
    }
    for (int u = 0; u < N; ++u)
        for (const auto& unit : {Row(u), Column(u), Block(u)}) {
            std::string seen;
            for (int c : unit) seen += cand[c];
            for (char s : symbols)
                if (seen.find(s) == std::string::npos) {
                    if (rowsHold) ++rowsOnlyGridsSeen;
                    return false;
                }
        }
    for (int i = 1; i <= count; ++i)
        if (values[i].size() == 1 && cand[i] != values[i]) return false;
    return true;
}

// The trail letter is the symbol at position (technique number - 1); a letter equal to the trail's
// last one is dropped, and guessing adds none.
void LiteralSolver::NoteMethod() {
    if (currentMethod == Technique::Guessing) return;
    const char c = symbols[static_cast<size_t>(currentMethod) - 1];
    if (trail.empty() || trail.back() != c) trail += c;
}

// PlaceValue resets lastNoted, so the first step after a placement notes its method again, and
// NoteMethod collapses the repeat.
void LiteralSolver::NoteStep() {
    if (lastNoted != currentMethod) {
        lastNoted = currentMethod;
        NoteMethod();
    }
}

// Every call adds to score, from the untagged or the tagged table by technique number, even
// outside hint mode. A step becomes the hint only in hint mode, outside a forcing trial, on a real
// cell without a given, and only for the kinds and tags chosen below; it then sets the row,
// column, symbol and sentence, and hintFound tells callers to stop.
void LiteralSolver::Record(Technique kind, const std::string& tag, int cell,
                           const std::string& symbol) {
    // Both tables are indexed by the technique's number, so that number must stay within 0 to 8.
    static const int pointsEmpty[9] = {0, 0, 30, 0, 100, 80, 50, 0, 200};
    static const int pointsTagged[9] = {0, 1, 30, 100, 200, 80, 50, 50, 200};
    const int k = static_cast<int>(kind);
    score += tag.empty() ? pointsEmpty[k] : pointsTagged[k];
    if (!hintMode || suspended || cell < 1 || !values[cell].empty()) return;
    const std::string current = cand[cell];
    std::string sym;
    int form = 0; // 1: form A, 7 and 8: English sentences
    // Tagged calls come from a sweep or a unit scan ending on this cell; untagged ones are single
    // removals, and for block-to-line and naked-pair steps only a cell left with one candidate
    // qualifies.
    if (kind == Technique::Placement && !tag.empty()) sym = current, form = 1;
    if (kind == Technique::HiddenSingles && !tag.empty()) sym = symbol, form = 1;
    if (kind == Technique::LinesToBlocks && tag.empty()) sym = current, form = 1;
    if (kind == Technique::BlocksToLines && tag.empty() && current.size() == 1)
        sym = current, form = 1;
    if (kind == Technique::NakedPairs && tag.empty() && current.size() == 1)
        sym = current, form = 7;
    if (kind == Technique::TrialForcing) sym = symbol, form = 8;
    if (form == 0) return;
    // For N = 9, cell 23 gives row 22 / 9 + 1 = 3 and column 23 - 18 = 5.
    hintRow = (cell - 1) / N + 1;
    hintCol = cell - (hintRow - 1) * N;
    hintSymbol = sym;
    const std::string r = std::to_string(hintRow), c = std::to_string(hintCol);
    if (form == 1)
        hintText = "Ligne " + r + " Colonne " + c + " devrait être " + sym;
    else if (form == 7)
        hintText =
            "By ruling out possibilities, row " + r + " column " + c + " could only be " + sym;
    else
        hintText = "By making certain assumptions in a field it seems that row " + r + " column " +
                   c + " could only be " + sym;
    hintFound = true;
}

// Removes the one-character candidate of source from target; an empty target is left alone, and a
// target that drops to one candidate is pushed onto pending for a later PlaceValue.
void LiteralSolver::RemoveCandidate(int target, int source) {
    std::string& t = cand[target];
    if (t.empty()) return;
    const auto p = t.find(cand[source]);
    if (p == std::string::npos) return;
    t.erase(p, 1);
    if (t.size() == 1) pending[++pending[0]] = target;
}

// Places a cell already reduced to one candidate: it notes the method, sweeps the symbol from the
// cell's block, row and column in that order, then places every cell the sweeps left single, last
// pushed first.
void LiteralSolver::PlaceValue(int cell) {
    if (lastNoted != Technique::Guessing) {
        lastNoted = Technique::Guessing;
        NoteMethod();
    }
    const int row = (cell - 1) / N, column = cell - 1 - row * N;
    const int block = (row / B) * B + column / B;
    Record(Technique::Placement, "", cell, "");
    // Once a hint is found, no further placement happens; pushed cells stay on the stack until
    // Solve resets it.
    if (hintFound) return;
    const std::pair<std::vector<int>, std::string> sweeps[3] = {
        {Block(block), "B"}, {Row(row), "R"}, {Column(column), "C"}};
    for (const auto& [cells, tag] : sweeps)
        for (int t : cells)
            if (cand[t].size() > 1) {
                RemoveCandidate(t, cell);
                if (cand[t].size() == 1) {
                    // A sweep that leaves a peer single is the source of placement hints;
                    // returning here leaves the rest of the sweep and the pending stack undone.
                    Record(Technique::Placement, tag, t, "");
                    if (hintFound) return;
                }
            }
    // Each entry is popped before its recursive placement, so the inner call sees the stack
    // without it and can push and drain its own cells.
    while (pending[0] > 0) {
        const int t = pending[pending[0]];
        pending[0] -= 1;
        PlaceValue(t);
    }
}

// Only givens whose cell still has several candidates are placed here; a given that an earlier
// sweep left single was pushed and placed through that sweep's pending stack.
void LiteralSolver::SeedGivens() {
    currentMethod = Technique::Placement;
    for (int i = 1; i <= count; ++i)
        if (values[i].size() == 1 && cand[i].size() > 1) {
            cand[i] = values[i];
            PlaceValue(i);
        }
}

// Repeats over one unit until no symbol has exactly one unsettled cell holding it, fixing and
// placing each such cell. Returns true only when this produced the hint; result reports any
// placement.
bool LiteralSolver::HiddenSinglesUnit(const std::vector<int>& cells, const std::string& tag,
                                      bool& result) {
    for (;;) {
        // Counts are rebuilt on every round because each placement's sweeps change the unit;
        // settled cells are left out, so a symbol already placed in the unit counts zero.
        std::vector<int> cnt(N + 1, 0), last(N + 1, 0);
        for (int c : cells)
            if (cand[c].size() != 1)
                for (char ch : cand[c]) cnt[Pos(ch)]++, last[Pos(ch)] = c;
        bool found = false;
        for (int s = 1; s <= N; ++s)
            if (cnt[s] == 1) {
                NoteStep();
                const std::string sym(1, symbols[s - 1]);
                Record(Technique::HiddenSingles, tag, last[s], sym);
                result = true;
                if (hintFound) return true;
                cand[last[s]] = sym;
                PlaceValue(last[s]);
                found = true;
            }
        if (!found) return false;
    }
}

// Scans blocks, then rows, then columns; the first hint ends the scan.
bool LiteralSolver::HiddenSingles() {
    currentMethod = Technique::HiddenSingles;
    bool result = false;
    for (int u = 0; u < N; ++u)
        if (HiddenSinglesUnit(Block(u), "B", result)) return true;
    for (int u = 0; u < N; ++u)
        if (HiddenSinglesUnit(Row(u), "R", result)) return true;
    for (int u = 0; u < N; ++u)
        if (HiddenSinglesUnit(Column(u), "C", result)) return true;
    return result;
}

// For each row (pass 0), then each column, finds symbols whose open cells in the line all lie in
// one block, and removes that symbol from the block's cells off the line.
bool LiteralSolver::LinesToBlocks() {
    currentMethod = Technique::LinesToBlocks;
    bool result = false;
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < N; ++i) {
            const auto line = pass == 0 ? Row(i) : Column(i);
            // rec[s] lists the distinct block segments, k / B, of the line where s is still open;
            // a symbol settled in the line has none.
            std::vector<std::vector<int>> rec(N + 1);
            for (int k = 0; k < N; ++k)
                if (cand[line[k]].size() > 1)
                    for (char ch : cand[line[k]]) {
                        auto& r = rec[Pos(ch)];
                        if (std::find(r.begin(), r.end(), k / B) == r.end()) r.push_back(k / B);
                    }
            for (int s = 1; s <= N; ++s) {
                if (rec[s].size() != 1) continue;
                const int g = rec[s][0];
                // Row i lies in block row i / B with g as block column; column i lies in block
                // column i / B with g as block row, so for B = 3, column 4 and segment 2 give
                // block 2*3 + 1 = 7.
                const int block = pass == 0 ? (i / B) * B + g : g * B + i / B;
                const char d = symbols[s - 1];
                bool announced = false;
                const auto bc = Block(block);
                for (int c : bc) {
                    const int r = (c - 1) / N, col = (c - 1) % N;
                    if ((pass == 0 ? r : col) == i) continue;
                    const auto p = cand[c].find(d);
                    if (p == std::string::npos) continue;
                    NoteStep();
                    // The first removal in a block is announced once by a tagged record that
                    // scores but never becomes a hint; a cell left single then gets an untagged
                    // record, which can.
                    if (!announced) {
                        Record(Technique::LinesToBlocks, pass == 0 ? "R" : "C", bc[0], "");
                        result = true;
                        announced = true;
                    }
                    cand[c].erase(p, 1);
                    if (cand[c].size() == 1) {
                        Record(Technique::LinesToBlocks, "", c, "");
                        if (hintFound) return true;
                        PlaceValue(c);
                    }
                }
            }
        }
    return result;
}

// The converse: within each block, a symbol whose open cells share one row (pass 0) or one column
// is removed from that line's open cells in the other blocks.
bool LiteralSolver::BlocksToLines() {
    currentMethod = Technique::BlocksToLines;
    bool result = false;
    for (int i = 0; i < N; ++i) {
        std::vector<std::vector<int>> rows(N + 1), cols(N + 1);
        for (int e : Block(i)) {
            if (cand[e].size() < 2) continue;
            const int r = (e - 1) / N, c = e - 1 - r * N;
            for (char ch : cand[e]) {
                auto& rr = rows[Pos(ch)];
                if (std::find(rr.begin(), rr.end(), r) == rr.end()) rr.push_back(r);
                auto& cc = cols[Pos(ch)];
                if (std::find(cc.begin(), cc.end(), c) == cc.end()) cc.push_back(c);
            }
        }
        for (int pass = 0; pass < 2; ++pass)
            for (int s = 1; s <= N; ++s) {
                const auto& rec = pass == 0 ? rows[s] : cols[s];
                if (rec.size() != 1) continue;
                const char b = symbols[s - 1];
                bool announced = false;
                for (int l = 0; l < N; ++l) {
                    // Skips the part of the line inside this block, which is block column i % B
                    // for a row and block row i / B for a column.
                    if (l / B == (pass == 0 ? i % B : i / B)) continue;
                    const int cell = pass == 0 ? rec[0] * N + l + 1 : l * N + rec[0] + 1;
                    if (cand[cell].size() <= 1) continue;
                    const auto p = cand[cell].find(b);
                    if (p == std::string::npos) continue;
                    NoteStep();
                    if (!announced) {
                        Record(Technique::BlocksToLines, pass == 0 ? "R" : "C", Block(i)[0], "");
                        result = true;
                        announced = true;
                    }
                    cand[cell].erase(p, 1);
                    // Every removal is recorded and scored, but Record makes a hint of it only
                    // when the cell is left with one candidate.
                    Record(Technique::BlocksToLines, "", cell, "");
                    if (cand[cell].size() == 1) {
                        if (hintFound) return true;
                        PlaceValue(cell);
                    }
                }
            }
    }
    return result;
}

// Finds n symbols, n from 2 to 4, that each occur in exactly the same n cells of the unit, and
// cuts those cells down to just those symbols. Nothing is placed, since each cell keeps n
// candidates, and the record is never a hint.
void LiteralSolver::HiddenSubsetsUnit(const std::vector<int>& cells, bool& result) {
    // Per symbol, slot 0 counts the unit's cells holding it, settled ones included, and slots 1 to
    // 4 keep the first four of those cells.
    std::vector<std::array<int, 5>> cnt(N + 1, std::array<int, 5>{});
    for (int c : cells)
        for (char ch : cand[c]) {
            auto& e = cnt[Pos(ch)];
            e[0] += 1;
            if (e[0] <= 4) e[e[0]] = c;
        }
    for (int n = 2; n <= 4; ++n) {
        std::vector<std::vector<int>> groups;
        for (int s = 1; s <= N; ++s) {
            if (cnt[s][0] != n) continue;
            bool joined = false;
            for (auto& g : groups)
                if (cnt[g[0]][1] == cnt[s][1]) {
                    g.push_back(s);
                    joined = true;
                    break;
                }
            if (!joined) groups.push_back({s});
        }
        for (const auto& g : groups) {
            if (static_cast<int>(g.size()) != n) continue;
            const int f = g[0];
            bool skip = false;
            for (size_t x = 1; x < g.size() && !skip; ++x)
                for (int p = 1; p <= n; ++p)
                    if (cnt[g[x]][p] != cnt[f][p]) {
                        skip = true;
                        break;
                    }
            std::string subset;
            for (int s : g) subset += symbols[s - 1];
            // Candidate strings keep symbol order because removal only erases, so comparing them
            // with a subset built in symbol order finds cells already cut down and keeps the same
            // subset from being recorded twice.
            bool applied = true;
            for (int p = 1; p <= n; ++p)
                if (cand[cnt[f][p]] != subset) applied = false;
            if (applied) skip = true;
            if (skip) continue;
            Record(Technique::HiddenSubsets, "", 1, "");
            result = true;
            for (int p = 1; p <= n; ++p) cand[cnt[f][p]] = subset;
            NoteStep();
        }
    }
}

bool LiteralSolver::HiddenSubsets() {
    currentMethod = Technique::HiddenSubsets;
    bool result = false;
    for (int u = 0; u < N; ++u) HiddenSubsetsUnit(Column(u), result);
    for (int u = 0; u < N; ++u) HiddenSubsetsUnit(Row(u), result);
    for (int u = 0; u < N; ++u) HiddenSubsetsUnit(Block(u), result);
    return result;
}

// Keeps the first candidate of corner a and places it; returns true only when hintFound is set
// after Record, otherwise false so that the scan goes on.
bool LiteralSolver::Square(int a, bool& result) {
    NoteStep();
    Record(Technique::Squares, "", a, "");
    cand[a] = cand[a].substr(0, 1);
    result = true;
    if (hintFound) return true;
    PlaceValue(a);
    return false;
}

// Looks for four cells holding the same two candidates at the corners of a rectangle whose two
// rows (first scan) or two columns (second scan) lie in one band or stack, and resolves each one
// found through Square.
bool LiteralSolver::Squares() {
    currentMethod = Technique::Squares;
    bool result = false;
    for (int i = 0; i < N; ++i) {
        // The first row is never the last of its band, and the second row lies l below it with l
        // up to B - ((i + 1) % B): for B = 3, row 0 pairs with rows 1 and 2, and row 1 with row 2.
        if ((i + 1) % B == 0) continue;
        for (int j = 0; j <= N - 2; ++j) {
            const int a = i * N + j + 1;
            if (cand[a].size() != 2) continue;
            for (int k = 1; k <= N - 1 - j; ++k)
                if (cand[a + k] == cand[a])
                    for (int l = 1; l <= B - ((i + 1) % B); ++l) {
                        const int c = a + l * N, d = c + k;
                        if (cand[c] == cand[a] && cand[d] == cand[a] && Square(a, result))
                            return true;
                    }
        }
    }
    // The same search turned a quarter: q is a 1-based column that is not the last of its stack,
    // the second column lies within the stack to its right, and the second row may be anywhere
    // below.
    for (int q = 1; q <= N; ++q) {
        if (q % B == 0) continue;
        for (int k = 0; k <= N - 2; ++k) {
            const int a = k * N + q;
            if (cand[a].size() != 2) continue;
            for (int l = 1; l <= N - 1 - k; ++l)
                if (cand[a + l * N] == cand[a])
                    for (int m = 1; m <= B - (q % B); ++m) {
                        const int b = a + m;
                        if (cand[b] == cand[a] && cand[b + l * N] == cand[a] && Square(a, result))
                            return true;
                    }
        }
    }
    return result;
}

// For every two cells of the unit holding the same two candidates, removes both symbols from each
// other cell. Returns true only when this produced the hint; result reports any removal.
bool LiteralSolver::NakedPairsUnit(const std::vector<int>& u, const std::string& tag,
                                   bool& result) {
    for (int d = 0; d <= N - 2; ++d) {
        if (cand[u[d]].size() != 2) continue;
        const std::string pair = cand[u[d]];
        for (int e = d + 1; e < N; ++e) {
            if (cand[u[e]] != pair) continue;
            bool announced = false;
            for (int m = 0; m < N; ++m) {
                if (m == d || m == e) continue;
                for (char f : pair) {
                    const auto p = cand[u[m]].find(f);
                    if (p == std::string::npos) continue;
                    NoteStep();
                    if (!announced) {
                        // Cell 0 makes this announcement score only.
                        Record(Technique::NakedPairs, tag, 0, "");
                        announced = true;
                    }
                    cand[u[m]].erase(p, 1);
                    result = true;
                    Record(Technique::NakedPairs, "", u[m], "");
                    if (cand[u[m]].size() == 1) {
                        if (hintFound) return true;
                        PlaceValue(u[m]);
                    }
                }
            }
        }
    }
    return false;
}

bool LiteralSolver::NakedPairs() {
    currentMethod = Technique::NakedPairs;
    bool result = false;
    for (int r = 0; r < N; ++r)
        if (NakedPairsUnit(Row(r), "R", result)) return true;
    for (int r = 0; r < N; ++r)
        if (NakedPairsUnit(Column(r), "C", result)) return true;
    for (int r = 0; r < N; ++r)
        if (NakedPairsUnit(Block(r), "B", result)) return true;
    return result;
}

// Tries each candidate of an open cell in turn, propagating by placement sweeps only, and looks
// for another cell that every try settles to the same symbol; that cell then gets that symbol.
// Cells are tried from the first onward until one forces something. Candidates and score are
// restored after each try, and suspended keeps the trials' records from becoming hints.
bool LiteralSolver::Forcing() {
    const std::vector<std::string> base = cand;
    std::vector<std::vector<std::string>> trial(N);
    const long kept = score;
    suspended = true;
    int m = 1;
    for (;;) {
        int j = 1, n = 0;
        for (;;) {
            // Skips settled cells; running past the last cell means no cell forces anything.
            while (cand[m].size() < 2) {
                m += 1;
                if (m > count) {
                    score = kept;
                    suspended = false;
                    return false;
                }
            }
            n = static_cast<int>(cand[m].size());
            // Try j of n fixes the cell to its j-th candidate; tries 1 to n-1 are stored in trial
            // and the grid reset, while the last try stays in cand for the comparison below.
            cand[m] = cand[m].substr(j - 1, 1);
            PlaceValue(m);
            if (j == n) {
                m += 1;
                break;
            }
            trial[j] = cand;
            cand = base;
            score = kept;
            j += 1;
        }
        std::string forced;
        int K = 0;
        hintFound = false;
        // The first cell open in base that tries 1 to n-1 all settle to exactly what the last try
        // gave it is forced; if every try emptied it, forced stays empty and nothing counts as
        // found.
        for (int k = 1; k <= count; ++k) {
            if (base[k].size() <= 1) continue;
            bool q = true;
            for (int t = 1; t <= n - 1; ++t)
                if (!(trial[t][k].size() <= 1 && trial[t][k] == cand[k])) q = false;
            if (q) {
                forced = cand[k];
                K = k;
                break;
            }
        }
        // Restores the position before the tries either way, so the forced symbol is applied to
        // base.
        cand = base;
        score = kept;
        if (forced.empty()) {
            if (m > count) {
                suspended = false;
                return false;
            }
            continue;
        }
        suspended = false;
        // Suspension ends before recording, so in hint mode this step can become the hint;
        // otherwise the forced symbol is placed.
        currentMethod = Technique::TrialForcing;
        NoteStep();
        Record(Technique::TrialForcing, "", K, forced);
        if (!hintFound) {
            cand[K] = forced;
            PlaceValue(K);
        }
        return true;
    }
}

// Seeds the givens, then loops: stop if solved, apply the first technique that makes progress and
// start over, or guess when none does and guessing is allowed.
bool LiteralSolver::Solve() {
    pending[0] = 0;
    SeedGivens();
    bool solved = false, taken = false;
    int p = 1, k = 0;
    for (;;) {
        // In hint mode the search stops as soon as any step produced the hint, leaving the grid
        // where it stood.
        if (hintMode && hintFound) return false;
        if (IsSolved()) {
            solved = true;
            break;
        }
        if (HiddenSingles() || LinesToBlocks() || BlocksToLines() || HiddenSubsets() || Squares() ||
            NakedPairs() || Forcing())
            continue;
        if (!allowGuessing || p == count + 1) break;
        currentMethod = Technique::Guessing;
        // Guesses never nest: each starts from the snapshot taken before the first guess and tries
        // the next pair of cell p and candidate k, moving on to the next open cell once all its
        // candidates have been tried.
        if (!taken) {
            savedCand = cand;
            savedScore = score;
            k = 0;
        } else {
            cand = savedCand;
            score = savedScore;
        }
        taken = true;
        while (p <= count) {
            const int n = static_cast<int>(cand[p].size());
            if (n > 1) {
                cand[p] = cand[p].substr(k, 1);
                k += 1;
                const int g = p;
                if (k == n) p += 1, k = 0;
                PlaceValue(g);
                break;
            }
            p += 1;
        }
    }
    currentMethod = Technique::None;
    finalGuessCell = p;
    // If every guess was tried without a solution, the grid goes back to the position before
    // guessing; finalGuessCell keeps where the guessing stopped.
    if (p == count + 1 && !solved) {
        cand = savedCand;
        score = savedScore;
    }
    return solved;
}

// Runs Solve in hint mode with guessing off and formats the hint as a three-digit cell number plus
// the symbol: cell 23 with 1 gives "0231", and on 16x16 cell 256 with G gives "256G". Without a
// hint it returns "", and allowGuessing is restored afterwards.
std::string LiteralSolver::GetHint() {
    const bool allow = allowGuessing;
    hintMode = true;
    hintFound = false;
    allowGuessing = false;
    hintText.clear();
    Solve();
    std::string result;
    if (hintFound) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%03d", (hintRow - 1) * N + hintCol);
        result = buf + hintSymbol;
    } else {
        hintText.clear();
    }
    allowGuessing = allow;
    hintMode = false;
    hintFound = false;
    return result;
}

} // namespace svtest
