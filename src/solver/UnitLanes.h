#pragma once
// A unit's candidate masks loaded into two vectors of eight 16-bit lanes, for the scans that
// look at every cell of every unit on each pass of the solve loop. One cell at a time those
// scans were a large share of the solve; a unit at a time they cost a few instructions per
// cell. Only where the target has SSE2 (every x86-64); elsewhere the callers keep their
// plain loops.
#if defined(__SSE2__)
#include <emmintrin.h>

#include <cstdint>

namespace sv::lanes {

// Lanes 0-7: positions 0-7 of the unit; lanes 8-15: positions 8-15. A 9x9 unit fills lane 8
// only, the others read zero, which every caller treats as a cell with nothing to offer.
struct Unit {
    __m128i low;
    __m128i high;
};

inline __m128i Gather8(const uint16_t* cand, const int16_t* cells) {
    return _mm_setr_epi16(static_cast<short>(cand[cells[0]]), static_cast<short>(cand[cells[1]]),
                          static_cast<short>(cand[cells[2]]), static_cast<short>(cand[cells[3]]),
                          static_cast<short>(cand[cells[4]]), static_cast<short>(cand[cells[5]]),
                          static_cast<short>(cand[cells[6]]), static_cast<short>(cand[cells[7]]));
}

// Grids are 9x9 or 16x16 (see Sudoku::SetupGeometry).
inline Unit LoadUnit(const uint16_t* cand, const int16_t* cells, int n) {
    return {Gather8(cand, cells),
            n > 9 ? Gather8(cand, cells + 8) : _mm_cvtsi32_si128(cand[cells[8]])};
}

// Sixteen masks, unaligned.
inline __m128i Load(const uint16_t* m) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(m));
}
inline void Store(uint16_t* m, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(m), v);
}

// Each lane's mask when it holds several candidates, else 0.
inline __m128i Undecided(__m128i m) {
    const __m128i rest = _mm_and_si128(m, _mm_add_epi16(m, _mm_set1_epi16(-1)));
    return _mm_andnot_si128(_mm_cmpeq_epi16(rest, _mm_setzero_si128()), m);
}

// The symbols seen in one lane or more (`once`) and in two lanes or more (`twice`) of a unit
// loaded as `low` and `high`. The lanes are halved until lane 0 holds the whole unit: a symbol
// is seen twice when either half saw it twice, or both halves once.
inline void SeenOnceAndTwice(__m128i low, __m128i high, uint16_t& once, uint16_t& twice) {
    __m128i o = _mm_or_si128(low, high), t = _mm_and_si128(low, high);
    auto fold = [&](__m128i upper, __m128i upperTwice) {
        t = _mm_or_si128(_mm_or_si128(t, upperTwice), _mm_and_si128(o, upper));
        o = _mm_or_si128(o, upper);
    };
    fold(_mm_srli_si128(o, 8), _mm_srli_si128(t, 8));
    fold(_mm_srli_si128(o, 4), _mm_srli_si128(t, 4));
    fold(_mm_srli_si128(o, 2), _mm_srli_si128(t, 2));
    once = static_cast<uint16_t>(_mm_cvtsi128_si32(o));
    twice = static_cast<uint16_t>(_mm_cvtsi128_si32(t));
}

} // namespace sv::lanes

#endif
