/*
 * Turns a puzzle into a difficulty level by solving scrambled copies of it and weighting the
 * techniques the solver used. Each trial rearranges rows, columns, bands and stacks through a
 * fixed order of random draws, loads the result into the model and solves it with guessing
 * switched off. Effort and a position-weighted pattern sum are averaged with half-even rounding
 * and multiplied, and the product divided by 100 is the score that LevelFromScore maps to a level.
 * DrawScrambleMoves spends the same draws without building a grid.
 */
#include "creator/Grading.h"

#include <array>
#include <utility>

#include "creator/Creator.h"
#include "creator/LevelTables.h"
#include "host/WindowSeam.h"
#include "language/UiText.h"
#include "solver/Sudoku.h"
#include "solver/Technique.h"

namespace sv {
namespace {

constexpr int kScrambleMoves = 40;

// The integer part of rand * b, capped at b - 1.
int DrawBelow(RandomSource& random, int b) {
    const int value = static_cast<int>(random.Next() * b);
    // The cap keeps the result at most b - 1 even when Next() * b reaches b.
    return value > b - 1 ? b - 1 : value;
}

} // namespace

int TechniqueWeight(char trailCharacter) {
    switch (TechniqueOfTrailCharacter(trailCharacter)) {
    case Technique::Placement:
        return 1;
    case Technique::HiddenSingles:
        return 30;
    case Technique::LinesToBlocks:
    case Technique::BlocksToLines:
    case Technique::Squares:
    case Technique::NakedPairs:
        return 100;
    case Technique::HiddenSubsets:
        return 80;
    case Technique::TrialForcing:
        return 600;
    default:
        return 0;
    }
}

int64_t RoundHalfEven(int64_t num, int64_t den) {
    int64_t quotient = num / den;
    int64_t remainder = num % den;
    if (remainder < 0) { // floor division, so the remainder is in [0, den)
        --quotient;
        remainder += den;
    }
    // Example: 25 / 10 gives quotient 2 and remainder 5, an exact half, and 2 is even, so 2; 35 /
    // 10 gives 4; -25 / 10 is first -2 rem -5, adjusted to -3 rem 5, then rounded to -2.
    const int64_t twice = 2 * remainder;
    if (twice > den || (twice == den && quotient % 2 != 0)) ++quotient;
    return quotient;
}

namespace {

// Which row and column of the grid each row and column of a scrambled grid comes from.
struct ScrambleOrder {
    std::array<int, 16> rowFrom{}, columnFrom{};
};

ScrambleOrder DrawScrambleOrder(int b, RandomSource& random) {
    // A move swaps two entries; the characters move once, at the end.
    ScrambleOrder order;
    // Start from the identity: every one of the b * b rows and columns comes from itself.
    for (int i = 0; i < b * b; ++i) order.rowFrom[i] = order.columnFrom[i] = i;
    for (int move = 0; move < kScrambleMoves; ++move) {
        // The order of the draws is fixed so a seeded run reproduces the same grids.
        const bool coin1 = random.Next() > 0.5;
        const bool coin2 = random.Next() > 0.5;
        const int j = DrawBelow(random, b);
        int k = DrawBelow(random, b);
        while (k == j) k = DrawBelow(random, b);
        // The band or stack index is drawn only for a swap inside one, so a move takes four or
        // five draws depending on coin1.
        const int l = coin1 ? 0 : DrawBelow(random, b);
        auto& from = coin2 ? order.rowFrom : order.columnFrom;
        if (!coin1) {
            // Entries l * b + j and l * b + k are rows (or columns) j and k of band (or stack) l.
            std::swap(from[l * b + j], from[l * b + k]); // two rows of a band, columns of a stack
        } else {
            for (int x = 0; x < b; ++x)
                std::swap(from[j * b + x], from[k * b + x]); // bands, stacks
        }
    }
    return order;
}

} // namespace

void ScrambleGridInto(std::string_view grid, int blockSize, RandomSource& random,
                      std::string& scrambled) {
    const int b = blockSize;
    const int n = b * b;
    scrambled.assign(grid);
    // A grid of the wrong length or block size comes back unchanged, and no random draws are made.
    if (b < 2 || b > 4 || static_cast<int>(grid.size()) != n * n) return;
    const ScrambleOrder order = DrawScrambleOrder(b, random);
    // Cell (r, c) of the result is cell (rowFrom[r], columnFrom[c]) of the input; with rowFrom[0]
    // == 2, row 0 becomes the old row 2.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            scrambled[r * n + c] = grid[order.rowFrom[r] * n + order.columnFrom[c]];
}

void DrawScrambleMoves(int blockSize, RandomSource& random) {
    if (blockSize >= 2 && blockSize <= 4) DrawScrambleOrder(blockSize, random);
}

std::string ScrambleGrid(std::string grid, int blockSize, RandomSource& random) {
    std::string scrambled;
    ScrambleGridInto(grid, blockSize, random, scrambled);
    return scrambled;
}

std::string Creator::ScramblePuzzle(const std::string& puzzle) {
    return ScrambleGrid(puzzle, model_.BlockSize, random_);
}

GradeDetails Creator::GradePuzzleDetails(const std::string& puzzle, GradingMode mode) {
    ++GradingCount;
    const bool showStatus = mode == GradingMode::TenTrialsWithStatus;
    if (showStatus) seam_.ShowStatus(UiString(Text::CheckingLevel));
    seam_.PumpMessages();
    const bool savedGuessing = model_.AllowGuessing;
    // Grading solves without guessing; the caller's setting is restored once the trials end.
    model_.AllowGuessing = false;

    // OneTrial solves once; every other mode averages ten trials.
    const int trials = mode == GradingMode::OneTrial ? 1 : 10;
    // Wide sums: an unsolvable 16x16 grid adds large penalties and efforts in every trial.
    int64_t effortSum = 0;
    int64_t patternSum = 0;
    for (int trial = 0; trial < trials; ++trial) {
        ScrambleGridInto(puzzle, model_.BlockSize, random_, scrambled_);
        model_.FillFromGridString(scrambled_);
        // A trial the solver cannot finish adds 1000 effort and 100000 pattern points, on top of
        // its score and trail.
        if (!model_.Solve(true)) {
            effortSum += 1000;
            patternSum += 100000;
        }
        effortSum += model_.SolveScore();
        const std::string& trail = model_.MethodTrail();
        // Each trail character is weighted by its 1-based position, so later steps count more:
        // three placements give 1 + 2 + 3 = 6.
        for (size_t v = 1; v <= trail.size(); ++v)
            patternSum += static_cast<int64_t>(v) * TechniqueWeight(trail[v - 1]);
    }
    model_.AllowGuessing = savedGuessing;

    GradeDetails details;
    details.effort = RoundHalfEven(effortSum, trials);
    details.pattern = RoundHalfEven(patternSum, trials);
    // Example: effort 20 and pattern 300 give 6000 / 100 = 60.0, which on 9x9 lies in [2, 200),
    // level 1.
    details.score = static_cast<double>(details.effort * details.pattern) / 100.0;
    details.level = LevelFromScore(details.score, model_.BlockSize);
    if (showStatus) seam_.HideStatus();
    return details;
}

int Creator::GradePuzzle(const std::string& puzzle, GradingMode mode) {
    return GradePuzzleDetails(puzzle, mode).level;
}

} // namespace sv
