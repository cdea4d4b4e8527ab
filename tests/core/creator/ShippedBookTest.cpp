// The book that ships with the program: every section stocked, every entry a real Sudoku.
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "creator/Encoding.h"
#include "creator/LevelTables.h"
#include "creator/ProfileFile.h"
#include "solver/SolutionCounter.h"
#include "solver/Symbols.h"
#include "support/TempDir.h"

namespace sv {
namespace {

// Book letters back to symbols in their own order; uniqueness does not depend on the labels.
std::string Decoded(std::string encoded) {
    // The table lists symbols 1 to 16 in order, so decoding keeps each letter's position and only
    // the labels could differ, which leaves the solution count unchanged.
    static const std::vector<int> identity = {1, 2,  3,  4,  5,  6,  7,  8,
                                              9, 10, 11, 12, 13, 14, 15, 16};
    return DecodePuzzle(std::move(encoded), identity, kAllSymbols);
}

TEST(ShippedBook, EverySectionHoldsThirtyUniquePuzzles) {
    // Read as raw bytes so the line-ending check below sees every CR and LF.
    const std::string content = test::ReadFile(SV_SHIPPED_BOOK);
    ASSERT_FALSE(content.empty());
    // Every line ends in CR LF.
    size_t lf = 0, crlf = 0;
    for (size_t i = 0; i < content.size(); ++i)
        if (content[i] == '\n') {
            ++lf;
            // Only LFs right after a CR are counted, so equal totals mean no bare LF anywhere:
            // "a\nb\r\n" gives lf 2 but crlf 1 and fails. The i > 0 test skips an LF at the very
            // start, which has nothing before it.
            if (i > 0 && content[i - 1] == '\r') ++crlf;
        }
    EXPECT_EQ(lf, crlf);
    // back() is defined here because the content was asserted non-empty; a missing final line end
    // fails.
    EXPECT_EQ(content.back(), '\n');

    auto lines = ReadTextLines(SV_SHIPPED_BOOK);
    ASSERT_TRUE(lines);
    std::map<std::string, std::set<std::string>> sections;
    std::string current;
    for (const auto& line : *lines) {
        if (line.starts_with("[")) {
            // Drops the brackets, so "[3Easy]" becomes "3Easy"; indexing the map creates the
            // section even if no entry follows.
            current = line.substr(1, line.size() - 2);
            sections[current];
            continue;
        }
        const auto equals = line.find('=');
        ASSERT_NE(equals, std::string::npos) << line;
        // Entries must be numbered from 1 in file order: the third entry of a section must read
        // "3=...".
        EXPECT_EQ(line.substr(0, equals), std::to_string(sections[current].size() + 1));
        EXPECT_TRUE(sections[current].insert(line.substr(equals + 1)).second) << "duplicate";
    }
    for (int blockSize : {3, 4}) {
        for (auto key : kLevelKeys) {
            const std::string name = std::to_string(blockSize) + std::string(key);
            ASSERT_TRUE(sections.count(name)) << name;
            EXPECT_GE(sections[name].size(), 30u) << name;
            for (const auto& entry : sections[name]) {
                // 3×3 blocks give an 81-cell grid, 4×4 blocks a 256-cell one.
                ASSERT_EQ(entry.size(), blockSize == 3 ? 81u : 256u) << name;
                EXPECT_EQ(CountSolutions(Decoded(entry), blockSize), 1) << name << " " << entry;
            }
        }
    }
    // Every header creates a map entry, so this total also counts empty or extra sections.
    EXPECT_EQ(sections.size(), 14u);
}

} // namespace
} // namespace sv
