/*
 * Places one, two or four square grids on a page, all in cm: the margins are taken off, a cell
 * size is chosen so the grids fit their share of what is left, and each grid is centred in that
 * share. GridsOnPage turns any per-page value into 1, 2 or 4, and ComputePageLayout uses it for
 * both switches.
 */
#include "printing/PageLayout.h"

#include <algorithm>

namespace sv {

namespace {

constexpr double kLeftMargin = 2.0;
constexpr double kHorizontalMargins = 3.0; // 2 cm left, 1 cm right
constexpr double kTopMargin = 1.0;
constexpr double kVerticalMargins = 2.0; // 1 cm top, 1 cm bottom
constexpr double kShrink = 0.85;

} // namespace

int GridsOnPage(int perPage) {
    return perPage == 2 || perPage == 4 ? perPage : 1;
}

PageLayout ComputePageLayout(double width, double height, int gridSize, int perPage) {
    const double w = width - kHorizontalMargins;
    const double h = height - kVerticalMargins;
    const double n = gridSize;
    PageLayout layout;
    layout.grids = GridsOnPage(perPage);
    switch (layout.grids) {
    case 2:
        // A4 (21 x 29.7 cm), 9 cells, two grids: w = 18, h = 27.7, so the cell is 0.85 * 13.85 / 9
        // ≈ 1.31 cm and the side ≈ 11.77 cm.
        layout.cellSize = kShrink * std::min(w, h / 2) / n;
        break;
    case 4:
        layout.cellSize = kShrink * std::min(w / 2, h / 2) / n;
        break;
    default:
        layout.cellSize = std::min(w, h) / n;
        break;
    }
    layout.gridSide = n * layout.cellSize;
    const double half = layout.gridSide / 2;
    // Each grid is centred in its share of the area inside the margins.
    const double upper = h / 4 + kTopMargin - half;
    const double lower = 3 * h / 4 + kTopMargin - half;
    const double centre = w / 2 + kLeftMargin - half;
    const double leftColumn = w / 4 + kLeftMargin - half;
    const double rightColumn = 3 * w / 4 + kLeftMargin - half;
    switch (layout.grids) {
    case 1:
        layout.top = {h / 2 + kTopMargin - half};
        layout.left = {centre};
        break;
    case 2:
        layout.top = {upper, lower};
        layout.left = {centre, centre};
        break;
    default:
        layout.top = {upper, upper, lower, lower};
        layout.left = {leftColumn, rightColumn, leftColumn, rightColumn};
        break;
    }
    return layout;
}

} // namespace sv
