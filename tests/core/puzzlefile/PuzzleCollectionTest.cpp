// Every layout the reader knows, decided by content: for each, a table of inputs (well formed,
// with comments, with separators, damaged, of the wrong size, with mixed line ends, in UTF-8
// with and without a byte-order mark, in Windows-1252) with the grids read or the refusal, its
// reason and its line.
#include <gtest/gtest.h>
#include <vector>

#include "puzzlefile/PuzzleCollection.h"
#include "PuzzleTexts.h"

namespace sv {
namespace {

using test::Grid16;
using test::kGrid9;
using test::kOtherGrid9;
using test::Marked;
using test::Rows;
using E = PuzzleFileError;
using L = PuzzleLayout;

// The UTF-8 byte-order mark. Inputs that start with it must still have their layout judged by what
// follows.
const std::string kBom = "\xEF\xBB\xBF";

// One input with everything the reader should give for it. A refused input keeps `error` and
// `line`; a readable one leaves them at None and 0.
struct Case {
    const char* name;
    std::string bytes;
    PuzzleLayout layout;
    std::vector<std::string> grids; // empty: refused
    PuzzleFileError error = E::None;
    // Zero means the refusal is tied to no line of the input, as in "rules alone", "nothing", "no
    // puzzle section" and "no game".
    std::size_t line = 0;
};

// Reads each input as if its file name were not a ".suf" name (the `false` argument). The layout
// is compared even on refusal, because a refused input still reports the layout it was judged to
// be in.
void Expect(const Case& c) {
    const PuzzleCollection read = ParsePuzzles(c.bytes, false);
    EXPECT_EQ(read.layout, c.layout) << c.name;
    EXPECT_EQ(read.error, c.error) << c.name;
    EXPECT_EQ(read.line, c.line) << c.name;
    std::vector<std::string> grids;
    for (const Puzzle& puzzle : read.puzzles) {
        grids.push_back(puzzle.grid);
        // The block size is derived from the grid's length: 81 cells give 3 and 256 cells give 4.
        EXPECT_EQ(puzzle.blockSize, puzzle.grid.size() == 81 ? 3 : 4) << c.name;
        // ParsePuzzles sets no level line outside ".suf" reading and runs no check, so every
        // puzzle stays Unchecked. Verdicts come only from ReadPuzzles.
        EXPECT_FALSE(puzzle.levelLine) << c.name;
        EXPECT_EQ(puzzle.check, PuzzleCheck::Unchecked) << c.name;
    }
    EXPECT_EQ(grids, c.grids) << c.name;
}

// kGrid9 with `c` at cell `index`.
std::string With(std::string grid, size_t index, char c) {
    grid[index] = c;
    return grid;
}

TEST(ParsePuzzles, OnePuzzlePerLine) {
    // Built once, because one 16x16 grid serves several cases.
    const std::string g16 = Grid16();
    const Case cases[] = {
        {"dots", Marked(kGrid9) + "\r\n", L::Lines, {kGrid9}},
        {"zeros, no line end", kGrid9, L::Lines, {kGrid9}},
        {"stars", Marked(kGrid9, '*'), L::Lines, {kGrid9}},
        {"underscores", Marked(kGrid9, '_'), L::Lines, {kGrid9}},
        {"dashes", Marked(kGrid9, '-'), L::Lines, {kGrid9}},
        {"a collection with comments",
         "# Grilles du mois\r\n\r\n" + Marked(kGrid9) + " #1 dur\r\n" + kOtherGrid9 +
             "\t17 indices\r\n   \r\n" + Marked(kGrid9, '*') + ";x\r\n",
         L::Lines,
         {kGrid9, kOtherGrid9, kGrid9}},
        {"mixed line ends",
         Marked(kGrid9) + "\r" + kOtherGrid9 + "\n" + kGrid9 + "\r\n",
         L::Lines,
         {kGrid9, kOtherGrid9, kGrid9}},
        {"UTF-8 with a byte-order mark",
         kBom + "# Grilles très dures\n" + Marked(kGrid9),
         L::Lines,
         {kGrid9}},
        {"UTF-8 comment, no mark", "# Grilles très dures\n" + kGrid9, L::Lines, {kGrid9}},
        {"Windows-1252 comment",
         "# Grilles tr\xE8s dures\r\n" + kGrid9 + " \xE9t\xE9\r\n",
         L::Lines,
         {kGrid9}},
        {"16x16", Marked(g16) + "\n" + g16 + " # seize\n", L::Lines, {g16, g16}},
        {"damaged cell on line 3",
         kGrid9 + "\n\n" + With(kGrid9, 40, 'x') + "\n",
         L::Lines,
         {},
         E::NotASymbol,
         3},
        {"16x16 symbol in a 9x9 line", With(kGrid9, 0, 'A'), L::Lines, {}, E::NotASymbol, 1},
        {"80 cells", kGrid9.substr(1), L::Lines, {}, E::NotATextGrid, 1},
        {"82 cells", kGrid9 + "1", L::Lines, {}, E::NotATextGrid, 1},
        {"a comment running on from the cells", kGrid9 + "abc", L::Lines, {}, E::NotATextGrid, 1},
        {"a title that is no comment", kGrid9 + "\nTop 95\n", L::Lines, {}, E::NotATextGrid, 2},
        {"both sizes", kGrid9 + "\n" + g16 + "\n", L::Lines, {}, E::MixedGridSizes, 2},
    };
    // Each case is checked on its own, so one failure does not hide the others.
    for (const Case& c : cases) Expect(c);
}

// Nine or sixteen rows per grid. Bars, frames and rules of '-', '+' and '*' may surround the
// cells, and blank lines and comments may fall between grids.
TEST(ParsePuzzles, RowsWithOrWithoutSeparators) {
    const std::string g16 = Grid16();
    // A grid with an empty row, which "-" for empty cells draws like a rule.
    const std::string emptyRow = kGrid9.substr(0, 36) + std::string(9, '0') + kGrid9.substr(45);
    // A framed layout. The '*' corners, bars between blocks and "---+---+---" rules are all
    // skipped, and only the 81 cells are kept.
    const std::string simpleSudoku = "*-----------*\n"
                                     "|..3|.2.|6..|\n"
                                     "|9..|3.5|..1|\n"
                                     "|..1|8.6|4..|\n"
                                     "|---+---+---|\n"
                                     "|..8|1.2|9..|\n"
                                     "|7..|...|..8|\n"
                                     "|..6|7.8|2..|\n"
                                     "|---+---+---|\n"
                                     "|..2|6.9|5..|\n"
                                     "|8..|2.3|..9|\n"
                                     "|..5|.1.|3..|\n"
                                     "*-----------*\n";
    // Cells separated by blanks, with rules that cross at '+' and CR LF line ends.
    const std::string spaced = " . . 3 | . 2 . | 6 . .\r\n"
                               " 9 . . | 3 . 5 | . . 1\r\n"
                               " . . 1 | 8 . 6 | 4 . .\r\n"
                               "-------+-------+-------\r\n"
                               " . . 8 | 1 . 2 | 9 . .\r\n"
                               " 7 . . | . . . | . . 8\r\n"
                               " . . 6 | 7 . 8 | 2 . .\r\n"
                               "-------+-------+-------\r\n"
                               " . . 2 | 6 . 9 | 5 . .\r\n"
                               " 8 . . | 2 . 3 | . . 9\r\n"
                               " . . 5 | . 1 . | 3 . .\r\n";
    // Bars between blocks, a rule of dashes between bands, "-" for every empty cell.
    std::string dashes;
    // A rule goes before rows 3 and 6, so the emptied fifth row sits between two bands of the
    // grid.
    for (int row = 0; row < 9; ++row) {
        if (row == 3 || row == 6) dashes += "-----------\n";
        // Each row is sliced nine cells at a time from the grid with '-' as its empty cell, then
        // split 3|3|3 with bars.
        const std::string cells = Marked(emptyRow, '-').substr(row * 9, 9);
        dashes += cells.substr(0, 3) + "|" + cells.substr(3, 3) + "|" + cells.substr(6) + "\n";
    }
    const Case cases[] = {
        {"nine lines", Rows(kGrid9, 9, ""), L::Rows, {kGrid9}},
        {"blanks between cells, tabs, blank lines",
         "\n" + Rows(Marked(kGrid9), 9, "\t").insert(3 * 18, "\n \n"),
         L::Rows,
         {kGrid9}},
        {"framed, bars between blocks", simpleSudoku, L::Rows, {kGrid9}},
        {"spaced, ruled with + and CR LF", spaced, L::Rows, {kGrid9}},
        {"dashes for empty cells, dash rules", dashes, L::Rows, {emptyRow}},
        {"two grids, comments, mixed line ends",
         "# deux grilles\r" + Rows(kGrid9, 9, " ", "\r\n") + "\n" + Rows(kOtherGrid9, 9, "", "\r"),
         L::Rows,
         {kGrid9, kOtherGrid9}},
        {"UTF-8 mark", kBom + Rows(kGrid9, 9, ""), L::Rows, {kGrid9}},
        {"Windows-1252 comment",
         "# Grille de l'\xE9t\xE9\r\n" + Rows(kGrid9, 9, " ", "\r\n"),
         L::Rows,
         {kGrid9}},
        {"16x16 with bars", Rows(Marked(g16), 16, "|"), L::Rows, {g16}},
        {"a bad symbol on line 5",
         "\n" + Rows(With(kGrid9, 29, 'x'), 9, " "),
         L::Rows,
         {},
         E::NotASymbol,
         5},
        {"a row of eight", Rows(kGrid9, 9, "").erase(0, 1), L::Rows, {}, E::NotATextGrid, 1},
        {"a grid cut short", Rows(kGrid9, 9, "").substr(0, 80), L::Rows, {}, E::NotATextGrid, 8},
        {"ten rows", Rows(kGrid9, 9, "") + "123456789\n", L::Rows, {}, E::NotATextGrid, 10},
        {"rows of twelve", "123456789ABC\n", L::Rows, {}, E::NotATextGrid, 1},
        {"rules alone", "---+---+---\n*---*\n", L::Rows, {}, E::NotATextGrid, 0},
        {"nothing", " \r\n\t\n", L::Unknown, {}, E::Empty, 0},
    };
    for (const Case& c : cases) Expect(c);
}

// The reader takes the first "[Puzzle]" section. Its name matches in any case, as "[puzzle]"
// shows. "#" header lines before it are skipped, and a later section such as "[State]" is ignored.
// Its grid may be nine rows or one line of 81.
TEST(ParsePuzzles, PuzzleSections) {
    const std::string puzzle = "[Puzzle]\r\n" + Rows(Marked(kGrid9), 9, "", "\r\n");
    const Case cases[] = {
        {"header lines and the puzzle",
         "#AAnne\r\n#DUne grille\r\n#B03-01-2007\r\n" + puzzle,
         L::Sections,
         {kGrid9}},
        {"a later section is not read",
         puzzle + "[State]\r\n" + Rows(kOtherGrid9, 9, "", "\r\n"),
         L::Sections,
         {kGrid9}},
        {"the whole grid on one line", "[puzzle]\n" + kGrid9 + "\n", L::Sections, {kGrid9}},
        {"UTF-8 mark and accents", kBom + "#DGrille d'été\n" + puzzle, L::Sections, {kGrid9}},
        {"Windows-1252", "#DGrille d'\xE9t\xE9\n" + puzzle, L::Sections, {kGrid9}},
        {"mixed line ends",
         "[Puzzle]\r" + Rows(Marked(kGrid9), 9, "", "\n"),
         L::Sections,
         {kGrid9}},
        {"no puzzle section",
         "[State]\n" + Rows(kGrid9, 9, ""),
         L::Sections,
         {},
         E::NotATextGrid,
         0},
        {"a damaged row",
         "[Puzzle]\n" + Rows(With(kGrid9, 0, '?'), 9, ""),
         L::Sections,
         {},
         E::NotASymbol,
         2},
        {"a short grid",
         "[Puzzle]\n" + Rows(kGrid9, 9, "").substr(0, 50),
         L::Sections,
         {},
         E::NotATextGrid,
         6},
    };
    // Sections missing, damaged or short are refused like the other layouts.
    for (const Case& c : cases) Expect(c);
}

// Grids come from the `data` attribute of `game` elements, wherever that attribute stands. Games
// inside comments or CDATA are not read. Windows-1252 is accepted only when the declaration names
// it, and a document type declaration is refused at its line.
TEST(ParsePuzzles, XmlGameElements) {
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<opensudoku>\n";
    // Two lines of games, one closed with " />" and one with "/>", one grid in zeros and one in
    // dots.
    const std::string games =
        "<game data=\"" + kGrid9 + "\" />\n<game data=\"" + Marked(kOtherGrid9) + "\"/>\n";
    const Case cases[] = {
        {"two games",
         head + "<name>Mes grilles</name>\n" + games + "</opensudoku>\n",
         L::Xml,
         {kGrid9, kOtherGrid9}},
        {"comments, CDATA, other elements and attributes",
         "<opensudoku version=\"2\"><!-- <game data=\"x\"/> --><desc><![CDATA[<game "
         "data=\"y\"/>]]></desc>\r\n<game created=\"1\" data=\"" +
             kGrid9 + "\" state=\"0\"/></opensudoku>",
         L::Xml,
         {kGrid9}},
        {"UTF-8 mark, accents",
         kBom + head + "<name>Grilles d'été</name>" + games + "</opensudoku>",
         L::Xml,
         {kGrid9, kOtherGrid9}},
        {"Windows-1252",
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<opensudoku><name>\xE9t\xE9</name>" +
             games + "</opensudoku>",
         L::Xml,
         {kGrid9, kOtherGrid9}},
        {"not well formed", head + games + "<game data=\"1\"", L::Xml, {}, E::NotXml, 5},
        {"Windows-1252 bytes without a declaration",
         "<opensudoku><name>\xE9t\xE9</name>" + games + "</opensudoku>",
         L::Xml,
         {},
         E::NotXml,
         1},
        {"a document type is refused",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE o [<!ENTITY a \"aaaa\">]>\n<o>" + games + "</o>",
         L::Xml,
         {},
         E::NotXml,
         2},
        {"data of 80 cells",
         head + "<game data=\"" + kGrid9.substr(1) + "\"/></opensudoku>",
         L::Xml,
         {},
         E::WrongLength,
         3},
        {"a letter in the data",
         head + games + "<game data=\"" + With(kGrid9, 3, 'x') + "\"/></opensudoku>",
         L::Xml,
         {},
         E::NotASymbol,
         5},
        {"no game", head + "<name>vide</name></opensudoku>", L::Xml, {}, E::NoPuzzle, 0},
        {"both sizes",
         head + games + "<game data=\"" + Grid16() + "\"/></opensudoku>",
         L::Xml,
         {},
         E::MixedGridSizes,
         5},
    };
    for (const Case& c : cases) Expect(c);
}

// Whether the bytes are a ".suf" file is decided only by the second argument, never by the
// content. With `true`, the line after the grid becomes the level line.
TEST(ParsePuzzles, SufFilesAreKnownByTheirNameOnly) {
    // A grid line, then a level line, each ended by CR LF.
    const std::string suf = kGrid9 + "\r\nNiveau : Dur\r\n";
    const PuzzleCollection read = ParsePuzzles(suf, true);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.layout, L::Suf);
    ASSERT_EQ(read.puzzles.size(), 1u);
    // The level line is kept without its line end.
    EXPECT_EQ(read.puzzles[0].levelLine, "Niveau : Dur");
    // The same bytes under another name: a puzzle line and a title that is no puzzle.
    EXPECT_EQ(ParsePuzzles(suf, false).error, E::NotATextGrid);
    // A ".suf" name never makes XML or rows readable.
    EXPECT_EQ(ParsePuzzles("<o><game data=\"" + kGrid9 + "\"/></o>", true).error, E::WrongLength);
}

} // namespace
} // namespace sv
