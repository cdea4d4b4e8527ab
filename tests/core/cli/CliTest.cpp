// sv-cli's commands on string streams: the exact output contract other tools parse.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>

#include "cli/Command.h"
#include "cli/PuzzleInput.h"
#include "creator/SeedSolutions.h"
#include "support/CommandRun.h"

namespace {

using sv::test::CommandRun;
using sv::test::RunCommand;

// Blank and whitespace-only lines print nothing, so five input lines give three output lines, and
// the one bad line makes the status 1 while the other puzzles are still answered.
TEST(CliSolve, PrintsOneObjectPerPuzzleAndFlagsBadLines) {
    std::string solution(sv::kSeedSolutions9[0]);
    std::string dotted = solution;
    // A known solution with its first cell blanked is a puzzle the solver must finish, so this
    // line has to start with "solved": true.
    dotted[0] = '.';
    const CommandRun run = RunCommand(sv::cli::RunSolve, {},
                                      dotted + "\n\n   \nabc\n" + std::string(81, '0') + "\r\n");
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(run.lines.size(), 3u);
    // rfind at position 0 only tests a prefix, because the object goes on with further candidates
    // and fields after these.
    EXPECT_EQ(run.lines[0].rfind("{\"solved\": true, \"score\": 38, \"trail\": \"1\", "
                                 "\"candidates\": [\"1\", \"4\", \"7\", ",
                                 0),
              0u)
        << run.lines[0];
    EXPECT_EQ(run.lines[1], "{\"error\": \"a puzzle line must have 81 or 256 characters, not 3\"}");
    // The all-zero grid, ended by CR LF, is still a puzzle line: it is answered with "solved":
    // false and is not flagged as an error.
    EXPECT_EQ(run.lines[2].rfind("{\"solved\": false, \"score\": 0, \"trail\": \"7\", ", 0), 0u);
}

// Standard input is split by the one rule every text file of the program follows: a lone CR
// ends a line as CR LF and LF do, also where a read block ends between the CR and its LF.
TEST(CliSolve, LinesEndAtCrLfLfAndALoneCr) {
    const std::string solution(sv::kSeedSolutions9[0]);
    // The last solution has no line ending at all and must still count, so four puzzles come back.
    const CommandRun run = RunCommand(
        sv::cli::RunSolve, {}, solution + "\r" + solution + "\r\n" + solution + "\n" + solution);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.lines.size(), 4u);
    // Sizes 1 and 2 split every CR LF pair; 82 ends the first block between the first line's CR
    // (at index 81) and its LF, 81 just before the CR, 83 just after the LF, and 4096 reads
    // everything in one block.
    for (size_t block : {1u, 2u, 81u, 82u, 83u, 4096u}) {
        // The endings here give two empty lines, one from the lone CR after the first CR LF and
        // one from the CR LF after a lone CR; neither may count as a puzzle or an error, leaving
        // two puzzles and "abc".
        std::istringstream in(solution + "\r\n\r" + solution + "\r\r\nabc\r");
        int puzzles = 0, errors = 0;
        sv::cli::ForEachPuzzle(
            in, [&](const sv::cli::PuzzleLine&) { ++puzzles; },
            [&](const std::string&) { ++errors; }, block);
        EXPECT_EQ(puzzles, 2) << block;
        EXPECT_EQ(errors, 1) << block;
    }
}

TEST(CliSolve, GuessingOptionAndUnknownOptions) {
    // The techniques alone do not finish this one; a guess does.
    const std::string hard =
        "000014000030000200070000000000900030601000000000000080200000104000050600000708000";
    // Returns false when the command printed nothing, so an empty output fails instead of indexing
    // past the end.
    const auto starts = [](const CommandRun& run, const std::string& prefix) {
        return !run.lines.empty() && run.lines[0].rfind(prefix, 0) == 0;
    };
    EXPECT_TRUE(starts(RunCommand(sv::cli::RunSolve, {}, hard), "{\"solved\": false"));
    EXPECT_TRUE(starts(RunCommand(sv::cli::RunSolve, {"--guessing"}, hard), "{\"solved\": true"));
    // An unknown option ends with status 2, kept apart from the status 1 that a bad puzzle line
    // gives.
    EXPECT_EQ(RunCommand(sv::cli::RunSolve, {"--fast"}, hard).status, 2);
}

