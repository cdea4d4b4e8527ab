// Technique 8: try every candidate of one undecided cell; a cell that ends up with the same
// single symbol in every trial is forced to it.
#include <bit>

#include "solver/ChainRecorder.h"
#include "solver/MaskOps.h"
#include "solver/Sudoku.h"
#include "solver/UnitLanes.h"

namespace sv {

using mask::Count;

bool Sudoku::TryForcingCell() {
    // The trials run on a grid of their own and leave this one, its score and its hint
    // untouched.
    trials_.Load(cand_.data());

    // A cell qualifies when it was open on entry and every trial leaves it with the same
    // string of at most one symbol. Instead of keeping every trial's grid, the cells still in
    // the running are kept with the first trial's value, in cell order, and each later trial
    // strikes out those it contradicts. Once none is left the cell being tried can force
    // nothing, and its remaining trials would change nothing observable.
    //
    // Most cells have a trial that decides nothing: a trial's propagation starts only where
    // the tried symbol leaves a peer with one candidate, i.e. at a peer holding exactly that
    // symbol and one other. Per unit, the symbols of its two-candidate cells seen once and
    // more than once tell, without running any trial, whether all of a cell's trials can
    // start; every trial starts from the entry grid, so they are counted once per call.
    Mask pairOnce[3][kMaxGridSize], pairTwice[3][kMaxGridSize];
    for (int u = 0; u < gridSize_; ++u) {
        const int16_t* units[3] = {unitCells_[0][u].data(), columnCells_[u].data(),
                                   unitCells_[1][u].data()};
        for (int kind = 0; kind < 3; ++kind) {
            Mask once = 0, twice = 0;
#if defined(__SSE2__)
            {
                // A unit at a time, as hidden singles counts its symbols, with the lanes that
                // are not pairs cleared.
                const lanes::Unit unit = lanes::LoadUnit(cand_.data(), units[kind], gridSize_);
                const __m128i allOnes = _mm_set1_epi16(-1), zero = _mm_setzero_si128();
                auto pairs = [&](__m128i m) {
                    const __m128i rest = _mm_and_si128(m, _mm_add_epi16(m, allOnes));
                    const __m128i last = _mm_and_si128(rest, _mm_add_epi16(rest, allOnes));
                    const __m128i pair =
                        _mm_andnot_si128(_mm_cmpeq_epi16(rest, zero), _mm_cmpeq_epi16(last, zero));
                    return _mm_and_si128(m, pair);
                };
                lanes::SeenOnceAndTwice(pairs(unit.low), pairs(unit.high), once, twice);
            }
#else
            for (int k = 0; k < gridSize_; ++k) {
                const unsigned c = cand_[units[kind][k]];
                const Mask pair = static_cast<Mask>(c & (0u - mask::IsPair(c)));
                twice |= static_cast<Mask>(once & pair);
                once |= pair;
            }
#endif
            pairOnce[kind][u] = once;
            pairTwice[kind][u] = twice;
        }
    }
    // The symbols of `cell` whose trial decides at least one peer (a pair cell must not count
    // its own symbols).
    auto fruitfulSymbols = [&](int cell) {
        const Mask c = cand_[cell];
        const bool pair = mask::IsPair(c);
        const int units[3] = {RowOf(cell), ColumnOf(cell), BlockOf(cell)};
        Mask others = 0;
        for (int kind = 0; kind < 3; ++kind)
            others |= pairTwice[kind][units[kind]] | (pair ? 0 : pairOnce[kind][units[kind]]);
        return static_cast<Mask>(c & others);
    };

    int m = 1;
    for (;;) {
        int j = 1;
        int n = 0;
        int alive = 0;
        for (;;) {
            // Decided and emptied cells have nothing to try.
            while (!mask::HasSeveral(cand_[m]))
                if (++m > cellCount_) return false;
            n = Count(cand_[m]);
            // Every trial once began with a placement, whose trail mark is the only trace a
            // trial leaves (and only the call's first one can add to the trail).
            NotePlacement();
            if (j == 1 && fruitfulSymbols(m) != cand_[m]) {
                // One of its trials decides nothing, so no cell can agree across all of them
                // and this cell is done.
                alive = 0;
                ++m;
                break;
            }
            const Mask symbol = mask::Nth(cand_[m], j);
            if (j == 1) {
                // The cells this trial decides are exactly those open on entry and decided
                // after it (a propagation never empties a cell). The tried cell itself is not
                // among them: it takes another symbol in every later trial.
                trials_.Try(m, symbol);
                alive = trials_.Decided(m, forcingCells_.data(), forcingValues_.data());
            } else {
                trials_.TryWatching(m, symbol, forcingCells_.data(), alive);
                int kept = 0;
                for (int a = 0; a < alive; ++a)
                    if (trials_.Candidates(forcingCells_[a]) == forcingValues_[a]) {
                        forcingCells_[kept] = forcingCells_[a];
                        forcingValues_[kept] = forcingValues_[a];
                        ++kept;
                    }
                alive = kept;
            }
            trials_.Reset();
            if (j == n || alive == 0) {
                ++m;
                break;
            }
            ++j;
        }

        // The first qualifying cell decides, even when its string is empty (a contradiction
        // in every trial), in which case this cell forces nothing.
        if (alive == 0 || forcingValues_[0] == 0) {
            if (m > cellCount_) return false;
            continue;
        }
        const int forcedCell = forcingCells_[0];
        const Mask forced = forcingValues_[0];
        currentMethod_ = Technique::TrialForcing;
        NoteStep();
        // The cell just tried is the one before m.
        if (chainRecorder_) [[unlikely]]
            chainRecorder_->OnForcing(m - 1, forcedCell, forced);
        RecordStep(Technique::TrialForcing, Tag::None, forcedCell, forced);
        if (!hintFound_) {
            cand_[forcedCell] = forced;
            PlaceValue(forcedCell);
        }
        return true;
    }
}

} // namespace sv
