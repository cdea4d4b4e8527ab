#pragma once
// The two number boxes of a book print (pages, grids per page) as the layout can use them.
// A player can type anything into them; what prints is always a value the layout knows.
#include <string_view>
#include <vector>

namespace sv {

inline constexpr int kMaxPrintPages = 500;

// The number at the start of a box's text, as typed: blanks before it skipped, an optional
// sign, digits and one decimal point ("12 pages" -> 12, "2.5" -> 2.5, "abc" and "" -> 0).
double LeadingNumber(std::string_view text);

// A page count rounded to a whole number (halves to even) and brought to the nearest of 1 and
// 500 when outside them.
int PageCountFromValue(double value);

// The grids-per-page values offered: 1, 2, and 4 only on 9x9 grids (block size 3).
std::vector<int> OfferedPerPage(int blockSize);
// A grids-per-page value rounded (halves to even), then the nearest offered value not above it;
// at least 1.
int PerPageFromValue(double value, int blockSize);

} // namespace sv
