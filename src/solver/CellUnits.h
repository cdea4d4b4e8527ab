#pragma once
// Which row, column and block a cell is in: the one rule of the grid's geometry. The grid model
// and the exact counter build their tables from it, the board and the pages place cells by it.
namespace sv {

// Rows and columns numbered from 0 top to bottom and left to right, blocks from 0 row by row.
struct CellUnits {
    int row = 0;
    int column = 0;
    int block = 0;
};

// The units of the cell at `position` (0-based, row by row) of a grid with blocks of
// `blockSize` (3 or 4).
constexpr CellUnits UnitsOfCell(int position, int blockSize) {
    const int gridSize = blockSize * blockSize;
    const int row = position / gridSize;
    const int column = position % gridSize;
    return {row, column, (row / blockSize) * blockSize + column / blockSize};
}

} // namespace sv
