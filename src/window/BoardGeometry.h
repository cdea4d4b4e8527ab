#pragma once
// Where the board sits in the main window, in pixels: the cells' size and places, the level
// label above them and the status strip below. One place for every figure of the layout.
#include "solver/CellUnits.h"

namespace sv {

// Pixel square of a cell inside the main window.
struct CellPlace {
    int left = 0;
    int top = 0;
    int size = 0;
};

namespace board_geometry {
inline constexpr int kFirstCellTop = 120;
inline constexpr int kBlockGap = 10; // added after each block, across and down
inline constexpr int kLevLabelTop = 60;
inline constexpr int kLevLabelHeight = 30;
inline constexpr int kStatusStripGap = 15; // between the last row and the status strip
inline constexpr int kStatusStripHeight = 22;
// The progress bar under the status strip, as on 9x9 boards, where there is room for it there.
inline constexpr int kProgressBarTop = 550;
inline constexpr int kProgressBarHeight = 17;

// Cells are 40 pixels on 9x9 (blocks of 3), 24 on 16x16.
constexpr int CellSize(int blockSize) {
    return blockSize == 3 ? 40 : 24;
}
// The symbols' bold type, sized to the cell.
constexpr int SymbolPixelSize(int blockSize) {
    return blockSize == 3 ? 20 : 13;
}
constexpr int FirstCellLeft(int blockSize) {
    return blockSize == 3 ? 185 : 165;
}
} // namespace board_geometry

// Cell `index` (1-based, row by row) of a board with blocks of `blockSize`.
constexpr CellPlace CellPlaceOf(int blockSize, int index) {
    using namespace board_geometry;
    const int size = CellSize(blockSize);
    const CellUnits units = UnitsOfCell(index - 1, blockSize);
    const int r = units.row;
    const int c = units.column;
    return {FirstCellLeft(blockSize) + size * c + kBlockGap * (c / blockSize),
            kFirstCellTop + size * r + kBlockGap * (r / blockSize), size};
}

namespace board_geometry {
// The status strip's top: below the last row.
constexpr int StatusStripTop(int blockSize) {
    const CellPlace last = CellPlaceOf(blockSize, blockSize * blockSize * blockSize * blockSize);
    return last.top + last.size + kStatusStripGap;
}
// The progress bar's top, apart from the status strip it shows beside ("Impression du
// puzzle"): below the strip where the strip ends above kProgressBarTop (9x9); a 16x16 board
// reaches the window's foot, so there the bar goes between the level label and the first row.
constexpr int ProgressBarTop(int blockSize) {
    if (StatusStripTop(blockSize) + kStatusStripHeight < kProgressBarTop) return kProgressBarTop;
    const int labelBottom = kLevLabelTop + kLevLabelHeight;
    return labelBottom + (kFirstCellTop - labelBottom - kProgressBarHeight) / 2;
}
} // namespace board_geometry

} // namespace sv