TEST(CliHint, ReportsHintImpossibleFullAndConflict) {
    std::string board(sv::kSeedSolutions9[0]);
    // One emptied cell in a full solution leaves a board with exactly one cell for a hint to fill.
    board[22] = '0';
    // A wrong "1" at row 5, column 2 (no unit shows two of a symbol): the solver's next step
    // from there would put a 3 where its unit already has one.
    const std::string wrongEntry =
        "003020600900305001001806400008102900710000008006708200002609500800203009005010300";
    const CommandRun run =
        RunCommand(sv::cli::RunHint, {},
                   board + "\n" + std::string(81, '.') + "\n" +
                       std::string(sv::kSeedSolutions9[0]) + "\n" + wrongEntry + "\n");
    // "impossible", "full" and "conflict" are answers rather than errors, so the status stays 0
    // with all four lines answered.
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 4u);
    EXPECT_EQ(run.lines[3], "{\"hint\": \"\", \"text\": \"\", \"noHint\": \"conflict\"}");
    EXPECT_EQ(
        run.lines[0],
        "{\"hint\": \"0231\", \"text\": \"Ligne 3 Colonne 5 devrait être 1\", \"noHint\": null}");
    EXPECT_EQ(run.lines[1], "{\"hint\": \"\", \"text\": \"\", \"noHint\": \"impossible\"}");
    EXPECT_EQ(run.lines[2], "{\"hint\": \"\", \"text\": \"\", \"noHint\": \"full\"}");
}

// --explain adds the chain behind the hint: cells numbered like the hint's, houses from 1, the
// trial's branches for a forced cell, and no steps where there is no hint.
TEST(CliHint, ExplainAddsTheSteps) {
    const std::string lineToBlock =
        "100923000524017039090004271050348162030192000412765090260409010001236945040071026";
    const std::string forcing =
        "487312090003600271126090384735000162010200800000001009001076923300120450000053018";
    const CommandRun run =
        RunCommand(sv::cli::RunHint, {"--explain"},
                   lineToBlock + "\n" + forcing + "\n" + std::string(81, '0') + "\n");
    // The all-zero grid still gets an empty "steps" array, so every --explain line has the same
    // keys.
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_EQ(
        run.lines[0],
        "{\"hint\": \"0445\", \"text\": \"Ligne 5 Colonne 8 devrait être 5\", \"noHint\": null, "
        "\"steps\": [{\"technique\": 3, \"name\": \"Réduction ligne-bloc\", \"houses\": "
        "[{\"row\": 6}, {\"block\": 6}], \"pattern\": [52, 54], \"removes\": [[43, \"8\"], "
        "[44, \"8\"]], \"places\": null}, {\"technique\": 1, \"name\": \"Singleton nu\", "
        "\"houses\": [], \"pattern\": [44], \"removes\": [], \"places\": [44, \"5\"]}]}");
    EXPECT_EQ(
        run.lines[1],
        "{\"hint\": \"0394\", \"text\": \"By making certain assumptions in a field it seems "
        "that row 5 column 3 could only be 4\", \"noHint\": null, \"steps\": [{\"technique\": 8, "
        "\"name\": \"Forçage par essais\", \"houses\": [], \"pattern\": [10], \"removes\": [], "
        "\"places\": [39, \"4\"], \"branches\": [\"5\", \"9\"]}]}");
    EXPECT_EQ(run.lines[2],
              "{\"hint\": \"\", \"text\": \"\", \"noHint\": \"impossible\", \"steps\": []}");
}

// One line for the parser, with the block size it must report, or 0 where it must refuse the line.
struct LineCase {
    const char* name;
    std::string line;
    int blockSize; // 0: rejected
};

// Lets googletest print a failing case by its name instead of its bytes.
std::ostream& operator<<(std::ostream& os, const LineCase& c) {
    return os << c.name;
}

class PuzzleLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(PuzzleLineTest, AcceptsOnlyWholeGridsOfKnownSymbols) {
    const LineCase c = GetParam();
    const sv::cli::PuzzleLine parsed = sv::cli::ParsePuzzleLine(c.line);
    if (c.blockSize == 0) {
        EXPECT_FALSE(parsed.error.empty());
    } else {
        EXPECT_TRUE(parsed.error.empty()) << parsed.error;
        EXPECT_EQ(parsed.blockSize, c.blockSize);
        // An accepted line's cells must hold no '.', so a line of dots is accepted and its dots
        // are rewritten.
        EXPECT_EQ(parsed.cells.find('.'), std::string::npos);
    }
}

// The cases accept dots, a trailing CR and a 16x16 solution, and refuse a short line, a letter in
// a 9x9 grid, a lowercase letter in a 256-character line and a tab with text after the grid; each
// test is named after its case.
INSTANTIATE_TEST_SUITE_P(
    Lines, PuzzleLineTest,
    ::testing::Values(LineCase{"dots", std::string(81, '.'), 3},
                      LineCase{"crlf", std::string(81, '0') + "\r", 3},
                      LineCase{"sixteen", std::string(sv::kSeedSolutions16[1]), 4},
                      LineCase{"short", std::string(80, '0'), 0},
                      LineCase{"letterIn9x9", std::string(80, '0') + "A", 0},
                      LineCase{"lowercase16", std::string(255, '0') + "g", 0},
                      LineCase{"tabbedRating", std::string(81, '0') + "\t3.5", 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
