// Writing puzzles as lines and as framed rows. The frame and the rules between bands use only
// "*", "-", "+" and "|", which no reader takes for a cell once the row length is known.
#include "puzzlefile/PuzzleTextWriter.h"

#include <algorithm>
#include <cctype>

#include "files/FileSystem.h"
#include "language/FileProblemText.h"
#include "puzzlefile/PuzzleFile.h"

namespace sv {

namespace {

// CR LF ends every line in every layout here, as it does in the ".suf" writer.
constexpr std::string_view kLineEnd = "\r\n";

// "*-----------*" for 9x9: as wide as a framed row.
std::string Frame(int blockSize) {
    // The dashes fill a framed row's width less its two corners: for blocks of 3, 3*4-1 = 11
    // dashes, so 13 characters, as wide as "|123|456|789|".
    return "*" + std::string(static_cast<size_t>(blockSize * (blockSize + 1) - 1), '-') + "*";
}

// "|---+---+---|" for 9x9.
std::string BandRule(int blockSize) {
    // For blocks of 3 this is "|", three runs of 3 dashes joined by two "+", then "|": 13
    // characters, as wide as Frame.
    std::string rule = "|";
    for (int block = 0; block < blockSize; ++block) {
        if (block > 0) rule += '+';
        rule += std::string(static_cast<size_t>(blockSize), '-');
    }
    return rule + "|";
}

} // namespace

std::optional<PuzzleSaveFormat> PuzzleSaveFormatNamed(std::string_view name) {
    // Only these exact lower-case names match; "TXT" or "" gives nullopt.
    if (name == "suf") return PuzzleSaveFormat::Suf;
    if (name == "txt") return PuzzleSaveFormat::Line;
    if (name == "ss") return PuzzleSaveFormat::SimpleSudoku;
    return std::nullopt;
}

namespace {

// `ending` is in lower case.
bool EndsWithNoCase(std::string_view text, std::string_view ending) {
    // The predicate lowers only the text's character, so an `ending` with upper case never
    // matches.
    return text.size() >= ending.size() &&
           std::equal(ending.begin(), ending.end(), text.end() - ending.size(),
                      [](char lower, char c) {
                          return std::tolower(static_cast<unsigned char>(c)) == lower;
                      });
}

} // namespace

PuzzleSaveFormat PuzzleSaveFormatOfName(std::string_view path) {
    // Only the name's end counts, so "grille.txt.suf" is written as a ".suf" file.
    if (EndsWithNoCase(path, ".txt")) return PuzzleSaveFormat::Line;
    if (EndsWithNoCase(path, ".ss")) return PuzzleSaveFormat::SimpleSudoku;
    return PuzzleSaveFormat::Suf;
}

std::string PuzzleSaveName(std::string name) {
    // A ".txt" or ".ss" name is kept as written, since appending ".suf" would change the format
    // the name asks for.
    if (PuzzleSaveFormatOfName(name) != PuzzleSaveFormat::Suf) return name;
    return PuzzleFileNameForSave(std::move(name));
}

std::string PuzzleLine(std::string_view grid) {
    std::string line(grid);
    for (char& c : line)
        if (c == '0') c = '.';
    return line;
}

std::string SimpleSudokuText(std::string_view grid, int blockSize) {
    const int size = blockSize * blockSize;
    const std::string cells = PuzzleLine(grid);
    std::string text = Frame(blockSize);
    text += kLineEnd;
    for (int row = 0; row < size; ++row) {
        // A band rule goes before each row that starts a new band: rows 3 and 6 of a 9x9 grid,
        // never before row 0.
        if (row > 0 && row % blockSize == 0) {
            text += BandRule(blockSize);
            text += kLineEnd;
        }
        text += '|';
        for (int block = 0; block < blockSize; ++block) {
            // Each block's slice of the row: for 9x9, row 4, block 2 starts at 4*9 + 2*3 = 42 and
            // takes 3 cells.
            text += cells.substr(static_cast<size_t>(row * size + block * blockSize),
                                 static_cast<size_t>(blockSize));
            text += '|';
        }
        text += kLineEnd;
    }
    text += Frame(blockSize);
    text += kLineEnd;
    return text;
}

std::string PuzzlesFileBytes(PuzzleSaveFormat format, const std::vector<Puzzle>& puzzles) {
    std::string bytes;
    switch (format) {
    case PuzzleSaveFormat::Suf:
        // With no puzzles the bytes stay empty; any puzzle after the first is left out.
        if (!puzzles.empty())
            bytes = PuzzleFileBytes(puzzles.front().grid, puzzles.front().levelLine.value_or(""));
        break;
    case PuzzleSaveFormat::Line:
        for (const Puzzle& puzzle : puzzles) {
            bytes += PuzzleLine(puzzle.grid);
            bytes += kLineEnd;
        }
        break;
    case PuzzleSaveFormat::SimpleSudoku:
        for (const Puzzle& puzzle : puzzles) {
            // Compared by address, so an empty line goes before every grid but the first and none
            // after the last.
            if (&puzzle != &puzzles.front()) bytes += kLineEnd;
            bytes += SimpleSudokuText(puzzle.grid, puzzle.blockSize);
        }
        break;
    }
    return bytes;
}

bool WritePuzzlesFile(const std::string& path, PuzzleSaveFormat format,
                      const std::vector<Puzzle>& puzzles, std::string& failureReason) {
    const FileOutcome outcome = ReplaceFileContent(path, PuzzlesFileBytes(format, puzzles));
    if (outcome.ok()) return true;
    // A nonzero error code gets the system's text; otherwise the outcome's status is described.
    failureReason = outcome.error != 0 ? SystemReason(outcome.error) : FileProblemText(outcome);
    return false;
}

} // namespace sv
