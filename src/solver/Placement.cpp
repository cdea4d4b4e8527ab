// Technique 1 and the naked-single engine every other technique places through.
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "solver/MaskOps.h"
#include "solver/Sudoku.h"

namespace sv {

using mask::Count;

namespace {

// Bit m set: peer m holds `placed` among several candidates. This scan ran for every
// placement and cost a third of all solving time one peer at a time; sixteen peers at once it
// costs a fraction of that. A peer list has room for 48 entries, each a valid cell index (0
// or a peer of an earlier geometry past `end`), so reading past `end` is safe; those bits are
// dropped.
uint64_t PeersToSweep(const Sudoku::Mask* cand, const int16_t* peers, int end,
                      Sudoku::Mask placed) {
    const uint64_t wanted = end >= 64 ? ~uint64_t{0} : (uint64_t{1} << end) - 1;
#if defined(__SSE2__)
    const __m128i symbol = _mm_set1_epi16(static_cast<short>(placed));
    const __m128i zero = _mm_setzero_si128();
    const __m128i allOnes = _mm_set1_epi16(-1);
    // Lanes where the peer does not qualify: lacks the symbol, or has at most one candidate.
    // A lane left empty reads as a miss.
    auto misses = [&](__m128i c) {
        const __m128i lacks = _mm_cmpeq_epi16(_mm_and_si128(c, symbol), zero);
        const __m128i fewer = _mm_cmpeq_epi16(_mm_and_si128(c, _mm_add_epi16(c, allOnes)), zero);
        return _mm_or_si128(lacks, fewer);
    };
    auto gather8 = [&](const int16_t* p) {
        return _mm_setr_epi16(static_cast<short>(cand[p[0]]), static_cast<short>(cand[p[1]]),
                              static_cast<short>(cand[p[2]]), static_cast<short>(cand[p[3]]),
                              static_cast<short>(cand[p[4]]), static_cast<short>(cand[p[5]]),
                              static_cast<short>(cand[p[6]]), static_cast<short>(cand[p[7]]));
    };
    uint64_t missed = 0;
    int m = 0;
    for (; end - m > 8; m += 16) {
        const __m128i bytes =
            _mm_packs_epi16(misses(gather8(peers + m)), misses(gather8(peers + m + 8)));
        missed |= static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(bytes))) << m;
    }
    // The last few peers (four of a 9x9 list, eight of a 16x16 one) are read alone: a whole
    // sixteen there was a third of the reads of every placement for nothing.
    if (m < end) {
        const __m128i c = end - m > 4
                              ? gather8(peers + m)
                              : _mm_setr_epi16(static_cast<short>(cand[peers[m]]),
                                               static_cast<short>(cand[peers[m + 1]]),
                                               static_cast<short>(cand[peers[m + 2]]),
                                               static_cast<short>(cand[peers[m + 3]]), 0, 0, 0, 0);
        const __m128i bytes = _mm_packs_epi16(misses(c), allOnes);
        missed |= static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(bytes))) << m;
    }
    return ~missed & wanted;
#else
    uint64_t hits = 0;
    for (int m = 0; m < end; ++m) {
        const unsigned c = cand[peers[m]];
        hits |= static_cast<uint64_t>(((c & placed) != 0) & ((c & (c - 1)) != 0)) << m;
    }
    return hits & wanted;
#endif
}

} // namespace

void Sudoku::SeedGivens() {
    currentMethod_ = Technique::Placement;
    for (int i = 1; i <= cellCount_; ++i) {
        if (cellValueLength_[i] != 1 || !mask::HasSeveral(cand_[i])) continue;
        const Mask given = SymbolMask(cellValue_[i]);
        cand_[i] = given;
        if (given != 0) {
            PlaceValue(i);
            continue;
        }
        // A given outside the symbol set matches no candidate, so its sweeps remove nothing;
        // only the trail mark and the placement record remain. The cell stays undecidable.
        NotePlacement();
        RecordStep(Technique::Placement, Tag::None, i, 0);
    }
}

void Sudoku::RemoveCandidate(int target, int source) {
    const Mask s = cand_[source];
    Mask t = cand_[target];
    Mask removed;
    if (mask::IsSingle(s)) {
        if (!(t & s)) return;
        removed = s;
    } else if (s == 0) {
        // The empty string is found at the very start of any non-empty string.
        if (t == 0) return;
        removed = static_cast<Mask>(t & (~t + 1));
    } else {
        // A whole string of several symbols is found only where it stands contiguously in the
        // target (both in symbol order); then only its first character is removed.
        const int low = std::countr_zero(static_cast<unsigned>(s));
        const int high = 31 - std::countl_zero(static_cast<unsigned>(s));
        const Mask span = static_cast<Mask>(((1u << (high + 1)) - 1) & ~((1u << low) - 1));
        if ((t & span) != s) return;
        removed = static_cast<Mask>(1u << low);
    }
    t = static_cast<Mask>(t & ~removed);
    cand_[target] = t;
    if (mask::IsSingle(t)) PushSingle(target);
}

void Sudoku::PlaceValue(int cell) {
    NotePlacement();
    RecordStep(Technique::Placement, Tag::None, cell, 0);
    if (hintFound_) return;

    const Mask placed = cand_[cell];
    const int n = gridSize_;
    // The block, row and column sweeps remove the placed symbol from their undecided cells; a
    // cell left with one candidate is recorded and waits on the shared stack until all three
    // sweeps are done.
    auto sweep = [&](const int16_t* cells, Tag tag) {
        // A source of other than one symbol: a whole-string search, see RemoveCandidate.
        for (int m = 0; m < n; ++m) {
            const int t = cells[m];
            if (!mask::HasSeveral(cand_[t])) continue;
            RemoveCandidate(t, cell);
            if (mask::IsSingle(cand_[t])) {
                RecordStep(Technique::Placement, tag, t, 0);
                if (hintFound_) return false;
            }
        }
        return true;
    };
    if (!mask::IsSingle(placed)) {
        if (!sweep(unitCells_[1][BlockOf(cell)].data(), Tag::Block)) return;
        if (!sweep(unitCells_[0][RowOf(cell)].data(), Tag::Row)) return;
        if (!sweep(columnCells_[ColumnOf(cell)].data(), Tag::Column)) return;
    } else {
        // The usual case, one symbol placed: a cell of the row or column that lies in the
        // block has already lost the symbol in the block sweep, so the peer list visits
        // every neighbour once, in the same order as the three sweeps.
        const int16_t* peers = peers_[cell].data();
        const int blockEnd = n, rowEnd = n + (n - blockSize_), end = rowEnd + (n - blockSize_);
        // First mark, without branches, the peers that hold the symbol among several
        // candidates; removing it from one peer changes no other, so the marks stay exact.
        uint64_t hits = PeersToSweep(cand_.data(), peers, end, placed);
        for (; hits; hits &= hits - 1) {
            const int m = std::countr_zero(hits);
            const int t = peers[m];
            const Mask c = static_cast<Mask>(cand_[t] & ~placed);
            cand_[t] = c;
            if (mask::HasSeveral(c)) continue;
            // From two candidates to one.
            PushSingle(t);
            RecordStep(Technique::Placement,
                       m < blockEnd ? Tag::Block
                       : m < rowEnd ? Tag::Row
                                    : Tag::Column,
                       t, 0);
            if (hintFound_) return;
        }
    }

    while (pending_[0] > 0) {
        const int t = pending_[pending_[0]];
        --pending_[0];
        PlaceValue(t);
    }
}

} // namespace sv
