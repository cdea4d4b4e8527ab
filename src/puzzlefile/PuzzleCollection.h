#pragma once
// The puzzles of one file, whatever program wrote it. The layout is decided by what the file
// holds, not by its name (only ".suf", our own format, is known by its name):
// - one puzzle per line, 81 or 256 cells, "0", ".", "*", "_" or "-" for an empty cell, a comment
//   allowed after the grid and on lines of their own starting with "#" (the collections of
//   puzzle web sites);
// - grids of 9 or 16 rows, blanks allowed between cells, "|" between blocks, lines of "-", "+",
//   "=", "*" and "|" between bands and around the grid; several grids one after another;
// - sections in brackets with the grid under "[Puzzle]" (other sections and "#" lines ignored);
// - XML files with a <game data="..."/> element per puzzle.
// A file of several puzzles is a collection: every puzzle comes back, in the file's order.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzlefile/PuzzleCheck.h"
#include "puzzlefile/PuzzleFile.h"

namespace sv {

enum class PuzzleLayout {
    Unknown,
    Suf,      // our two-line ".suf" file
    Lines,    // one puzzle per line
    Rows,     // one row per line, with or without separators
    Sections, // "[Puzzle]" section
    Xml,      // <game data="..."/> elements
};

struct Puzzle {
    int blockSize = 3;                    // 3 for 9x9, 4 for 16x16
    std::string grid;                     // CellCount characters, "0" for an empty cell
    std::optional<std::string> levelLine; // UTF-8; only a ".suf" file has one
    PuzzleCheck check = PuzzleCheck::Unchecked;
};

struct PuzzleCollection {
    PuzzleFileError error = PuzzleFileError::None;
    PuzzleLayout layout = PuzzleLayout::Unknown;
    std::size_t line = 0; // the refused line (1-based) when the reader can tell, else 0
    std::vector<Puzzle> puzzles;
    FileOutcome file; // why a CannotRead file could not be read
    bool ok() const { return error == PuzzleFileError::None; }
};

// Every puzzle of a file's bytes: a ".suf" file when `sufFormat` (one puzzle), else by content.
// All puzzles of a file have one size. A refused file gives no puzzle at all. Any byte sequence
// is read safely, in time linear in its size. The puzzles are not checked.
PuzzleCollection ParsePuzzles(std::string_view bytes, bool sufFormat);

// Reads the regular file at `path` (its name tells a ".suf" file, as for ParsePuzzles), at most
// kPuzzleFileReadLimit bytes, and checks every puzzle (CheckPuzzle) unless told not to: a
// conversion has no use for the verdicts, which cost far more than the reading on a large
// collection of hard puzzles.
enum class PuzzleChecks { Run, Skip };
PuzzleCollection ReadPuzzles(const std::string& path, PuzzleChecks checks = PuzzleChecks::Run);

// Why a collection was refused, as DescribeRefusal(PuzzleFileRead) says it, with the line when
// the reader could tell it.
std::string DescribeRefusal(const PuzzleCollection& collection, int blockSize);

} // namespace sv
