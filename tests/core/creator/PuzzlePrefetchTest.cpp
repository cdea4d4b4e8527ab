// New puzzles made ahead on other threads: each the puzzle of its own stream whatever the
// threads and the order of the takes, and none beyond the job's grids.
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "creator/PuzzlePrefetch.h"

namespace sv {
namespace {

PuzzlePrefetch::Plan TwoLevels(int jobs) {
    PuzzlePrefetch::Plan plan;
    plan.jobs = jobs;
    plan.seed = 41;
    plan.grids[0] = 3;
    plan.grids[4] = 3;
    plan.certain[0] = true;
    return plan;
}

// Takes the levels in the given order, a grid started before each take.
std::vector<std::pair<int, std::string>> TakeInOrder(PuzzlePrefetch& prefetch,
                                                     const std::vector<int>& levels) {
    std::vector<std::pair<int, std::string>> taken;
    for (int level : levels) {
        prefetch.StartGrid(level);
        const std::optional<BulkPuzzle> made = prefetch.Take(level, {});
        EXPECT_TRUE(made.has_value());
        if (!made) break;
        EXPECT_EQ(made->puzzle.size(), 81u);
        EXPECT_GE(made->bookLevel, 0);
        taken.emplace_back(level, made->puzzle);
    }
    return taken;
}

std::vector<std::string> OfLevel(const std::vector<std::pair<int, std::string>>& taken, int level) {
    std::vector<std::string> puzzles;
    for (const auto& [l, puzzle] : taken)
        if (l == level) puzzles.push_back(puzzle);
    return puzzles;
}

TEST(PuzzlePrefetch, EachLevelGetsTheSamePuzzlesWhateverTheThreadsAndTheOrder) {
    PuzzlePrefetch one(TwoLevels(1));
    const auto byOne = TakeInOrder(one, {0, 0, 4, 0, 4, 4});
    PuzzlePrefetch two(TwoLevels(2));
    const auto byTwo = TakeInOrder(two, {4, 4, 0, 4, 0, 0});
    for (int level : {0, 4}) {
        const std::vector<std::string> a = OfLevel(byOne, level), b = OfLevel(byTwo, level);
        ASSERT_EQ(a.size(), 3u);
        EXPECT_EQ(a, b) << "level " << level;
        EXPECT_NE(a[0], a[1]);
        EXPECT_NE(a[1], a[2]);
    }
    EXPECT_NE(OfLevel(byOne, 0)[0], OfLevel(byOne, 4)[0]);
}

TEST(PuzzlePrefetch, NothingBeyondTheJobsGrids) {
    PuzzlePrefetch prefetch(TwoLevels(2));
    TakeInOrder(prefetch, {0, 0, 0});
    EXPECT_FALSE(prefetch.Take(0, {}).has_value());
    EXPECT_FALSE(prefetch.Take(1, {}).has_value()); // a level the job has no grid of
    EXPECT_FALSE(prefetch.Take(kLevelCount, {}).has_value());
    // Dropped with level 4 never asked for and nothing waiting: the threads end.
}

} // namespace
} // namespace sv
