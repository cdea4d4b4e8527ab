#include "cli/PuzzleInput.h"

#include <algorithm>
#include <ostream>

#include "cli/Json.h"
#include "language/TextLines.h"
#include "solver/Symbols.h"

namespace sv::cli {

bool IsBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

PuzzleLine ParsePuzzleLine(std::string_view line) {
    PuzzleLine out;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() == 81) {
        out.blockSize = 3;
    } else if (line.size() == 256) {
        out.blockSize = 4;
    } else {
        out.error =
            "a puzzle line must have 81 or 256 characters, not " + std::to_string(line.size());
        return out;
    }
    const std::string_view symbols = kAllSymbols.substr(0, line.size() == 81 ? 9 : 16);
    out.cells.reserve(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '0' || c == '.') {
            out.cells += '0';
        } else if (symbols.find(c) != std::string_view::npos) {
            out.cells += c;
        } else {
            out.cells.clear();
            out.error = "character " + std::to_string(i + 1) + " is not 0, . or one of " +
                        std::string(symbols);
            return out;
        }
    }
    return out;
}

bool ForEachPuzzle(std::istream& in, const std::function<void(const PuzzleLine&)>& onPuzzle,
                   const std::function<void(const std::string&)>& onError, std::size_t blockBytes) {
    bool allGood = true;
    auto take = [&](std::string_view line) {
        if (IsBlankLine(line)) return;
        const PuzzleLine puzzle = ParsePuzzleLine(line);
        if (!puzzle.error.empty()) {
            allGood = false;
            onError(puzzle.error);
        } else {
            onPuzzle(puzzle);
        }
    };
    // The input is read a block at a time and split by the program's one rule for line ends
    // (language/TextLines.h); a line is handed on once its end is known, and a CR at the end of
    // a block waits for the next block, which may start with its LF.
    std::string pending;
    std::string block(std::max<std::size_t>(blockBytes, 1), '\0');
    for (;;) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        const std::size_t got = static_cast<std::size_t>(in.gcount());
        if (got == 0) break;
        pending.append(block.data(), got);
        // A long line without its end yet is not split again at every block.
        if (pending.find_first_of("\r\n", pending.size() - got - (pending.size() > got)) ==
            std::string::npos)
            continue;
        std::size_t used = 0;
        for (const TextLine& line : SplitLines(pending)) {
            const std::size_t end = used + line.text.size() + line.end.size();
            if (line.end.empty() || (line.end == "\r" && end == pending.size())) break;
            take(line.text);
            used = end;
        }
        pending.erase(0, used);
    }
    for (const std::string_view line : SplitLineTexts(pending)) take(line);
    return allGood;
}

void PrintLineError(std::ostream& out, const std::string& reason) {
    out << JsonObject().Add("error", reason).Str() << '\n';
}

void LoadPuzzle(Sudoku& sudoku, const PuzzleLine& puzzle) {
    if (sudoku.BlockSize != puzzle.blockSize ||
        sudoku.GridSize() != puzzle.blockSize * puzzle.blockSize) {
        sudoku.BlockSize = puzzle.blockSize;
        sudoku.SetupGeometry();
    }
    sudoku.FillFromGridString(puzzle.cells);
}

} // namespace sv::cli
