// Technique 5: n symbols (2 to 4) that share exactly the same n cells of a unit own those cells.
#include <bit>

#include "solver/ChainRecorder.h"
#include "solver/MaskOps.h"
#include "solver/Sudoku.h"
#include "solver/UnitLanes.h"

namespace sv {

bool Sudoku::FindHiddenSubsets() {
    currentMethod_ = Technique::HiddenSubsets;
    bool result = false;
    const int n = gridSize_;
    for (int u = 0; u < n; ++u) HiddenSubsetsInUnit(columnCells_[u].data(), u, result);
    for (int u = 0; u < n; ++u) HiddenSubsetsInUnit(unitCells_[0][u].data(), n + u, result);
    for (int u = 0; u < n; ++u) HiddenSubsetsInUnit(unitCells_[1][u].data(), 2 * n + u, result);
    return result;
}

void Sudoku::HiddenSubsetsInUnit(const int16_t* cells, int slot, bool& result) {
    const int n = gridSize_;
    // Per symbol, the unit positions whose candidates hold it, decided cells included, and the
    // symbols found in exactly two, three and four cells: only those can join a subset. A
    // symbol's first cells in unit order are the lowest bits of its positions, so "same first
    // cell" is "same lowest bit" and "same first n cells" (with n cells in all) is "same mask".
    uint16_t where[kMaxGridSize] = {};
    unsigned exactly[5] = {};
#if defined(__SSE2__)
    Mask* const seen = subsetsFoundNothing_[slot].data();
    lanes::Unit unit;
    // Remembered only where the scan applied nothing, so the unit still holds `unit`.
    auto foundNothing = [&] {
        lanes::Store(seen, unit.low);
        lanes::Store(seen + 8, unit.high);
    };
    {
        // The unit's low bytes and high bytes, one byte per position. Bit 7 of every byte
        // gathered by movemask is one symbol's positions; doubling the bytes brings the next
        // lower symbol to bit 7.
        unit = lanes::LoadUnit(cand_.data(), cells, n);
        // The scan is a function of the unit's candidates alone: a unit as it stood when it
        // last gave nothing gives nothing again. Most passes of the solve loop, and the
        // guesses that start again from the same snapshot, meet most units unchanged.
        const __m128i same = _mm_and_si128(_mm_cmpeq_epi16(unit.low, lanes::Load(seen)),
                                           _mm_cmpeq_epi16(unit.high, lanes::Load(seen + 8)));
        if (_mm_movemask_epi8(same) == 0xFFFF) return;
        const __m128i lowBytes = _mm_set1_epi16(0x00FF);
        __m128i low =
            _mm_packus_epi16(_mm_and_si128(unit.low, lowBytes), _mm_and_si128(unit.high, lowBytes));
        __m128i high = _mm_packus_epi16(_mm_srli_epi16(unit.low, 8), _mm_srli_epi16(unit.high, 8));
        for (int s = 7; s >= 0; --s) {
            where[s] = static_cast<uint16_t>(_mm_movemask_epi8(low));
            where[s + 8] = static_cast<uint16_t>(_mm_movemask_epi8(high));
            low = _mm_add_epi8(low, low);
            high = _mm_add_epi8(high, high);
        }
        // Every symbol's count of positions at once, eight symbols to a vector.
        auto counts = [](const uint16_t* w) {
            __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w));
            v = _mm_sub_epi16(v, _mm_and_si128(_mm_srli_epi16(v, 1), _mm_set1_epi16(0x5555)));
            const __m128i pairs = _mm_set1_epi16(0x3333);
            v = _mm_add_epi16(_mm_and_si128(v, pairs), _mm_and_si128(_mm_srli_epi16(v, 2), pairs));
            v = _mm_and_si128(_mm_add_epi16(v, _mm_srli_epi16(v, 4)), _mm_set1_epi16(0x0F0F));
            return _mm_and_si128(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), _mm_set1_epi16(0x1F));
        };
        const __m128i lowCounts = counts(where), highCounts = counts(where + 8);
        for (int size = 2; size <= 4; ++size) {
            const __m128i k = _mm_set1_epi16(static_cast<short>(size));
            exactly[size] = static_cast<unsigned>(_mm_movemask_epi8(
                _mm_packs_epi16(_mm_cmpeq_epi16(lowCounts, k), _mm_cmpeq_epi16(highCounts, k))));
        }
    }
