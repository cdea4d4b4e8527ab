// The trial grid of technique 8: placements found through bit sets.
#include "solver/TrialGrid.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "solver/CellUnits.h"
#include "solver/MaskOps.h"

namespace sv {

void TrialGrid::SetupGeometry(int blockSize) {
    gridSize_ = blockSize * blockSize;
    cellCount_ = gridSize_ * gridSize_;
    words_ = (cellCount_ + 63) / 64;
    for (auto& sets : peers_) sets = {};
    // Each unit's cells as a set, then each cell's peers from its three units: a block peer
    // counts as a block peer even when it shares the row or the column too.
    std::array<Bits, 16> rows{}, columns{}, blocks{};
    for (int a = 0; a < cellCount_; ++a) {
        const CellUnits u = UnitsOfCell(a, blockSize);
        const uint64_t bit = uint64_t{1} << (a & 63);
        rows[u.row][a >> 6] |= bit;
        columns[u.column][a >> 6] |= bit;
        blocks[u.block][a >> 6] |= bit;
    }
    for (int a = 1; a <= cellCount_; ++a) {
        const CellUnits u = UnitsOfCell(a - 1, blockSize);
        auto& sets = peers_[a];
        for (int w = 0; w < words_; ++w) {
            const uint64_t self = (a - 1) >> 6 == w ? uint64_t{1} << ((a - 1) & 63) : 0;
            const uint64_t block = blocks[u.block][w];
            sets[kBlock][w] = block & ~self;
            sets[kRow][w] = rows[u.row][w] & ~block;
            sets[kColumn][w] = columns[u.column][w] & ~block;
            sets[kAll][w] = (block | rows[u.row][w] | columns[u.column][w]) & ~self;
        }
    }
    watched_.fill(0);
    // Load reads whole sixteens of cells: the slots past a smaller grid must hold nothing.
    baseCand_.fill(0);
}

void TrialGrid::Load(const Mask* cand) {
    std::memcpy(baseCand_.data(), cand, sizeof(Mask) * (cellCount_ + 1));
    for (int s = 0; s < gridSize_; ++s) baseHolders_[s] = {};
    baseOpen_ = {};
#if defined(__SSE2__)
    // Sixteen cells at a time, one compare per symbol: a cell at a time this took a branch
    // per candidate and was a tenth of the forcing pass. Bit k is cell k + 1, read from the
    // copy, whose slots past the grid are kept at 0 (see SetupGeometry).
    const Mask* cells = baseCand_.data() + 1;
    const __m128i allOnes = _mm_set1_epi16(-1), zero = _mm_setzero_si128();
    for (int k = 0; k < cellCount_; k += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + k));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + k + 8));
        auto bits = [&](__m128i x, __m128i y) {
            return static_cast<uint64_t>(
                       static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(x, y))))
                   << (k & 63);
        };
        auto several = [&](__m128i m) {
            const __m128i rest = _mm_and_si128(m, _mm_add_epi16(m, allOnes));
            return _mm_andnot_si128(_mm_cmpeq_epi16(rest, zero), allOnes);
        };
        baseOpen_[k >> 6] |= bits(several(a), several(b));
        for (int s = 0; s < gridSize_; ++s) {
            const __m128i symbol = _mm_set1_epi16(static_cast<short>(1u << s));
            auto holds = [&](__m128i m) {
                return _mm_cmpeq_epi16(_mm_and_si128(m, symbol), symbol);
            };
            baseHolders_[s][k >> 6] |= bits(holds(a), holds(b));
        }
    }
#else
    for (int k = 1; k <= cellCount_; ++k) {
        const unsigned c = cand[k];
        const uint64_t bit = uint64_t{1} << ((k - 1) & 63);
        const int w = (k - 1) >> 6;
        if (mask::HasSeveral(c)) baseOpen_[w] |= bit;
        for (unsigned left = c; left; left &= left - 1)
            baseHolders_[std::countr_zero(left)][w] |= bit;
    }
#endif
    Reset();
}

void TrialGrid::Reset() {
    std::memcpy(cand_.data(), baseCand_.data(), sizeof(Mask) * (cellCount_ + 1));
    std::memcpy(holders_.data(), baseHolders_.data(), sizeof(Bits) * gridSize_);
    open_ = baseOpen_;
}

