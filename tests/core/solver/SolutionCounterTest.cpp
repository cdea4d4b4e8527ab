// The exact counter the generator trusts for uniqueness.
#include <gtest/gtest.h>

#include "creator/Random.h"
#include "creator/SeedSolutions.h"
#include "solver/SolutionCounter.h"

namespace sv {
namespace {

// A 17-clue puzzle from Gordon Royle's list of minimal puzzles (via the MIT-licensed
// norvig/pytudes collection, ipynb/sudokus_17.txt).
const std::string k17Clue =
    "000000012003600000000007000410020000000500300700000600280000040000300500000000000";

// Empties a unique rectangle: two rows of one band and two columns of different stacks whose
// four cells hold a b / b a. The rest of the grid then fixes everything but those four, which
// can be swapped: exactly two solutions.
std::string WithDeadlyRectangle(std::string grid, int blockSize) {
    const int n = blockSize * blockSize;
    for (int r1 = 0; r1 < n; ++r1)
        for (int r2 = r1 + 1; r2 < n && r2 / blockSize == r1 / blockSize; ++r2)
            for (int c1 = 0; c1 < n; ++c1)
                for (int c2 = c1 + 1; c2 < n; ++c2) {
                    if (c1 / blockSize == c2 / blockSize) continue;
                    char& a = grid[r1 * n + c1];
                    char& b = grid[r1 * n + c2];
                    char& c = grid[r2 * n + c1];
                    char& d = grid[r2 * n + c2];
                    if (a == d && b == c) {
                        a = b = c = d = '0';
                        return grid;
                    }
                }
    return grid;
}

TEST(SolutionCounter, CountsUpToTheLimit) {
    const std::string full9(kSeedSolutions9[3]);
    const std::string full16(kSeedSolutions16[5]);
    std::string clash = full9;
    clash[1] = clash[0];
    clash[2] = '0';
    // Givens that clash nowhere, yet leave a cell no symbol: cell 0 lacks only 9, which its
    // column holds; and cells 0 and 1 both forced to 1, since their columns hold 2.
    std::string noSymbolLeft(81, '0');
    noSymbolLeft.replace(1, 8, "12345678");
    noSymbolLeft[5 * 9] = '9';
    std::string forcedAlike(81, '0');
    forcedAlike.replace(2, 7, "3456789");
    forcedAlike[3 * 9] = '2';
    forcedAlike[6 * 9 + 1] = '2';
    struct Case {
        const char* name;
        std::string grid;
        int blockSize;
        int expected;
    };
    const Case cases[] = {
        {"full 9x9", full9, 3, 1},
        {"full 16x16", full16, 4, 1},
        {"17 clues", k17Clue, 3, 1},
        {"15 of 17 clues", "000000000" + k17Clue.substr(9), 3, 2},
        {"empty 9x9", std::string(81, '0'), 3, 2},
        {"empty 16x16", std::string(256, '0'), 4, 2},
        {"9x9 rectangle", WithDeadlyRectangle(full9, 3), 3, 2},
        {"16x16 rectangle", WithDeadlyRectangle(full16, 4), 4, 2},
        {"clashing givens", clash, 3, 0},
        {"a cell with no symbol left", noSymbolLeft, 3, 0},
        {"two cells forced alike", forcedAlike, 3, 0},
        {"not a symbol", "A" + full9.substr(1), 3, 0},
        {"wrong length", full9.substr(1), 3, 0},
        {"wrong block size", full9, 2, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountSolutions(c.grid, c.blockSize), c.expected) << c.name;
    EXPECT_EQ(CountSolutions(std::string(81, '0'), 3, 5), 5);
}

// The generator's question after each removal from a puzzle whose one solution is the seed:
// on every step of random removals, on both block sizes, the answer agrees with the full count,
// and "filled by naked singles" with a plain fill that places lone candidates until stuck.
bool FillsWithLoneCandidates(std::string grid, int blockSize) {
    const int n = blockSize * blockSize;
    const std::string symbols = std::string("123456789ABCDEFG").substr(0, n);
    for (bool placed = true; placed;) {
        placed = false;
        for (int cell = 0; cell < n * n; ++cell) {
            if (grid[cell] != '0') continue;
            const int r = cell / n, c = cell % n;
            const int br = r / blockSize * blockSize, bc = c / blockSize * blockSize;
            std::string left;
            for (char s : symbols) {
                bool seen = false;
                for (int k = 0; k < n && !seen; ++k)
                    seen = grid[r * n + k] == s || grid[k * n + c] == s ||
                           grid[(br + k / blockSize) * n + bc + k % blockSize] == s;
                if (!seen) left += s;
            }
            if (left.size() == 1) {
                grid[cell] = left[0];
                placed = true;
            }
        }
    }
    return grid.find('0') == std::string::npos;
}

TEST(SolutionCounter, RemovalChecksAgreeWithTheFullCount) {
    SeededRandom random(5);
    for (int blockSize : {3, 4}) {
        const auto& seeds = blockSize == 3 ? kSeedSolutions9 : kSeedSolutions16;
        for (int s = 0; s < 3; ++s) {
            const std::string solution(seeds[s]);
            std::string puzzle = solution;
            int seen[4] = {};
            for (int step = 0; step < 200; ++step) {
                const int cell = DrawPosition(random, static_cast<int>(puzzle.size())) - 1;
                if (puzzle[cell] == '0') continue;
                puzzle[cell] = '0';
                const RemovalCheck check = CheckRemoval(puzzle, blockSize, cell, solution[cell]);
                ++seen[static_cast<int>(check)];
                const bool several = CountSolutions(puzzle, blockSize) != 1;
                ASSERT_EQ(check == RemovalCheck::SeveralSolutions, several) << puzzle;
                ASSERT_EQ(check == RemovalCheck::FilledByNakedSingles,
                          FillsWithLoneCandidates(puzzle, blockSize))
                    << puzzle;
                if (several) puzzle[cell] = solution[cell]; // as the generator puts it back
            }
            EXPECT_GT(seen[static_cast<int>(RemovalCheck::FilledByNakedSingles)], 10);
            EXPECT_GT(seen[static_cast<int>(RemovalCheck::Unique)], 0);
            EXPECT_GT(seen[static_cast<int>(RemovalCheck::SeveralSolutions)], 0);
        }
    }
    const std::string full(kSeedSolutions9[0]);
    EXPECT_EQ(CheckRemoval(full, 3, 0, full[0]), RemovalCheck::NoSolution) << "a given";
    EXPECT_EQ(CheckRemoval(full, 2, 0, full[0]), RemovalCheck::NoSolution);
}

} // namespace
} // namespace sv
