// Writing single-puzzle files: the two lines in the encoding older copies of the program read,
// through a temporary file so the target is never left half written.
#include "files/FileSystem.h"
#include "language/FileProblemText.h"
#include "language/TextEncoding.h"
#include "puzzlefile/PuzzleFile.h"

namespace sv {

std::string PuzzleFileBytes(std::string_view grid, std::string_view levelLine) {
    // The level line is one line whatever it holds.
    std::string level(levelLine);
    for (char& c : level)
        if (c == '\r' || c == '\n') c = ' ';
    // Windows-1252 as older copies of the program wrote it; UTF-8 when the code page lacks a
    // character, or when its bytes would read back as UTF-8 and so as other text ("Ã©").
    const std::optional<std::string> cp1252 = Utf8ToWindows1252(level);
    const bool keepUtf8 = !cp1252 || (*cp1252 != level && IsValidUtf8(*cp1252));
    std::string bytes(grid);
    bytes += "\r\n";
    bytes += keepUtf8 ? level : *cp1252;
    bytes += "\r\n";
    return bytes;
}

bool WritePuzzleFile(const std::string& path, std::string_view grid, std::string_view levelLine,
                     std::string& failureReason) {
    const FileOutcome outcome = ReplaceFileContent(path, PuzzleFileBytes(grid, levelLine));
    if (outcome.ok()) return true;
    failureReason = outcome.error != 0 ? SystemReason(outcome.error) : FileProblemText(outcome);
    return false;
}

} // namespace sv
