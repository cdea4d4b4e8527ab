// Techniques 6 and 7, both built on cells with exactly two candidates.

#include <bit>

#include "solver/ChainRecorder.h"
#include "solver/MaskOps.h"
#include "solver/Sudoku.h"
#include "solver/UnitLanes.h"

namespace sv {

namespace {

// Bit k: position k of the unit holds two candidates (`pairs`), or exactly `value` when it is
// not 0 (then `pairs` is ignored). Read a unit at a time, so that the pair search takes no
// branch per cell on what the cell holds.
unsigned UnitPositions(const Sudoku::Mask* cand, const int16_t* cells, int n, Sudoku::Mask value) {
#if defined(__SSE2__)
    const lanes::Unit unit = lanes::LoadUnit(cand, cells, n);
    auto select = [&](__m128i m) {
        if (value != 0) return _mm_cmpeq_epi16(m, _mm_set1_epi16(static_cast<short>(value)));
        const __m128i allOnes = _mm_set1_epi16(-1), zero = _mm_setzero_si128();
        const __m128i rest = _mm_and_si128(m, _mm_add_epi16(m, allOnes));
        const __m128i atMostOneLeft =
            _mm_cmpeq_epi16(_mm_and_si128(rest, _mm_add_epi16(rest, allOnes)), zero);
        return _mm_andnot_si128(_mm_cmpeq_epi16(rest, zero), atMostOneLeft);
    };
    // Lanes past the unit read 0, which is neither a pair nor a non-zero value.
    const __m128i bytes = _mm_packs_epi16(select(unit.low), select(unit.high));
    return static_cast<unsigned>(_mm_movemask_epi8(bytes));
#else
    unsigned positions = 0;
    for (int k = 0; k < n; ++k) {
        const Sudoku::Mask m = cand[cells[k]];
        const bool hit = value != 0 ? m == value : mask::IsPair(m);
        positions |= static_cast<unsigned>(hit) << k;
    }
    return positions;
#endif
}

} // namespace

// Decides the first corner of a square by its first candidate. Returns true when the technique
// must stop at once (a hint was already captured).
bool Sudoku::ResolveSquare(int a) {
    NoteStep();
    RecordStep(Technique::Squares, Tag::None, a, 0);
    cand_[a] = static_cast<Mask>(cand_[a] & (~cand_[a] + 1));
    if (hintFound_) return true;
    PlaceValue(a);
    return false;
}

bool Sudoku::ResolveSquares() {
    currentMethod_ = Technique::Squares;
    bool result = false;
    const int n = gridSize_, b = blockSize_;
    // Two rows of one band.
    for (int i = 0; i < n; ++i) {
        if ((i + 1) % b == 0) continue;
        for (int j = 0; j <= n - 2; ++j) {
            const int a = i * n + j + 1;
            if (!mask::IsPair(cand_[a])) continue;
            for (int k = 1; k <= n - 1 - j; ++k) {
                if (cand_[a + k] != cand_[a]) continue;
                for (int l = 1; l <= b - ((i + 1) % b); ++l) {
                    const int c = a + l * n, d = c + k;
                    if (cand_[c] == cand_[a] && cand_[d] == cand_[a]) {
                        if (chainRecorder_) [[unlikely]]
                            chainRecorder_->OnSquare(a, a + k, c, d);
                        result = true;
                        if (ResolveSquare(a)) return true;
                    }
                }
            }
        }
    }
    // Two columns of one stack.
    for (int q = 1; q <= n; ++q) {
        if (q % b == 0) continue;
        for (int k = 0; k <= n - 2; ++k) {
            const int a = k * n + q;
            if (!mask::IsPair(cand_[a])) continue;
            for (int l = 1; l <= n - 1 - k; ++l) {
                if (cand_[a + l * n] != cand_[a]) continue;
                for (int m = 1; m <= b - (q % b); ++m) {
                    const int corner = a + m;
                    if (cand_[corner] == cand_[a] && cand_[corner + l * n] == cand_[a]) {
                        if (chainRecorder_) [[unlikely]]
                            chainRecorder_->OnSquare(a, corner, a + l * n, corner + l * n);
                        result = true;
                        if (ResolveSquare(a)) return true;
                    }
                }
            }
        }
    }
    return result;
}

bool Sudoku::FindNakedPairs() {
    currentMethod_ = Technique::NakedPairs;
    bool result = false;
    for (int r = 0; r < gridSize_; ++r)
        if (NakedPairsInUnit(unitCells_[0][r].data(), Tag::Row, result)) return true;
    for (int r = 0; r < gridSize_; ++r)
        if (NakedPairsInUnit(columnCells_[r].data(), Tag::Column, result)) return true;
    for (int r = 0; r < gridSize_; ++r)
        if (NakedPairsInUnit(unitCells_[1][r].data(), Tag::Block, result)) return true;
    return result;
}

// Returns true when a hint was captured and the technique must stop at once.
bool Sudoku::NakedPairsInUnit(const int16_t* cells, Tag tag, bool& result) {
    const int n = gridSize_;
    // The positions are read once and again only after a removal, which can make a later
    // cell a pair or a copy of the pair, or decide it; each cell is still tested when its turn
    // comes, so the cells visited and their order are those of a walk over every position.
    const unsigned firstOfPair = (1u << (n - 1)) - 1; // d runs to n - 2
    unsigned pairs = UnitPositions(cand_.data(), cells, n, 0) & firstOfPair;
    while (pairs) {
        const int d = std::countr_zero(pairs);
        pairs &= pairs - 1;
        const Mask pair = cand_[cells[d]];
        if (!mask::IsPair(pair)) continue;
        const Mask p0 = static_cast<Mask>(pair & (~pair + 1));
        const Mask p1 = static_cast<Mask>(pair & ~p0);
        const unsigned later = ~((2u << d) - 1);
        bool removed = false;
        unsigned copies = UnitPositions(cand_.data(), cells, n, pair) & later;
        while (copies) {
            const int e = std::countr_zero(copies);
            copies &= copies - 1;
            if (cand_[cells[e]] != pair) continue;
            bool announced = false;
            for (int m = 0; m < n; ++m) {
                if (m == d || m == e) continue;
                const int c = cells[m];
                for (const Mask f : {p0, p1}) {
                    if (!(cand_[c] & f)) continue;
                    NoteStep();
                    if (!announced) {
                        if (chainRecorder_) [[unlikely]]
                            chainRecorder_->OnNakedPair(cells, d, e);
                        RecordStep(Technique::NakedPairs, tag, 0, 0);
                        announced = true;
                    }
                    cand_[c] = static_cast<Mask>(cand_[c] & ~f);
                    result = true;
                    removed = true;
                    RecordStep(Technique::NakedPairs, Tag::None, c, 0);
                    if (mask::IsSingle(cand_[c])) {
                        if (hintFound_) return true;
                        PlaceValue(c);
                        if (chainRecorder_) [[unlikely]]
                            chainRecorder_->Resume();
                    }
                }
            }
            if (removed)
                copies = UnitPositions(cand_.data(), cells, n, pair) & later & ~((2u << e) - 1);
        }
        if (removed)
            pairs = UnitPositions(cand_.data(), cells, n, 0) & firstOfPair & ~((2u << d) - 1);
    }
    return false;
}

} // namespace sv
