#include "solver/SolutionCounter.h"

#include <array>
#include <cstdint>

#include "solver/MaskOps.h"

namespace sv {
namespace {

int SymbolValue(char c) {
    if (c >= '1' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'G') return c - 'A' + 10;
    return -1;
}

// The cells of every unit, and each cell's peers (the other cells of its row, column and block,
// each once), for blocks of side B.
template <int B> struct Geometry {
    static constexpr int kN = B * B;
    static constexpr int kCells = kN * kN;
    static constexpr int kPeers = 3 * kN - 2 * B - 1;
    std::array<std::array<uint16_t, kN>, 3 * kN> units{}; // rows, columns, blocks
    std::array<std::array<uint16_t, kPeers>, kCells> peers{};
    std::array<std::array<uint8_t, 3>, kCells> unitsOf{}; // row, column, block, as in units

    Geometry() {
        auto box = [](int cell) { return (cell / kN / B) * B + cell % kN / B; };
        std::array<int, 3 * kN> fill{};
        for (int i = 0; i < kCells; ++i) {
            const int u[3] = {i / kN, kN + i % kN, 2 * kN + box(i)};
            for (int k = 0; k < 3; ++k) {
                units[u[k]][fill[u[k]]++] = static_cast<uint16_t>(i);
                unitsOf[i][k] = static_cast<uint8_t>(u[k]);
            }
        }
        for (int i = 0; i < kCells; ++i) {
            int count = 0;
            for (int j = 0; j < kCells; ++j)
                if (j != i && (j / kN == i / kN || j % kN == i % kN || box(j) == box(i)))
                    peers[i][count++] = static_cast<uint16_t>(j);
        }
    }

    static const Geometry& Get() {
        static const Geometry geometry;
        return geometry;
    }
};

// A search over one grid: every cell's possible symbols, which cells are placed (their symbol
// taken from all their peers) and the symbols placed in each unit. Each branch works on a copy of
// the board, so nothing is ever undone, and nothing is allocated.
template <int B> class Counter {
    using G = Geometry<B>;

public:
    struct Board {
        std::array<uint16_t, G::kCells> cand;
        std::array<uint8_t, G::kCells> placed;
        std::array<uint16_t, 3 * G::kN> holds; // placed symbols, per unit as in Geometry::units
        int open;                              // cells not placed yet
    };

    // Nothing placed yet; PlaceGivens gives every cell its symbols.
    explicit Counter(int limit) : g_(G::Get()), limit_(limit) { board_.open = G::kCells; }

    // Places the givens with everything they force; false for a grid with clashing givens
    // (directly or through forced cells), a character that is no symbol of this size or the
    // wrong length.
    bool PlaceGivens(std::string_view grid) {
        if (static_cast<int>(grid.size()) != G::kCells) return false;
        // A cell's symbols are what its three units do not hold yet, so placing a cell here
        // costs three ORs rather than a pass over its peers. The generator asks this of a
        // nearly full grid after every removal, and the naked singles it then places are most
        // of the work.
        auto held = [&](int cell) {
            const auto& u = g_.unitsOf[cell];
            return static_cast<uint32_t>(board_.holds[u[0]] | board_.holds[u[1]] |
                                         board_.holds[u[2]]);
        };
        std::array<uint16_t, G::kCells> empty;
        int emptyCount = 0;
        for (int cell = 0; cell < G::kCells; ++cell) {
            if (grid[cell] == '0') {
                empty[emptyCount++] = static_cast<uint16_t>(cell);
                continue;
            }
            const int value = SymbolValue(grid[cell]);
            if (value < 1 || value > G::kN) return false;
            const uint32_t bit = 1u << (value - 1);
            if (held(cell) & bit) return false;
            Place(board_, cell, bit);
        }
        // Naked singles, sweep after sweep until one places nothing; a cell placed early in a
        // sweep already counts for the cells after it.
        for (bool placedAny = true; placedAny;) {
            placedAny = false;
            for (int i = 0; i < emptyCount;) {
                const int cell = empty[i];
                const uint32_t rest = kFull & ~held(cell);
                if (rest == 0) return false;
                if ((rest & (rest - 1)) == 0) {
                    Place(board_, cell, rest);
                    empty[i] = empty[--emptyCount];
                    placedAny = true;
                } else {
                    board_.cand[cell] = static_cast<uint16_t>(rest);
                    ++i;
                }
            }
        }
        return true;
    }

    // The givens and the naked singles they force fill the grid.
    bool Filled() const { return board_.open == 0; }
    bool Placed(int cell) const { return board_.placed[cell] != 0; }

    int Run() {
        Board board = board_;
        Search(board);
        return found_;
    }

    // Searches the grid with each of the cell's candidates other than `excluded` placed there.
    int RunWithout(int cell, uint32_t excluded) {
        for (uint32_t cand = board_.cand[cell] & ~excluded; cand && found_ < limit_;
             cand &= cand - 1) {
            Board board = board_;
            if (Assign(board, cell, cand & (~cand + 1))) Search(board);
        }
        return found_;
    }

private:
    static constexpr uint32_t kFull = (1u << G::kN) - 1;
    const G& g_;
    const int limit_;
    int found_ = 0;
    Board board_{};

    // Gives the cell the one symbol `bit` and places every cell that this leaves with a single
    // symbol (naked singles), each taking its symbol from its peers. False on a contradiction.
    bool Assign(Board& board, int cell, uint32_t bit) const {
        if (!(board.cand[cell] & bit)) return false;
        board.cand[cell] = static_cast<uint16_t>(bit);
        std::array<uint16_t, G::kCells> stack;
        int top = 0;
        stack[top++] = static_cast<uint16_t>(cell);
        while (top > 0) {
            const int c = stack[--top];
            if (board.placed[c]) continue;
            const uint32_t symbol = board.cand[c];
            Place(board, c, symbol);
            for (const uint16_t p : g_.peers[c]) {
                const uint32_t m = board.cand[p];
                if (!(m & symbol)) continue;
                const uint32_t rest = m & ~symbol;
                if (rest == 0) return false;
                board.cand[p] = static_cast<uint16_t>(rest);
                if ((rest & (rest - 1)) == 0) stack[top++] = p;
            }
        }
        return true;
    }

    void Place(Board& board, int cell, uint32_t symbol) const {
        board.cand[cell] = static_cast<uint16_t>(symbol);
        board.placed[cell] = 1;
        --board.open;
        for (const uint8_t unit : g_.unitsOf[cell]) board.holds[unit] |= symbol;
    }

    // Places every symbol that has one cell left in some unit (hidden singles), with what that
    // forces. -1 on a contradiction, 1 when something was placed, 0 when nothing was.
    int HiddenSingles(Board& board) const {
        int progress = 0;
        for (int unit = 0; unit < 3 * G::kN; ++unit) {
            // A cell left with one symbol is placed by then, so the unit's placed symbols are
            // the ones with nothing left to find.
            const uint32_t fixed = board.holds[unit];
            if (fixed == kFull) continue;
            const auto& cells = g_.units[unit];
            uint32_t once = 0, twice = 0;
            for (const uint16_t cell : cells) {
                const uint32_t m = board.cand[cell];
                twice |= once & m;
                once |= m;
            }
            if (once != kFull) return -1; // a symbol has no place left
            for (uint32_t hidden = once & ~twice & ~fixed; hidden; hidden &= hidden - 1) {
                const uint32_t bit = hidden & (~hidden + 1);
                int home = -1;
                for (const uint16_t cell : cells)
                    if (board.cand[cell] & bit) {
                        home = cell;
                        break;
                    }
                if (home < 0 || !Assign(board, home, bit)) return -1;
                progress = 1;
            }
        }
        return progress;
    }

    void Search(Board& board) {
        for (;;) {
            const int step = HiddenSingles(board);
            if (step < 0) return;
            if (step == 0) break;
        }
        if (board.open == 0) {
            ++found_;
            return;
        }
        // Branch on the open cell with the fewest symbols.
        int best = -1, bestCount = G::kN + 1;
        for (int cell = 0; cell < G::kCells && bestCount > 2; ++cell) {
            if (board.placed[cell]) continue;
            const int count = mask::Count(board.cand[cell]);
            if (count < bestCount) {
                bestCount = count;
                best = cell;
            }
        }
        for (uint32_t cand = board.cand[best]; cand && found_ < limit_; cand &= cand - 1) {
            Board next = board;
            if (Assign(next, best, cand & (~cand + 1))) Search(next);
        }
    }
};

template <int B> int Count(std::string_view grid, int limit) {
    Counter<B> counter(limit);
    return counter.PlaceGivens(grid) ? counter.Run() : 0;
}

template <int B> RemovalCheck Check(std::string_view grid, int cell, char solutionSymbol) {
    Counter<B> counter(1);
    if (!counter.PlaceGivens(grid) || cell < 0 || cell >= B * B * B * B || grid[cell] != '0')
        return RemovalCheck::NoSolution;
    if (counter.Filled()) return RemovalCheck::FilledByNakedSingles;
    if (counter.Placed(cell)) return RemovalCheck::Unique; // forced back to its symbol
    const int value = SymbolValue(solutionSymbol);
    const uint32_t excluded = value >= 1 && value <= B * B ? 1u << (value - 1) : 0;
    return counter.RunWithout(cell, excluded) > 0 ? RemovalCheck::SeveralSolutions
                                                  : RemovalCheck::Unique;
}

} // namespace

int CountSolutions(std::string_view grid, int blockSize, int limit) {
    if (limit < 1) return 0;
    if (blockSize == 3) return Count<3>(grid, limit);
    if (blockSize == 4) return Count<4>(grid, limit);
    return 0;
}

RemovalCheck CheckRemoval(std::string_view grid, int blockSize, int cell, char solutionSymbol) {
    if (blockSize == 3) return Check<3>(grid, cell, solutionSymbol);
    if (blockSize == 4) return Check<4>(grid, cell, solutionSymbol);
    return RemovalCheck::NoSolution;
}

} // namespace sv
