// Which level each page gets, in order and at random; and the number boxes' values brought to
// what the layout knows.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "creator/Random.h"
#include "printing/PageLevels.h"
#include "printing/PrintChoices.h"
#include "support/ScriptedRandom.h"

namespace sv {
namespace {

struct InOrderCase {
    const char* selection;
    int pages;
    std::string pageLevels;
};

TEST(PageLevels, InOrderEachLevelItsShare) {
    const InOrderCase cases[] = {
        {"025", 10, "0000222555"}, // q = 3, the first level takes 4
        {"02", 5, "00022"},        // 2.5 rounds to 2: the first takes 3
        {"0123456", 4, "123456"},  // q = 1, first = -2: level 0 gets nothing
        {"024", 1, "0"},           // q = 0, first = 1
        {"024", 2, "24"},          // q = 1, first = 0
        {"3", 7, "3333333"},       {"16", 500, std::string(250, '1') + std::string(250, '6')},
    };
    for (const InOrderCase& c : cases) {
        SeededRandom unused(1);
        EXPECT_EQ(BuildPageLevels(c.selection, c.pages, false, unused), c.pageLevels)
            << c.selection << " x " << c.pages;
    }
}

TEST(PageLevels, SharesCanComeOutZeroOrNegative) {
    EXPECT_EQ(PageShares("025", 10), (std::vector<int>{4, 3, 3}));
    EXPECT_EQ(PageShares("0123456", 4), (std::vector<int>{-2, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(PageShares("024", 2), (std::vector<int>{0, 1, 1}));
    EXPECT_TRUE(PageShares("", 3).empty());
}

TEST(PageLevels, AtRandomEachLevelGetsExactlyItsShare) {
    const std::pair<const char*, int> cases[] = {{"025", 10},      {"02", 5}, {"0123456", 7},
                                                 {"0123456", 500}, {"56", 1}, {"135", 2},
                                                 {"0246", 13}};
    for (const auto& [selection, pages] : cases) {
        const std::vector<int> shares = PageShares(selection, pages);
        const std::string sequential = [&] {
            SeededRandom unused(1);
            return BuildPageLevels(selection, pages, false, unused);
        }();
        bool someOrderDiffers = false;
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            SeededRandom random(seed);
            const std::string levels = BuildPageLevels(selection, pages, true, random);
            ASSERT_EQ(static_cast<int>(levels.size()), pages);
            for (size_t i = 0; i < shares.size(); ++i)
                EXPECT_EQ(std::count(levels.begin(), levels.end(), selection[i]), shares[i])
                    << selection << " x " << pages << " seed " << seed;
            std::string sorted = levels;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, sequential);
            someOrderDiffers |= levels != sequential;
        }
        if (pages > 2) {
            EXPECT_TRUE(someOrderDiffers) << selection << " x " << pages;
        }
    }
}

TEST(PageLevels, RandomDrawRoundsHalvesToEvenAndMovesOnFromSpentLevels) {
    // "0246" over 8 pages: two pages each. 0.375 * 4 + 1 = 2.5 rounds to 2 (level 2); 0.99
    // gives 4.96, rounded 5 and capped at 4 (level 6); 0.0 gives level 0. A spent level moves
    // on through 0..6, wrapping after 6, to the next level with pages left.
    test::ScriptedRandom random({0.375, 0.375, 0.375, 0.99, 0.0, 0.99, 0.0, 0.99});
    EXPECT_EQ(BuildPageLevels("0246", 8, true, random), "22460604");
    EXPECT_EQ(random.used(), 8u);
}

TEST(PageLevels, AtRandomANegativeShareIsNotSpent) {
    // All seven levels over 4 pages: level 0's share is -2, which is not 0, so a draw of
    // level 0 keeps it; in order it gets no page.
    test::ScriptedRandom random({0.0, 0.3, 0.0, 0.99});
    EXPECT_EQ(BuildPageLevels("0123456", 4, true, random), "0206");
}

TEST(PageLevels, PageLevelReadsTheDigitOfThePage) {
    EXPECT_EQ(PageLevel("0360", 2), 3);
    EXPECT_EQ(PageLevel("0360", 3), 6);
    EXPECT_EQ(PageLevel("0360", 5), 0); // past the end
    EXPECT_EQ(PageLevel("0x9", 2), 0);  // not a level
    EXPECT_EQ(PageLevel("0x9", 3), 0);
    EXPECT_EQ(PageLevel("", 1), 0);
}

TEST(PrintChoices, LeadingNumberReadsWhatStartsTheText) {
    const std::pair<const char*, double> cases[] = {
        {"12", 12}, {" 7 pages", 7}, {"2.5", 2.5}, {"-3", -3}, {"abc", 0},
        {"", 0},    {"4x", 4},       {".5", 0.5},  {"+8", 8},  {"1.2.3", 1.2},
    };
    for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(LeadingNumber(text), value) << text;
    EXPECT_TRUE(std::isinf(LeadingNumber(std::string(400, '9'))));
}

TEST(PrintChoices, PageCountBroughtIntoOneToFiveHundred) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<double, int> cases[] = {{0, 1},       {-5, 1},    {1, 1},   {37, 37},
                                            {500, 500},   {501, 500}, {2.5, 2}, {3.5, 4},
                                            {1e300, 500}, {inf, 500}, {-inf, 1}};
    for (const auto& [value, pages] : cases) EXPECT_EQ(PageCountFromValue(value), pages) << value;
}

TEST(PrintChoices, GridsPerPageBecomeTheNearestOfferedValueNotAbove) {
    struct Case {
        double value;
        int onNine;
        int onSixteen;
    };
    const Case cases[] = {{1, 1, 1}, {2, 2, 2},  {3, 2, 2},   {4, 4, 2},   {5, 4, 2},  {100, 4, 2},
                          {0, 1, 1}, {-2, 1, 1}, {2.5, 2, 2}, {3.5, 4, 2}, {1.4, 1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(PerPageFromValue(c.value, 3), c.onNine) << c.value;
        EXPECT_EQ(PerPageFromValue(c.value, 4), c.onSixteen) << c.value;
    }
    EXPECT_EQ(OfferedPerPage(3), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(OfferedPerPage(4), (std::vector<int>{1, 2}));
}

} // namespace
} // namespace sv
