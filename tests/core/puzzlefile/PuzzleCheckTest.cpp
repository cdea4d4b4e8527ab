// The checks on a puzzle from outside, with the French text the player is told, and the
// verdicts ReadPuzzles gives the puzzles of hand-made files in other programs' layouts.
#include <gtest/gtest.h>

#include "language/UiText.h"
#include "puzzlefile/PuzzleCollection.h"
#include "PuzzleTexts.h"

namespace sv {
namespace {

using test::kGrid9;
using test::kOtherGrid9;

TEST(CheckPuzzle, TellsWhatIsWrong) {
    SetDefaultUiTexts();
    std::string clash = kGrid9;
    clash[0] = '6'; // the row already holds a 6
    // Row 1 leaves only 9 for its last cell, and column 9 holds a 9 further down: no symbol
    // repeats, yet nothing completes the grid.
    std::string none(81, '0');
    none.replace(0, 8, "12345678");
    none[4 * 9 + 8] = '9';
    std::string sixteenClash(256, '0');
    sixteenClash[0] = sixteenClash[17] = 'G'; // one block
    const struct {
        std::string grid;
        int blockSize;
        PuzzleCheck check;
        const char* message;
    } cases[] = {
        {kGrid9, 3, PuzzleCheck::Sound, ""},
        {kOtherGrid9, 3, PuzzleCheck::Sound, ""},
        {clash, 3, PuzzleCheck::ClashingGivens,
         "Deux symboles égaux dans une même ligne, colonne ou bloc"},
        {none, 3, PuzzleCheck::NoSolution, "Cette grille n'a pas de solution"},
        {std::string(81, '0'), 3, PuzzleCheck::SeveralSolutions,
         "Cette grille a plusieurs solutions"},
        {std::string(256, '0'), 4, PuzzleCheck::SeveralSolutions,
         "Cette grille a plusieurs solutions"},
        {sixteenClash, 4, PuzzleCheck::ClashingGivens,
         "Deux symboles égaux dans une même ligne, colonne ou bloc"},
    };
    for (const auto& c : cases) {
        const PuzzleCheck check = CheckPuzzle(c.grid, c.blockSize);
        EXPECT_EQ(check, c.check) << c.grid;
        EXPECT_EQ(CheckMessage(check), c.message) << c.grid;
    }
}

// Files laid out as other programs describe their formats, written by hand for these tests.
TEST(ReadPuzzles, ReadsAndChecksOtherProgramsFiles) {
    SetDefaultUiTexts();
    const std::string dir = SV_PUZZLE_FIXTURES;
    const struct {
        const char* file;
        PuzzleLayout layout;
        std::vector<PuzzleCheck> checks;
    } cases[] = {
        {"collection.sdm",
         PuzzleLayout::Lines,
         {PuzzleCheck::Sound, PuzzleCheck::Sound, PuzzleCheck::SeveralSolutions}},
        {"framed.ss", PuzzleLayout::Rows, {PuzzleCheck::Sound}},
        {"sections.sdk", PuzzleLayout::Sections, {PuzzleCheck::Sound}},
        {"games.opensudoku",
         PuzzleLayout::Xml,
         {PuzzleCheck::Sound, PuzzleCheck::ClashingGivens, PuzzleCheck::NoSolution}},
    };
    for (const auto& c : cases) {
        const PuzzleCollection read = ReadPuzzles(dir + "/" + c.file);
        ASSERT_TRUE(read.ok()) << c.file << " line " << read.line;
        EXPECT_EQ(read.layout, c.layout) << c.file;
        std::vector<PuzzleCheck> checks;
        for (const Puzzle& puzzle : read.puzzles) checks.push_back(puzzle.check);
        EXPECT_EQ(checks, c.checks) << c.file;
        EXPECT_EQ(read.puzzles.front().grid, kGrid9) << c.file;
    }
    EXPECT_EQ(ReadPuzzles(dir + "/missing.ss").error, PuzzleFileError::CannotRead);
    EXPECT_EQ(ReadPuzzles(dir).error, PuzzleFileError::CannotRead);
}

} // namespace
} // namespace sv
