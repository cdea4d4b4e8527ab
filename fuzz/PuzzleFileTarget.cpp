// The puzzle-file reader on any bytes, read every way the game reads a file (".suf" or text
// grid, 9x9 or 16x16): it must end, accept only whole boards of the grid's symbols, refuse
// without a half-read result, and every board it accepts must save and read back unchanged.
#include <string>
#include <string_view>

#include "FuzzTarget.h"
#include "language/TextEncoding.h"
#include "puzzlefile/PuzzleFile.h"
#include "solver/Symbols.h"

int sv::fuzz::FuzzOne(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const int blockSize : {3, 4}) {
        const std::size_t gridSize = blockSize * blockSize;
        const std::string_view symbols = kAllSymbols.substr(0, gridSize);
        for (const bool suf : {true, false}) {
            const PuzzleFileRead read = ParsePuzzleFile(bytes, suf, blockSize);
            if (!read.ok()) {
                Require(read.grid.empty() && !read.levelLine, "a refused file gives nothing");
                continue;
            }
            Require(read.grid.size() == gridSize * gridSize, "a whole board");
            for (const char c : read.grid)
                Require(c == '0' || symbols.find(c) != std::string_view::npos,
                        "only empty cells and the grid's symbols");
            Require(read.levelLine.has_value() == suf, "a level line exactly for .suf files");
            if (!suf) continue;
            const std::string& level = *read.levelLine;
            Require(IsValidUtf8(level), "the level line is UTF-8");
            Require(level.find_first_of("\r\n") == std::string::npos, "the level line is one line");
            Require(level.size() <= size * 3, "the level line grows with the input");

            // Saved and read back: the same board, and the same level line unless it held what
            // only a quoted field keeps (a comma, leading blanks) or starts as a quoted field
            // does; the level line is written bare, as files have always had it.
            const PuzzleFileRead back =
                ParsePuzzleFile(PuzzleFileBytes(read.grid, level), true, blockSize);
            Require(back.ok() && back.grid == read.grid, "a saved board reads back");
            if (level.find(',') == std::string::npos && !level.starts_with('"') &&
                !level.starts_with(' ') && !level.starts_with('\t'))
                Require(back.levelLine == level, "a saved level line reads back");
        }
    }
    return 0;
}
