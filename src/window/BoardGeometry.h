#pragma once
// Where the board sits in the main window, in pixels: the cells' size and places, the level
// label above them and the status strip below. One place for every figure of the layout.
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
inline constexpr int kStatusStripGap = 15; // between the last row and the status strip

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
    const int gridSize = blockSize * blockSize;
    const int size = CellSize(blockSize);
    const int r = (index - 1) / gridSize;
    const int c = (index - 1) % gridSize;
    return {FirstCellLeft(blockSize) + size * c + kBlockGap * (c / blockSize),
            kFirstCellTop + size * r + kBlockGap * (r / blockSize), size};
}

} // namespace sv