#else
    {
        // Bit-sliced counters: bit s of cB is bit B of symbol s's count.
        unsigned unit[kMaxGridSize];
        unsigned c0 = 0, c1 = 0, c2 = 0, c3 = 0, c4 = 0; // c4 saturates: sixteen or more
        for (int k = 0; k < n; ++k) {
            const unsigned m = unit[k] = cand_[cells[k]];
            const unsigned t0 = c0 & m, t1 = c1 & t0, t2 = c2 & t1;
            c0 ^= m;
            c1 ^= t0;
            c2 ^= t1;
            c4 |= c3 & t2;
            c3 ^= t2;
        }
        const unsigned few = ~c3 & ~c4;
        exactly[2] = few & ~c0 & c1 & ~c2;
        exactly[3] = few & c0 & c1 & ~c2;
        exactly[4] = few & ~c0 & ~c1 & c2;
        for (unsigned left = exactly[2] | exactly[3] | exactly[4]; left; left &= left - 1) {
            const int s = mask::Index(left);
            uint16_t w = 0;
            for (int k = 0; k < n; ++k) w |= static_cast<uint16_t>(((unit[k] >> s) & 1u) << k);
            where[s] = w;
        }
    }
#endif
    // A group of size n needs n symbols of count n, so a size with fewer is skipped.
    unsigned wanted = 0;
    for (int size = 2; size <= 4; ++size) {
        if (mask::Count(exactly[size]) < size) exactly[size] = 0;
        wanted |= exactly[size];
    }
    if (wanted == 0) {
#if defined(__SSE2__)
        foundNothing();
#endif
        return;
    }
    bool appliedAny = false;

    for (int size = 2; size <= 4; ++size) {
        int groupCount = 0;
        int first[kMaxGridSize];    // first symbol of each group, in opening order
        Mask members[kMaxGridSize]; // symbols of each group
        int sizes[kMaxGridSize];
        if (exactly[size] == 0) continue;
        for (unsigned left = exactly[size]; left; left &= left - 1) {
            const int s = mask::Index(left);
            const uint16_t lowest = static_cast<uint16_t>(where[s] & (~where[s] + 1));
            int g = 0;
            while (g < groupCount && (where[first[g]] & (~where[first[g]] + 1)) != lowest) ++g;
            if (g == groupCount) {
                first[g] = s;
                members[g] = 0;
                sizes[g] = 0;
                ++groupCount;
            }
            members[g] |= static_cast<Mask>(1u << s);
            ++sizes[g];
        }
        for (int g = 0; g < groupCount; ++g) {
            if (sizes[g] != size) continue;
            const uint16_t home = where[first[g]];
            bool skip = false;
            for (Mask m = members[g]; m; m &= static_cast<Mask>(m - 1))
                if (where[std::countr_zero(static_cast<unsigned>(m))] != home) skip = true;
            if (skip) continue;
            const Mask subset = members[g];
            bool applied = true;
            for (uint16_t h = home; h; h &= static_cast<uint16_t>(h - 1))
                if (cand_[cells[std::countr_zero(static_cast<unsigned>(h))]] != subset)
                    applied = false;
            if (applied) continue;
            if (chainRecorder_) [[unlikely]]
                chainRecorder_->OnHiddenSubset(cells, home, subset);
            RecordStep(Technique::HiddenSubsets, Tag::None, 1, 0);
            result = true;
            appliedAny = true;
            for (uint16_t h = home; h; h &= static_cast<uint16_t>(h - 1))
                cand_[cells[std::countr_zero(static_cast<unsigned>(h))]] = subset;
            NoteStep();
        }
    }
#if defined(__SSE2__)
    if (!appliedAny) foundNothing();
#else
    (void)slot;
    (void)appliedAny;
#endif
}

} // namespace sv