// One placement after another from a stack, as PlaceValue's recursion visits them: the singles
// a placement leaves are stacked in the order of its peer list (block, then row, then column,
// each in cell order) and taken last first. The order matters where a trial runs into a
// contradiction: which of two conflicting singles is placed first decides the cells after.
// Removing the symbol from the peers does not depend on the order, so that is done a word of
// cells at a time, and only the new singles, about one per placement, are put in order.
template <int W, bool Watch> void TrialGrid::Propagate(int cell) {
    int16_t stack[kMaxCells];
    int top = 0;
    auto push = [&](int t) {
        stack[top++] = static_cast<int16_t>(t);
        // A decided cell never changes again, so once every watched cell is decided the
        // rest of the trial cannot change what the caller compares.
        return Watch && watched_[t] != 0 && --watchedLeft_ == 0;
    };
    int c = cell;
    for (;;) {
        const Mask placed = cand_[c];
        uint64_t* holders = holders_[std::countr_zero(static_cast<unsigned>(placed))].data();
        const std::array<Bits, 4>& peers = peers_[c];
        uint64_t singles[W];
        uint64_t any = 0;
        bool several = false;
        for (int w = 0; w < W; ++w) {
            uint64_t hits = holders[w] & open_[w] & peers[kAll][w];
            holders[w] &= ~hits;
            uint64_t decided = 0;
            for (; hits; hits &= hits - 1) {
                const int bit = std::countr_zero(hits);
                const int t = w * 64 + bit + 1;
                const Mask left = static_cast<Mask>(cand_[t] & ~placed);
                cand_[t] = left;
                decided |= static_cast<uint64_t>(!mask::HasSeveral(left)) << bit;
            }
            open_[w] &= ~decided;
            singles[w] = decided;
            several |= (any != 0 && decided != 0) || (decided & (decided - 1)) != 0;
            any |= decided;
        }
        if (several) {
            for (int group = kBlock; group <= kColumn; ++group)
                for (int w = 0; w < W; ++w)
                    for (uint64_t bits = singles[w] & peers[group][w]; bits; bits &= bits - 1)
                        if (push(w * 64 + std::countr_zero(bits) + 1)) return;
        } else if (any) {
            int w = 0;
            while (singles[w] == 0) ++w;
            if (push(w * 64 + std::countr_zero(singles[w]) + 1)) return;
        }
        if (top == 0) return;
        c = stack[--top];
    }
}

void TrialGrid::Fix(int cell, Mask symbol) {
    const int w = (cell - 1) >> 6;
    const uint64_t bit = uint64_t{1} << ((cell - 1) & 63);
    for (unsigned other = cand_[cell] & ~symbol; other; other &= other - 1)
        holders_[std::countr_zero(other)][w] &= ~bit;
    open_[w] &= ~bit;
    cand_[cell] = symbol;
}

void TrialGrid::Try(int cell, Mask symbol) {
    Fix(cell, symbol);
    if (words_ == 2)
        Propagate<2, false>(cell);
    else
        Propagate<kWords, false>(cell);
}

void TrialGrid::TryWatching(int cell, Mask symbol, const int16_t* cells, int count) {
    for (int a = 0; a < count; ++a) watched_[cells[a]] = 1;
    watchedLeft_ = count;
    Fix(cell, symbol);
    if (words_ == 2)
        Propagate<2, true>(cell);
    else
        Propagate<kWords, true>(cell);
    for (int a = 0; a < count; ++a) watched_[cells[a]] = 0;
}

int TrialGrid::Decided(int cell, int16_t* cells, Mask* values) const {
    int count = 0;
    for (int w = 0; w < words_; ++w)
        for (uint64_t bits = baseOpen_[w] & ~open_[w]; bits; bits &= bits - 1) {
            const int k = w * 64 + std::countr_zero(bits) + 1;
            if (k == cell) continue;
            cells[count] = static_cast<int16_t>(k);
            values[count] = cand_[k];
            ++count;
        }
    return count;
}

} // namespace sv
