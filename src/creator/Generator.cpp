#include <cmath>
#include <vector>

#include "creator/Creator.h"
#include "creator/Grading.h"
#include "creator/SeedSolutions.h"
#include "host/WindowSeam.h"
#include "language/UiText.h"
#include "solver/SolutionCounter.h"
#include "solver/Sudoku.h"

namespace sv {
namespace {

// What a removal that leaves more than one solution counts as: above every target level, so
// every pass puts the clue back. A puzzle with two solutions strands a player who reasons it
// through between two equal choices, whatever the logic solver makes of it.
constexpr int kNotUnique = 7;

} // namespace

std::string Creator::GeneratePuzzle(int level) {
    ++GenerateCount;
    seam_.ShowStatus(UiString(Text::CreatingPuzzle));
    const int blockSize = model_.BlockSize;
    const int cells = model_.CellCount();

    // Rounding halves to even draws index 0 half as often as each of the others.
    int index = 10;
    while (index == 10) index = static_cast<int>(std::nearbyint(random_.Next() * 10));
    const auto& seeds = blockSize == 4 ? kSeedSolutions16 : kSeedSolutions9;
    const std::string seed(seeds[index]);

    // The puzzle before each removal has exactly one solution, the seed (a removal that breaks
    // that is always put back), which is what CheckRemoval needs to know.
    auto check = [&](const std::string& puzzle, int position) {
        return CheckRemoval(puzzle, blockSize, position - 1, seed[position - 1]);
    };
    auto gradeRemoval = [&](const std::string& puzzle, int position) {
        if (check(puzzle, position) == RemovalCheck::SeveralSolutions) return kNotUnique;
        return GradePuzzle(puzzle, GradingMode::OneTrial);
    };
    // While loosening and thinning, only whether a removal keeps the grade at 0 matters. A
    // grade is 0 exactly when the solver's placements alone finish the grid (a trail of "1";
    // any other technique, or no solution, weighs far more), that is when naked singles fill
    // it. That is a fraction of a solve, so it answers instead of one, except on 16x16 where a
    // filled grid can still grade 1 (its placements can reach 200 points). The grading is
    // still counted and its message pump and random draws still made, and a removal that
    // breaks uniqueness is still not graded at all, so the generator draws the same numbers
    // and makes the same puzzles.
    auto keepsLevelZero = [&](const std::string& puzzle, int position) {
        const RemovalCheck outcome = check(puzzle, position);
        if (outcome == RemovalCheck::SeveralSolutions) return false;
        const bool filled = outcome == RemovalCheck::FilledByNakedSingles;
        if (filled && blockSize == 4) return GradePuzzle(puzzle, GradingMode::OneTrial) == 0;
        ++GradingCount;
        seam_.PumpMessages();
        DrawScrambleMoves(blockSize, random_);
        return filled;
    };

    std::vector<int> clues;
    clues.reserve(cells);
    for (;;) {
        std::string p = seed;

        // Loosen: remove random clues while the puzzle stays at level 0; keep the state just
        // before the removal that first lifted it.
        for (;;) {
            const int o = DrawPosition(random_, cells);
            const char c = p[o - 1];
            if (c == '0') continue;
            p[o - 1] = '0';
            const bool lifted = !keepsLevelZero(p, o);
            if (lifted) {
                p[o - 1] = c;
                break;
            }
        }

        clues.clear();
        for (int i = 1; i <= cells; ++i)
            if (p[i - 1] != '0') clues.push_back(i);
        int k = static_cast<int>(clues.size()) - 1;
        // Entry 0 stays where it is: the lowest clue position is always tried first.
        for (int draw = 0; draw < k; ++draw) {
            const int a = DrawPosition(random_, k);
            const int b = DrawPosition(random_, k);
            std::swap(clues[a], clues[b]);
        }

        // Thin at level 0: a removal that keeps the grade at 0 stays with probability one half.
        int m = 0;
        while (m <= k) {
            const int t = clues[m];
            const char c = p[t - 1];
            p[t - 1] = '0';
            if (!keepsLevelZero(p, t) || random_.Next() > 0.5) {
                p[t - 1] = c;
                ++m;
            } else {
                clues[m] = clues[k];
                --k;
            }
        }
        if (level <= 0) {
            seam_.HideStatus();
            return p;
        }

        // Climb to the target.
        int t = 0;
        while (t <= k) {
            const int u = clues[t];
            const char c = p[u - 1];
            p[u - 1] = '0';
            const int g = gradeRemoval(p, u);
            if (g == level) {
                seam_.HideStatus();
                return p;
            }
            if (g > level || random_.Next() > 0.5) {
                p[u - 1] = c;
                ++t;
            } else {
                clues[t] = clues[k];
                --k;
            }
        }
        // The list is used up below the target: a new attempt from the same seed.
    }
}

} // namespace sv
