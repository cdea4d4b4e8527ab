#pragma once
// What every reading of a puzzle file must give, whatever the bytes: a refusal with nothing
// in it, or whole grids of one size made of empty cells and that size's symbols, which every
// format written saves and reads back unchanged.
#include <string_view>

#include "FuzzTarget.h"
#include "puzzlefile/PuzzleCollection.h"
#include "puzzlefile/PuzzleTextWriter.h"
#include "solver/Symbols.h"

namespace sv::fuzz {

inline void RequireSoundCollection(const PuzzleCollection& read, std::size_t inputSize) {
    if (!read.ok()) {
        Require(read.puzzles.empty(), "a refused file gives no puzzle");
        return;
    }
    Require(!read.puzzles.empty(), "an accepted file holds a puzzle");
    Require(read.line == 0, "an accepted file names no bad line");
    Require(read.puzzles.size() <= inputSize / 9 + 1, "puzzles grow at most with the input");
    const int blockSize = read.puzzles.front().blockSize;
    Require(blockSize == 3 || blockSize == 4, "a known size");
    const std::size_t cells =
        static_cast<std::size_t>(blockSize) * blockSize * blockSize * blockSize;
    const std::string_view symbols = kAllSymbols.substr(0, blockSize * blockSize);
    for (const Puzzle& puzzle : read.puzzles) {
        Require(puzzle.blockSize == blockSize, "one size in a file");
        Require(puzzle.grid.size() == cells, "whole grids");
        for (const char c : puzzle.grid)
            Require(c == '0' || symbols.find(c) != std::string_view::npos,
                    "only empty cells and the grid's symbols");
        Require(puzzle.levelLine.has_value() == (read.layout == PuzzleLayout::Suf),
                "a level line exactly for .suf files");
        Require(puzzle.check == PuzzleCheck::Unchecked, "parsing checks nothing");
    }
    for (const PuzzleSaveFormat format :
         {PuzzleSaveFormat::Line, PuzzleSaveFormat::SimpleSudoku, PuzzleSaveFormat::Suf}) {
        const bool suf = format == PuzzleSaveFormat::Suf;
        const PuzzleCollection back = ParsePuzzles(PuzzlesFileBytes(format, read.puzzles), suf);
        Require(back.ok(), "written puzzles read back");
        Require(back.puzzles.size() == (suf ? 1 : read.puzzles.size()), "all of them");
        for (std::size_t i = 0; i < back.puzzles.size(); ++i)
            Require(back.puzzles[i].grid == read.puzzles[i].grid, "unchanged");
    }
}

} // namespace sv::fuzz
