// One option reader for every sv-cli command: values, the grid size, flags, and the message a
// bad option gets.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/Options.h"

namespace sv::cli {
namespace {

struct Parsed {
    bool ok = false;
    std::string error;
    int level = -1, blockSize = 3, count = 1;
    std::string book;
    bool stats = false;
};

// The options of `generate`.
Parsed Parse(std::vector<std::string> args) {
    Parsed p;
    std::ostringstream err;
    CommandContext context;
    context.args = std::move(args);
    context.err = &err;
    p.ok = Options("generate")
               .Number("--level", 0, 6, p.level)
               .Required()
               .GridSize(p.blockSize)
               .Number("--count", 1, 1000, p.count)
               .Text("--book", p.book)
               .Flag("--stats", p.stats)
               .Read(context);
    p.error = err.str();
    return p;
}

TEST(Options, ReadsEveryKindOfOption) {
    const Parsed p =
        Parse({"--size", "16", "--stats", "--book", "my book.par", "--count", "5", "--level", "2"});
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.level, 2);
    EXPECT_EQ(p.blockSize, 4);
    EXPECT_EQ(p.count, 5);
    EXPECT_EQ(p.book, "my book.par");
    EXPECT_TRUE(p.stats);
    EXPECT_EQ(p.error, "");

    const Parsed defaults = Parse({"--level", "0", "--level", "6"});
    ASSERT_TRUE(defaults.ok);
    EXPECT_EQ(defaults.level, 6); // the last one counts
    EXPECT_EQ(defaults.blockSize, 3);
    EXPECT_FALSE(defaults.stats);
}

TEST(Options, RefusesBadOptionsWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{}, "sv-cli generate: --level is required (a whole number from 0 to 6)\n"},
        {{"--level", "7"}, "sv-cli generate: --level takes a whole number from 0 to 6, not 7\n"},
        {{"--level", "2x"}, "sv-cli generate: --level takes a whole number from 0 to 6, not 2x\n"},
        {{"--level", ""}, "sv-cli generate: --level takes a whole number from 0 to 6, not \n"},
        {{"--level"}, "sv-cli generate: --level needs a whole number from 0 to 6\n"},
        {{"--level", "1", "--size", "12"}, "sv-cli generate: --size takes 9 or 16, not 12\n"},
        {{"--level", "1", "--book"}, "sv-cli generate: --book needs a text\n"},
        {{"--level", "1", "--fast"}, "sv-cli generate: unknown option --fast\n"},
        {{"1"}, "sv-cli generate: unknown option 1\n"},
        {{"--level", "\xE9"}, // quoted as UTF-8, whatever the argument's bytes
         "sv-cli generate: --level takes a whole number from 0 to 6, not \xEF\xBF\xBD\n"},
    };
    for (const auto& c : cases) {
        const Parsed p = Parse(c.args);
        EXPECT_FALSE(p.ok) << c.message;
        EXPECT_EQ(p.error, c.message);
    }
}

// A seed that is not a number in range must not be taken as some other seed: "-1" would wrap
// to the largest one, 26 digits would be clamped to it.
TEST(Options, SeedIsADecimalNumberInItsRange) {
    EXPECT_EQ(ParseSeed("0"), 0u);
    EXPECT_EQ(ParseSeed("18446744073709551615"), 18446744073709551615u);
    for (const char* bad :
         {"-1", "18446744073709551616", "12345678901234567890123456", "", " 5", "+5", "5x", "0x10"})
        EXPECT_EQ(ParseSeed(bad), std::nullopt) << bad;
}

} // namespace
} // namespace sv::cli
