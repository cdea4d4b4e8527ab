#pragma once
// What every puzzle reader shares: the grid sizes a count of cells stands for, and the cells of
// a text turned into a GridString. Internal to the puzzle-file library.
#include <cstddef>
#include <string>
#include <string_view>

#include "solver/Symbols.h"

namespace sv::puzzlecells {

// The marks of an empty cell in the text layouts; ".suf" files know only "0".
inline constexpr std::string_view kEmptyMarks = "0.*_-";

// The block size of a whole grid of `cells` cells (81: 3, 256: 4), else 0.
inline int BlockSizeOfGrid(std::size_t cells) {
    return cells == 81 ? 3 : cells == 256 ? 4 : 0;
}

// The block size of a row of `cells` cells (9: 3, 16: 4), else 0.
inline int BlockSizeOfRow(std::size_t cells) {
    return cells == 9 ? 3 : cells == 16 ? 4 : 0;
}

inline std::string_view SymbolsOf(int blockSize) {
    return kAllSymbols.substr(0, static_cast<std::size_t>(blockSize * blockSize));
}

// True for a character that stands for a cell of a grid of that size.
inline bool IsCell(char c, int blockSize, std::string_view emptyMarks) {
    return emptyMarks.find(c) != std::string_view::npos ||
           SymbolsOf(blockSize).find(c) != std::string_view::npos;
}

// Appends `cells` to `grid`, an empty cell as "0"; false at a character that is neither an
// empty-cell mark nor a symbol of that size (`grid` then holds part of the cells).
inline bool AppendCells(std::string& grid, std::string_view cells, int blockSize,
                        std::string_view emptyMarks) {
    for (const char c : cells) {
        if (!IsCell(c, blockSize, emptyMarks)) return false;
        grid += emptyMarks.find(c) != std::string_view::npos ? '0' : c;
    }
    return true;
}

} // namespace sv::puzzlecells
