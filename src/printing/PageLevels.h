#pragma once
// Which level each printed page gets: the ticked levels share the pages, the first ticked level
// taking what rounding leaves over; in that order or shuffled page by page.
#include <string>
#include <string_view>
#include <vector>

namespace sv {

class RandomSource;

// Pages per ticked level for `selection` (the digits of the ticked levels, e.g. "025") and
// `pageCount`: q = pageCount / n rounded (halves to even) for every level but the first, and
// pageCount - q * (n - 1) for the first. The first share can come out 0 or negative.
std::vector<int> PageShares(std::string_view selection, int pageCount);

// One level digit per page. In order: each ticked level's digit repeated by its share (nothing
// for a share of 0 or less). At random: page by page, a ticked level drawn at random, moved on to
// the next level (0..6, wrapping) while the drawn one has no pages left. The result can be
// longer than pageCount when the first share is negative; only the first pageCount digits print.
std::string BuildPageLevels(std::string_view selection, int pageCount, bool randomOrder,
                            RandomSource& random);

// The level printed on page p (1-based): the digit at p; 0 when there is none or it is no level.
int PageLevel(std::string_view pageLevels, int page);

} // namespace sv
