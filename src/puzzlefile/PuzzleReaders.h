#pragma once
// The readers behind ParsePuzzles, one per family of layouts. Internal to the puzzle-file
// library; each gives a whole collection or a refusal, never part of a file.
#include <string_view>

#include "puzzlefile/PuzzleCollection.h"

namespace sv {

// Lines, rows and "[Puzzle]" sections, from text already decoded to UTF-8.
PuzzleCollection ParseTextPuzzles(std::string_view text);

// True when the bytes start (after a byte-order mark and blanks) as an XML document does.
bool LooksLikeXml(std::string_view bytes);

// <game data="..."/> elements, from the file's bytes (the XML declaration names the encoding).
PuzzleCollection ParseXmlPuzzles(std::string_view bytes);

// A refusal: no puzzle, the reason and the line.
PuzzleCollection RefusedCollection(PuzzleFileError error, PuzzleLayout layout, std::size_t line);

// Puts `puzzle` into `collection`, unless its size differs from the puzzles before it; false
// then, with the collection refused at `line`.
bool AddPuzzle(PuzzleCollection& collection, Puzzle puzzle, std::size_t line);

} // namespace sv
