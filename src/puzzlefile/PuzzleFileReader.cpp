// Reading puzzle files: our ".suf" format field by field, and every other file by what it
// holds. Every check happens before anything is handed back, so a refused file changes
// nothing.
#include <cerrno>
#include <sys/stat.h>
#include <vector>

#include "files/FileSystem.h"
#include "language/TextEncoding.h"
#include "language/TextLines.h"
#include "puzzlefile/PuzzleCells.h"
#include "puzzlefile/PuzzleCollection.h"
#include "puzzlefile/PuzzleReaders.h"

namespace sv {

namespace {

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

PuzzleCollection ParseSuf(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLineTexts(text);
    const std::string_view grid = lines.empty() ? std::string_view() : Field(lines[0]);
    Puzzle puzzle;
    puzzle.blockSize = puzzlecells::BlockSizeOfGrid(grid.size());
    if (puzzle.blockSize == 0)
        return RefusedCollection(PuzzleFileError::WrongLength, PuzzleLayout::Suf, 1);
    puzzle.grid.reserve(grid.size());
    // A ".suf" file marks an empty cell with "0" only.
    if (!puzzlecells::AppendCells(puzzle.grid, grid, puzzle.blockSize, "0"))
        return RefusedCollection(PuzzleFileError::NotASymbol, PuzzleLayout::Suf, 1);
    if (lines.size() < 2)
        return RefusedCollection(PuzzleFileError::NoLevelLine, PuzzleLayout::Suf, 2);
    puzzle.levelLine = std::string(Field(lines[1]));
    PuzzleCollection collection;
    collection.layout = PuzzleLayout::Suf;
    collection.puzzles.push_back(std::move(puzzle));
    return collection;
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string_view FileName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// A folder is told apart from the other things that are no regular file.
FileOutcome WithFolderTold(FileOutcome file, const std::string& path) {
    if (file.status == FileStatus::NotRegular && IsFolder(path)) file.error = EISDIR;
    return file;
}

PuzzleFileRead Refused(PuzzleFileError error) {
    PuzzleFileRead read;
    read.error = error;
    return read;
}

// The first puzzle, for a board of blocks of `blockSize`.
PuzzleFileRead FirstPuzzle(const PuzzleCollection& collection, int blockSize) {
    if (!collection.ok()) return Refused(collection.error);
    const Puzzle& first = collection.puzzles.front();
    // A ".suf" line made for the other size has always been a line of the wrong length.
    if (first.blockSize != blockSize)
        return Refused(collection.layout == PuzzleLayout::Suf ? PuzzleFileError::WrongLength
                                                              : PuzzleFileError::OtherGridSize);
    PuzzleFileRead read;
    read.grid = first.grid;
    read.levelLine = first.levelLine;
    return read;
}

} // namespace

PuzzleCollection RefusedCollection(PuzzleFileError error, PuzzleLayout layout, std::size_t line) {
    PuzzleCollection collection;
    collection.error = error;
    collection.layout = layout;
    collection.line = line;
    return collection;
}

bool AddPuzzle(PuzzleCollection& collection, Puzzle puzzle, std::size_t line) {
    if (!collection.puzzles.empty() && collection.puzzles.front().blockSize != puzzle.blockSize) {
        collection = RefusedCollection(PuzzleFileError::MixedGridSizes, collection.layout, line);
        return false;
    }
    collection.puzzles.push_back(std::move(puzzle));
    return true;
}

bool IsPuzzleFileName(std::string_view path) {
    // Only the file's own name counts: a folder called "x.suf" makes no file in it a ".suf".
    return FileName(path).find(kPuzzleFileExtension) != std::string_view::npos;
}

std::string PuzzleFileNameForSave(std::string name) {
    if (!IsPuzzleFileName(name)) name += kPuzzleFileExtension;
    return name;
}

PuzzleCollection ParsePuzzles(std::string_view bytes, bool sufFormat) {
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return RefusedCollection(PuzzleFileError::Empty, PuzzleLayout::Unknown, 0);
    if (!sufFormat && LooksLikeXml(bytes)) return ParseXmlPuzzles(bytes);
    const std::string text = DecodeUtf8OrWindows1252(std::string(bytes));
    return sufFormat ? ParseSuf(text) : ParseTextPuzzles(text);
}

PuzzleCollection ReadPuzzles(const std::string& path, PuzzleChecks checks) {
    // Refused whole past the limit rather than cut: a conversion must not drop puzzles unsaid.
    // Like ReadPuzzleFile's, this read never waits on a pipe or device.
    const FileRead file = ReadRegularFile(path, kPuzzleFileReadLimit);
    if (!file.ok()) {
        PuzzleCollection refused =
            RefusedCollection(PuzzleFileError::CannotRead, PuzzleLayout::Unknown, 0);
        refused.file = WithFolderTold(file, path);
        return refused;
    }
    PuzzleCollection collection = ParsePuzzles(file.content, IsPuzzleFileName(path));
    if (checks == PuzzleChecks::Skip) return collection;
    for (Puzzle& puzzle : collection.puzzles)
        puzzle.check = CheckPuzzle(puzzle.grid, puzzle.blockSize);
    return collection;
}

PuzzleFileRead ParsePuzzleFile(std::string_view bytes, bool sufFormat, int blockSize) {
    return FirstPuzzle(ParsePuzzles(bytes, sufFormat), blockSize);
}

std::string DescribeRefusal(PuzzleFileError error, const FileOutcome& file, int blockSize) {
    const int side = blockSize * blockSize;
    const std::string cells = std::to_string(side * side);
    const std::string sideText = std::to_string(side);
    switch (error) {
    case PuzzleFileError::None:
        return "no error";
    case PuzzleFileError::CannotRead:
        return file.error == EISDIR ? "a folder" : DescribeInEnglish(file, kPuzzleFileReadLimit);
    case PuzzleFileError::Empty:
        return "empty";
    case PuzzleFileError::NoLevelLine:
        return "no level line after the grid line";
    case PuzzleFileError::WrongLength:
        return "the grid line does not hold " + cells + " cells";
    case PuzzleFileError::NotASymbol:
        return "a character that is neither an empty cell nor one of " +
               std::string(puzzlecells::SymbolsOf(blockSize));
    case PuzzleFileError::NotATextGrid:
        return "neither one line of " + cells + " cells nor " + sideText + " lines of " + sideText;
    case PuzzleFileError::OtherGridSize:
        return "a grid of the other size";
    case PuzzleFileError::MixedGridSizes:
        return "grids of both sizes";
    case PuzzleFileError::NotXml:
        return "XML that is not well formed, or has a document type declaration";
    case PuzzleFileError::NoPuzzle:
        return "XML without any <game data=\"...\"/>";
    }
    return "refused";
}

std::string DescribeRefusal(const PuzzleFileRead& read, int blockSize) {
    return DescribeRefusal(read.error, read.file, blockSize);
}

std::string DescribeRefusal(const PuzzleCollection& collection, int blockSize) {
    std::string reason = DescribeRefusal(collection.error, collection.file, blockSize);
    if (collection.line > 0) reason += " (line " + std::to_string(collection.line) + ")";
    return reason;
}

PuzzleFileRead ReadPuzzleFile(const std::string& path, int blockSize) {
    // A folder, a device or a pipe by that name is no puzzle file, and reading one could block:
    // the read refuses them, never waits, and stops one byte past the limit.
    FileRead file = ReadRegularFileStart(path, kPuzzleFileReadLimit + 1);
    if (!file.ok()) {
        PuzzleFileRead refused = Refused(PuzzleFileError::CannotRead);
        refused.file = WithFolderTold(file, path);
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
