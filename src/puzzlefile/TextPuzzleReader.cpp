// Puzzles written as text by people and by other programs: one per line, or one row per line
// with the blocks marked off, or under a "[Puzzle]" section header. The layout is found from
// the first line that holds cells, and then every line must keep to it: a file that is half
// one layout and half another, or that has a line of neither, is refused as a whole.
#include <cctype>
#include <vector>

#include "language/TextLines.h"
#include "language/TrimBlanks.h"
#include "puzzlefile/PuzzleCells.h"
#include "puzzlefile/PuzzleReaders.h"

namespace sv {

namespace {

using namespace puzzlecells;

struct NumberedLine {
    std::size_t number; // 1-based, in the file
    std::string_view text;
};

// Characters that draw a grid's frame and the lines between its bands.
constexpr std::string_view kRuleMarks = "-+=*|";

bool IsCommentOrBlank(std::string_view trimmed) {
    return trimmed.empty() || trimmed.front() == '#';
}

bool IsSectionHeader(std::string_view trimmed) {
    return trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']';
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The whole grid on one line: 81 or 256 cells from the line's start, then nothing or a comment
// that does not run on from the cells (a blank, "#", ";" and the like, never a letter or digit).
std::optional<Puzzle> LinePuzzle(std::string_view line) {
    for (const int blockSize : {3, 4}) {
        const std::size_t cells =
            static_cast<std::size_t>(blockSize) * blockSize * blockSize * blockSize;
        std::size_t run = 0;
        while (run < line.size() && IsCell(line[run], blockSize, kEmptyMarks)) ++run;
        if (run != cells) continue;
        if (run < line.size() && std::isalnum(static_cast<unsigned char>(line[run]))) continue;
        Puzzle puzzle;
        puzzle.blockSize = blockSize;
        puzzle.grid.reserve(cells);
        AppendCells(puzzle.grid, line.substr(0, cells), blockSize, kEmptyMarks);
        return puzzle;
    }
    return std::nullopt;
}

// A line's cells once blanks and block marks are dropped.
std::string CellsOf(std::string_view line) {
    std::string cells;
    for (const char c : line)
        if (c != ' ' && c != '\t' && c != '|') cells += c;
    return cells;
}

bool IsRuleOnly(std::string_view line) {
    return line.find_first_not_of(" \t") != std::string_view::npos &&
           line.find_first_not_of(" \t-+=*|") == std::string_view::npos;
}

PuzzleCollection ParseLines(const std::vector<NumberedLine>& lines, PuzzleLayout layout) {
    PuzzleCollection collection;
    collection.layout = layout;
    for (const NumberedLine& line : lines) {
        std::optional<Puzzle> puzzle = LinePuzzle(line.text);
        if (!puzzle) {
            // A line as long as a grid with a character that is no cell is a damaged grid.
            const std::size_t length = line.text.find_first_of(" \t#;,");
            const bool gridLength =
                BlockSizeOfGrid(length == std::string_view::npos ? line.text.size() : length);
            return RefusedCollection(gridLength ? PuzzleFileError::NotASymbol
                                                : PuzzleFileError::NotATextGrid,
                                     layout, line.number);
        }
        if (!AddPuzzle(collection, std::move(*puzzle), line.number)) return collection;
    }
    return collection;
}

PuzzleCollection ParseRows(const std::vector<NumberedLine>& lines, PuzzleLayout layout) {
    // The row length comes from the first line that is not drawn with rule marks alone: a row
    // of empty cells written with "-" looks like a rule, and only its length tells it apart.
    int blockSize = 0;
    for (const NumberedLine& line : lines) {
        if (IsRuleOnly(line.text)) continue;
        blockSize = BlockSizeOfRow(CellsOf(line.text).size());
        if (blockSize == 0)
            return RefusedCollection(PuzzleFileError::NotATextGrid, layout, line.number);
        break;
    }
    if (blockSize == 0) return RefusedCollection(PuzzleFileError::NotATextGrid, layout, 0);
    const std::size_t rowLength = static_cast<std::size_t>(blockSize) * blockSize;

    PuzzleCollection collection;
    collection.layout = layout;
    Puzzle puzzle;
    puzzle.blockSize = blockSize;
    std::size_t lastRow = 0;
    for (const NumberedLine& line : lines) {
        const std::string cells = CellsOf(line.text);
        const bool rule = IsRuleOnly(line.text) &&
                          (cells.size() != rowLength || line.text.find('+') != std::string::npos);
        if (rule) continue;
        if (cells.size() != rowLength)
            return RefusedCollection(PuzzleFileError::NotATextGrid, layout, line.number);
        if (!AppendCells(puzzle.grid, cells, blockSize, kEmptyMarks))
            return RefusedCollection(PuzzleFileError::NotASymbol, layout, line.number);
        lastRow = line.number;
        if (puzzle.grid.size() == rowLength * rowLength) {
            if (!AddPuzzle(collection, std::move(puzzle), line.number)) return collection;
            puzzle = Puzzle();
            puzzle.blockSize = blockSize;
        }
    }
    // Rows left over: a grid cut short.
    if (!puzzle.grid.empty())
        return RefusedCollection(PuzzleFileError::NotATextGrid, layout, lastRow);
    return collection;
}

// Lines or rows, decided by the first line: a whole grid on it means one puzzle per line.
PuzzleCollection ParseGridLines(const std::vector<NumberedLine>& lines, PuzzleLayout layout) {
    if (lines.empty()) return RefusedCollection(PuzzleFileError::NotATextGrid, layout, 0);
    // A frame above the first row is no line of cells.
    auto first = lines.begin();
    while (first != lines.end() && IsRuleOnly(first->text) && !LinePuzzle(first->text)) ++first;
    if (first != lines.end() && (LinePuzzle(first->text) || CellsOf(first->text).size() > 16))
        return ParseLines(lines, layout == PuzzleLayout::Unknown ? PuzzleLayout::Lines : layout);
    return ParseRows(lines, layout == PuzzleLayout::Unknown ? PuzzleLayout::Rows : layout);
}

} // namespace

PuzzleCollection ParseTextPuzzles(std::string_view text) {
    std::vector<NumberedLine> all;
    bool sections = false;
    std::size_t number = 0;
    for (const std::string_view line : SplitLineTexts(text)) {
        const std::string_view trimmed = TrimBlanks(line);
        ++number;
        sections = sections || IsSectionHeader(trimmed);
        all.push_back({number, trimmed});
    }
    std::vector<NumberedLine> gridLines;
    // With sections, only the puzzle's own are read: a saved state or a solution section
    // below it is no further puzzle.
    bool inPuzzle = !sections;
    for (const NumberedLine& line : all) {
        if (sections && IsSectionHeader(line.text)) {
            inPuzzle = EqualsIgnoringCase(line.text.substr(1, line.text.size() - 2), "Puzzle");
            continue;
        }
        if (inPuzzle && !IsCommentOrBlank(line.text)) gridLines.push_back(line);
    }
    return ParseGridLines(gridLines, sections ? PuzzleLayout::Sections : PuzzleLayout::Unknown);
}

} // namespace sv
