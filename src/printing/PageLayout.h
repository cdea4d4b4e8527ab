#pragma once
// Where the grids go on a page: the cell size and the top-left corner of each grid, for one,
// two or four grids per page. Margins: 2 cm left, 1 cm right, 1 cm top and bottom; two or four
// grids shrink by 15 % so that they do not touch.
#include <array>

namespace sv {

struct PageLayout {
    double cellSize = 0.0; // C, cm
    double gridSide = 0.0; // G = GridSize * C, cm
    int grids = 0;         // grids on the page: 1, 2 or 4
    // Top-left corner of grid g (0-based), in cm from the printable area's top-left corner.
    std::array<double, 4> top{};
    std::array<double, 4> left{};
};

// The grids on a page for `perPage` (1, 2 or 4; any other value gives 1).
int GridsOnPage(int perPage);

// The layout of a printable area of `width` x `height` cm for grids of `gridSize` cells a side
// and `perPage` grids (1, 2 or 4; any other value is laid out as 1).
PageLayout ComputePageLayout(double width, double height, int gridSize, int perPage);

} // namespace sv
