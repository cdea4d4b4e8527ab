// Every format written reads back as the same puzzles: ".suf", one line per puzzle and framed
// rows, 9x9 and 16x16, single puzzles and collections; and the exact look of each.
#include <gtest/gtest.h>

#include "puzzlefile/PuzzleTextWriter.h"
#include "PuzzleTexts.h"

namespace sv {
namespace {

using test::Grid16;
using test::kGrid9;
using test::kOtherGrid9;

// The block size is 3 for 81 cells and 4 otherwise, and the check is left at its default.
Puzzle Make(const std::string& grid, std::optional<std::string> level = std::nullopt) {
    Puzzle puzzle;
    puzzle.blockSize = grid.size() == 81 ? 3 : 4;
    puzzle.grid = grid;
    puzzle.levelLine = std::move(level);
    return puzzle;
}

// Lines use '.' for empty cells. Frames are CR LF lines whose width is cells plus inner bars: 9+2
// gives 11 dashes, and 16+3 gives 19. Format names match case-sensitively, so "SS" gives no
// format.
TEST(PuzzleTextWriter, WritesEachLayout) {
    EXPECT_EQ(PuzzleLine(kGrid9),
              "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..");
    EXPECT_EQ(SimpleSudokuText(kGrid9, 3), "*-----------*\r\n"
                                           "|..3|.2.|6..|\r\n"
                                           "|9..|3.5|..1|\r\n"
                                           "|..1|8.6|4..|\r\n"
                                           "|---+---+---|\r\n"
                                           "|..8|1.2|9..|\r\n"
                                           "|7..|...|..8|\r\n"
                                           "|..6|7.8|2..|\r\n"
                                           "|---+---+---|\r\n"
                                           "|..2|6.9|5..|\r\n"
                                           "|8..|2.3|..9|\r\n"
                                           "|..5|.1.|3..|\r\n"
                                           "*-----------*\r\n");
    const std::string sixteen = SimpleSudokuText(Grid16(), 4);
    EXPECT_TRUE(sixteen.starts_with("*-------------------*\r\n|.23.|56.8|9.BC|.EF.|\r\n"))
        << sixteen;
    EXPECT_NE(sixteen.find("\r\n|----+----+----+----|\r\n"), std::string::npos);
    // ".suf" bytes use Windows-1252 for the level line when it fits.
    EXPECT_EQ(PuzzlesFileBytes(PuzzleSaveFormat::Suf, {Make(kGrid9, "Niveau : Très dur")}),
              kGrid9 + "\r\nNiveau : Tr\xE8s dur\r\n");
    EXPECT_EQ(PuzzlesFileBytes(PuzzleSaveFormat::Line, {Make(kGrid9), Make(kOtherGrid9)}),
              PuzzleLine(kGrid9) + "\r\n" + PuzzleLine(kOtherGrid9) + "\r\n");
    EXPECT_EQ(PuzzleSaveFormatNamed("ss"), PuzzleSaveFormat::SimpleSudoku);
    EXPECT_EQ(PuzzleSaveFormatNamed("txt"), PuzzleSaveFormat::Line);
    EXPECT_EQ(PuzzleSaveFormatNamed("suf"), PuzzleSaveFormat::Suf);
    // Unknown or wrongly cased names give nullopt.
    EXPECT_EQ(PuzzleSaveFormatNamed("SS"), std::nullopt);
}

// Each set written in line and framed layouts must come back from ParsePuzzles as the same grids
// and block sizes, in the same order and with no level line. ".suf" is checked on single puzzles
// only, read with the `.suf` flag.
TEST(PuzzleTextWriter, EveryFormatReadsBackIdentically) {
    // Empty and full rows, and grids of only empty cells, are where a rule of dashes and a row
    // could be taken for each other.
    const std::string empty9(81, '0');
    // A full 9x9 grid with no empty cell.
    const std::string full9 =
        "534678912672195348198342567859761423426853791713924856961537284287419635"
        "345286179";
    const std::string empty16(256, '0');
    const std::vector<std::vector<Puzzle>> sets = {
        {Make(kGrid9)},
        {Make(kGrid9), Make(kOtherGrid9), Make(empty9), Make(full9)},
        {Make(Grid16())},
        {Make(Grid16()), Make(empty16)},
    };
    for (const PuzzleSaveFormat format : {PuzzleSaveFormat::Line, PuzzleSaveFormat::SimpleSudoku}) {
        for (const std::vector<Puzzle>& puzzles : sets) {
            const std::string bytes = PuzzlesFileBytes(format, puzzles);
            const PuzzleCollection back = ParsePuzzles(bytes, false);
            ASSERT_TRUE(back.ok()) << bytes;
            ASSERT_EQ(back.puzzles.size(), puzzles.size()) << bytes;
            for (size_t i = 0; i < puzzles.size(); ++i) {
                EXPECT_EQ(back.puzzles[i].grid, puzzles[i].grid) << bytes;
                EXPECT_EQ(back.puzzles[i].blockSize, puzzles[i].blockSize);
                EXPECT_FALSE(back.puzzles[i].levelLine);
            }
        }
    }
    // Each grid with an accented, an empty and a Cyrillic level line, so both code pages and the
    // empty line are covered.
    for (const std::string& grid : {kGrid9, empty9, full9, Grid16(), empty16}) {
        for (const char* level : {"Niveau : Très très dur", "", "Уровень : 3"}) {
            const PuzzleCollection back =
                ParsePuzzles(PuzzlesFileBytes(PuzzleSaveFormat::Suf, {Make(grid, level)}), true);
            ASSERT_TRUE(back.ok());
            ASSERT_EQ(back.puzzles.size(), 1u);
            EXPECT_EQ(back.puzzles[0].grid, grid);
            EXPECT_EQ(back.puzzles[0].levelLine, level);
        }
    }
}

} // namespace
} // namespace sv
