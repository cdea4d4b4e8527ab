// Reading single-puzzle files: the ".suf" format field by field, and the text grids players
// write by hand or copy from puzzle collections. Every check happens before anything is
// handed back, so a refused file changes nothing.
#include <cerrno>
#include <sys/stat.h>
#include <vector>

#include "files/FileSystem.h"
#include "language/TextEncoding.h"
#include "language/TrimBlanks.h"
#include "puzzlefile/PuzzleFile.h"
#include "solver/Symbols.h"

namespace sv {

namespace {

// The text's lines, without their ends (CR LF, LF or CR). A line end at the very end of the
// text starts no further line, so "a\r\nb\r\n" has two lines and "a\r\n" one.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

// One field of a line: leading blanks skipped, then up to the first comma; a field that starts
// with a double quote runs to the closing quote (or the end of the line when there is none).
std::string_view Field(std::string_view line) {
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    line.remove_prefix(first);
    if (line.front() == '"') {
        line.remove_prefix(1);
        return line.substr(0, line.find('"'));
    }
    return line.substr(0, line.find(','));
}

struct Grid {
    int gridSize;
    size_t cellCount;
    std::string_view symbols;
    explicit Grid(int blockSize)
        : gridSize(blockSize == 4 ? 16 : 9), cellCount(static_cast<size_t>(gridSize) * gridSize),
          symbols(kAllSymbols.substr(0, gridSize)) {}

    // Appends `cells` to `grid`, an empty cell as "0"; false at a character that is neither
    // an empty-cell mark (`emptyMarks`) nor a symbol of this grid.
    bool Append(std::string& grid, std::string_view cells, std::string_view emptyMarks) const {
        for (const char c : cells) {
            if (emptyMarks.find(c) != std::string_view::npos)
                grid += '0';
            else if (symbols.find(c) != std::string_view::npos)
                grid += c;
            else
                return false;
        }
        return true;
    }
};

PuzzleFileRead Refused(PuzzleFileError error) {
    PuzzleFileRead read;
    read.error = error;
    return read;
}

PuzzleFileRead ParseSuf(const std::vector<std::string_view>& lines, const Grid& shape) {
    const std::string_view grid = lines.empty() ? std::string_view() : Field(lines[0]);
    if (grid.size() != shape.cellCount) return Refused(PuzzleFileError::WrongLength);
    PuzzleFileRead read;
    read.grid.reserve(shape.cellCount);
    // A ".suf" file marks an empty cell with "0" only.
    if (!shape.Append(read.grid, grid, "0")) return Refused(PuzzleFileError::NotASymbol);
    if (lines.size() < 2) return Refused(PuzzleFileError::NoLevelLine);
    read.levelLine = std::string(Field(lines[1]));
    return read;
}

PuzzleFileRead ParseTextGrid(const std::vector<std::string_view>& lines, const Grid& shape) {
    std::vector<std::string_view> rows;
    for (const std::string_view line : lines)
        if (!TrimBlanks(line).empty()) rows.push_back(TrimBlanks(line));
    if (rows.empty()) return Refused(PuzzleFileError::NotATextGrid);
    PuzzleFileRead read;
    read.grid.reserve(shape.cellCount);
    // The whole grid on its first line, as puzzle collections and sv-cli write them; what
    // follows it (more puzzles of a collection) is not read.
    if (rows.front().size() == shape.cellCount) {
        if (!shape.Append(read.grid, rows.front(), "0."))
            return Refused(PuzzleFileError::NotASymbol);
        return read;
    }
    // One row per line, blanks between the cells allowed.
    if (rows.size() != static_cast<size_t>(shape.gridSize))
        return Refused(PuzzleFileError::NotATextGrid);
    for (const std::string_view row : rows) {
        std::string cells;
        for (const char c : row)
            if (c != ' ' && c != '\t') cells += c;
        if (cells.size() != static_cast<size_t>(shape.gridSize))
            return Refused(PuzzleFileError::NotATextGrid);
        if (!shape.Append(read.grid, cells, "0.")) return Refused(PuzzleFileError::NotASymbol);
    }
    return read;
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string_view FileName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

bool IsPuzzleFileName(std::string_view path) {
    // Only the file's own name counts: a folder called "x.suf" makes no file in it a ".suf".
    return FileName(path).find(kPuzzleFileExtension) != std::string_view::npos;
}

std::string PuzzleFileNameForSave(std::string name) {
    if (!IsPuzzleFileName(name)) name += kPuzzleFileExtension;
    return name;
}

PuzzleFileRead ParsePuzzleFile(std::string_view bytes, bool sufFormat, int blockSize) {
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return Refused(PuzzleFileError::Empty);
    const std::string text = DecodeUtf8OrWindows1252(std::string(bytes));
    const std::vector<std::string_view> lines = SplitLines(text);
    const Grid shape(blockSize);
    return sufFormat ? ParseSuf(lines, shape) : ParseTextGrid(lines, shape);
}

std::string DescribeRefusal(const PuzzleFileRead& read, int blockSize) {
    const Grid shape(blockSize);
    const std::string cells = std::to_string(shape.cellCount);
    const std::string side = std::to_string(shape.gridSize);
    switch (read.error) {
    case PuzzleFileError::None:
        return "no error";
    case PuzzleFileError::CannotRead:
        return read.file.error == EISDIR ? "a folder" : DescribeInEnglish(read.file);
    case PuzzleFileError::Empty:
        return "empty";
    case PuzzleFileError::NoLevelLine:
        return "no level line after the grid line";
    case PuzzleFileError::WrongLength:
        return "the grid line does not hold " + cells + " cells";
    case PuzzleFileError::NotASymbol:
        return "a character that is neither an empty cell nor one of " + std::string(shape.symbols);
    case PuzzleFileError::NotATextGrid:
        return "neither one line of " + cells + " cells nor " + side + " lines of " + side;
    }
    return "refused";
}

PuzzleFileRead ReadPuzzleFile(const std::string& path, int blockSize) {
    // A folder, a device or a pipe by that name is no puzzle file, and reading one could block:
    // the read refuses them, never waits, and stops one byte past the limit.
    FileRead file = ReadRegularFileStart(path, kPuzzleFileReadLimit + 1);
    if (!file.ok()) {
        PuzzleFileRead refused = Refused(PuzzleFileError::CannotRead);
        refused.file = file;
        if (file.status == FileStatus::NotRegular && IsFolder(path)) refused.file.error = EISDIR;
        return refused;
    }
    std::string& bytes = file.content;
    if (bytes.size() > kPuzzleFileReadLimit) {
        // Cut at the last line end within the limit: a line cut in two is not read.
        bytes.resize(kPuzzleFileReadLimit);
        const size_t lastEnd = bytes.find_last_of("\r\n");
        bytes.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
    }
    return ParsePuzzleFile(bytes, IsPuzzleFileName(path), blockSize);
}

} // namespace sv
