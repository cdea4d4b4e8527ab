#pragma once
// Single-puzzle files. A ".suf" file holds two lines, CR LF after each, in Windows-1252: the
// board row by row ("0" for an empty cell) and the level line as the level label showed it
// ("Niveau : Dur"). Any other file is read by its content, in any of the layouts of
// PuzzleCollection.h, and gives its first puzzle here. The game's Charger and Sauvegarder and
// `sv-cli read` all go through here.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "files/FileSystem.h"

namespace sv {

// The extension of puzzle files; a name containing it anywhere (upper and lower case differ)
// is read as a ".suf" file.
inline constexpr std::string_view kPuzzleFileExtension = ".suf";

// A puzzle file is a few hundred bytes, and the largest collections players share (some hundred
// thousand puzzles, one per line) stay below this. Past it, ReadPuzzleFile reads only the start
// (the first puzzle is all it needs) and ReadPuzzles refuses the file.
inline constexpr std::size_t kPuzzleFileReadLimit = std::size_t{16} << 20;

bool IsPuzzleFileName(std::string_view path);

// The name a save writes to: the chosen name, with ".suf" appended unless it contains ".suf"
// (so "grille.suf.txt" stays as it is and "GRILLE.SUF" becomes "GRILLE.SUF.suf").
std::string PuzzleFileNameForSave(std::string name);

// Why a file was refused. The player sees the same "Fichier erronné" for each; tests and
// fuzzing tell them apart.
enum class PuzzleFileError {
    None,
    CannotRead,     // missing, not a regular file, larger than the limit, or unreadable (`file`)
    Empty,          // nothing but blanks and line ends
    NoLevelLine,    // a ".suf" file that ends before its second line
    WrongLength,    // a grid line (".suf", XML data) of neither 81 nor 256 cells
    NotASymbol,     // a character that is neither an empty cell nor a symbol of the grid's size
    NotATextGrid,   // text in none of the layouts, or a grid cut short
    OtherGridSize,  // a good grid of the size the board does not have
    MixedGridSizes, // a collection with grids of both sizes
    NotXml,         // XML that is not well formed, or has a document type declaration
    NoPuzzle,       // XML without any <game data="..."/>
};

struct PuzzleFileRead {
    PuzzleFileError error = PuzzleFileError::None;
    std::string grid;                     // CellCount characters, "0" for an empty cell
    std::optional<std::string> levelLine; // UTF-8; a text grid has none
    FileOutcome file;                     // why a CannotRead file could not be read
    bool ok() const { return error == PuzzleFileError::None; }
};

// Why a file was refused, in plain English for command-line messages ("empty", "a grid line of
// 80 characters, not 81", the system's reason...).
std::string DescribeRefusal(const PuzzleFileRead& read, int blockSize);
std::string DescribeRefusal(PuzzleFileError error, const FileOutcome& file, int blockSize);

// Reads a file's bytes as a board of blocks of `blockSize` (3 or 4): a ".suf" file when
// `sufFormat`, else by content; the first puzzle of a collection. Any byte sequence is read
// safely, in time linear in its size.
PuzzleFileRead ParsePuzzleFile(std::string_view bytes, bool sufFormat, int blockSize);

// Reads the file at `path` (its name tells a ".suf" file) as ParsePuzzleFile does. Only a
// regular file is read, nothing blocks, and only its first kPuzzleFileReadLimit bytes are
// read; a line cut by that limit is dropped.
PuzzleFileRead ReadPuzzleFile(const std::string& path, int blockSize);

// The bytes of a ".suf" file for `grid` and the UTF-8 `levelLine`: Windows-1252, or UTF-8 as a
// whole when the level line holds a character Windows-1252 lacks or would read back as other
// text (the reader takes both).
std::string PuzzleFileBytes(std::string_view grid, std::string_view levelLine);

// Writes a ".suf" file to `path` through a temporary file and a rename, so a crash or a full
// disk never leaves a half-written or emptied file; an existing file is replaced only once the
// new one is complete. False with the system's reason in `failureReason` when it could not be
// written.
bool WritePuzzleFile(const std::string& path, std::string_view grid, std::string_view levelLine,
                     std::string& failureReason);

} // namespace sv
