#pragma once
// Writing puzzles in the layouts other programs read: one line per puzzle (".txt"), and rows
// with "|" between blocks and a frame (".ss"), besides our own ".suf". Every file written here
// reads back as the same puzzles (ParsePuzzles).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzlefile/PuzzleCollection.h"

namespace sv {

enum class PuzzleSaveFormat {
    Suf,          // two lines: the grid, "0" for empty, and the level line
    Line,         // one line per puzzle, "." for empty
    SimpleSudoku, // framed rows, "." for empty, "|" between blocks
};

// The format a name given on the command line asks for: "suf", "txt" or "ss".
std::optional<PuzzleSaveFormat> PuzzleSaveFormatNamed(std::string_view name);

// The format a file's name asks for: a name ending in ".txt" or ".ss" (in any case) is written
// in that layout, any other as a ".suf" file.
PuzzleSaveFormat PuzzleSaveFormatOfName(std::string_view path);

// The name a save writes to: a ".txt" or ".ss" name as it is, any other by the ".suf" rule
// (PuzzleFileNameForSave).
std::string PuzzleSaveName(std::string name);

// A grid on one line, "." for every empty cell (no line end): what players paste and share.
std::string PuzzleLine(std::string_view grid);

// A grid of blocks of `blockSize` as framed rows, CR LF after each line.
std::string SimpleSudokuText(std::string_view grid, int blockSize);

// The bytes of a file holding `puzzles` in `format`, CR LF line ends: one line each, or one
// framed grid each with an empty line between them. A ".suf" file holds one puzzle: the first,
// with its level line ("" when it has none).
std::string PuzzlesFileBytes(PuzzleSaveFormat format, const std::vector<Puzzle>& puzzles);

// Writes PuzzlesFileBytes to `path` as WritePuzzleFile writes a ".suf" file: through a temporary
// file and a rename, never over what is not a regular file. False with the system's reason in
// `failureReason` when it could not be written.
bool WritePuzzlesFile(const std::string& path, PuzzleSaveFormat format,
                      const std::vector<Puzzle>& puzzles, std::string& failureReason);

} // namespace sv
