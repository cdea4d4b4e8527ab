// Reading puzzle files: our ".suf" format field by field, and every other file by what it
// holds. Every check happens before anything is handed back, so a refused file changes
// nothing.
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

std::string_view FileName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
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
    if (!sufFormat && LooksLikeXml(bytes)) return ParseXmlPuzzles(bytes);
    const std::string text = DecodeUtf8OrWindows1252(std::string(bytes));
    return sufFormat ? ParseSuf(text) : ParseTextPuzzles(text);
}

PuzzleCollection ReadPuzzles(const std::string& path, PuzzleChecks checks) {
    const FileRead file = ReadRegularFile(path, kPuzzleFileReadLimit);
    if (!file.ok()) return RefusedCollection(PuzzleFileError::CannotRead, PuzzleLayout::Unknown, 0);
    PuzzleCollection collection = ParsePuzzles(file.content, IsPuzzleFileName(path));
    if (checks == PuzzleChecks::Skip) return collection;
    for (Puzzle& puzzle : collection.puzzles)
        puzzle.check = CheckPuzzle(puzzle.grid, puzzle.blockSize);
    return collection;
}

PuzzleFileRead ParsePuzzleFile(std::string_view bytes, bool sufFormat, int blockSize) {
    return FirstPuzzle(ParsePuzzles(bytes, sufFormat), blockSize);
}

PuzzleFileRead ReadPuzzleFile(const std::string& path, int blockSize) {
    const FileRead file = ReadRegularFile(path, kPuzzleFileReadLimit);
    if (!file.ok()) return Refused(PuzzleFileError::CannotRead);
    return ParsePuzzleFile(file.content, IsPuzzleFileName(path), blockSize);
}

} // namespace sv
