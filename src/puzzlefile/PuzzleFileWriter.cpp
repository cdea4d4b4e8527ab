// Writing single-puzzle files: the two lines in the encoding older copies of the program read,
// through a temporary file so the target is never left half written.
#include "files/FileSystem.h"
#include "language/TextEncoding.h"
#include "puzzlefile/PuzzleFile.h"

namespace sv {

std::string PuzzleFileBytes(std::string_view grid, std::string_view levelLine) {
    // The level line is one line whatever it holds.
    std::string level(levelLine);
    for (char& c : level)
        if (c == '\r' || c == '\n') c = ' ';
    std::string bytes(grid);
    bytes += "\r\n";
    bytes += Utf8ToWindows1252(level).value_or(level);
    bytes += "\r\n";
    return bytes;
}

bool WritePuzzleFile(const std::string& path, std::string_view grid, std::string_view levelLine,
                     std::string& failureReason) {
    return WriteFileAtomically(path, PuzzleFileBytes(grid, levelLine), &failureReason);
}

} // namespace sv
