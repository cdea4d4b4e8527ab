/*
 * Shares the pages of a book among the ticked levels and writes one level digit per page, which
 * PageLevel reads back by page number. PageShares fixes how many pages each level gets;
 * BuildPageLevels either repeats each digit by its share or draws levels at random while counting
 * down the same shares.
 */
#include "printing/PageLevels.h"

#include <array>
#include <cmath>

#include "creator/Grading.h"
#include "creator/Random.h"

namespace sv {

namespace {

constexpr int kLevels = 7;

int Digit(char c) {
    return c - '0';
}

} // namespace

std::vector<int> PageShares(std::string_view selection, int pageCount) {
    const int n = static_cast<int>(selection.size());
    std::vector<int> shares;
    if (n == 0) return shares;
    // 10 pages over "025": 10 / 3 rounds to 3 and the first level gets 10 - 6 = 4, so 4, 3, 3. 5
    // pages over seven levels: q = 1 and the first gets 5 - 6 = -1.
    const int q = static_cast<int>(RoundHalfEven(pageCount, n));
    shares.assign(n, q);
    shares[0] = pageCount - q * (n - 1);
    return shares;
}

std::string BuildPageLevels(std::string_view selection, int pageCount, bool randomOrder,
                            RandomSource& random) {
    std::string levels;
    const std::vector<int> shares = PageShares(selection, pageCount);
    const int n = static_cast<int>(selection.size());
    if (!randomOrder) {
        for (int i = 0; i < n; ++i)
            if (shares[i] > 0) levels.append(static_cast<size_t>(shares[i]), selection[i]);
        return levels;
    }
    if (n == 0) return levels;
    std::array<int, kLevels> budget{};
    for (int i = 0; i < n; ++i) budget[Digit(selection[i])] = shares[i];
    levels.reserve(pageCount > 0 ? static_cast<size_t>(pageCount) : 0);
    for (int page = 1; page <= pageCount; ++page) {
        // rand * n + 1 rounded, halves to even, capped at n.
        const double drawn = random.Next() * n + 1;
        double m = std::nearbyint(drawn); // the default rounding mode rounds halves to even
        if (m > n) m = n;
        int lv = Digit(selection[static_cast<int>(m) - 1]);
        // The shares add up to pageCount, so some level still has a page left to give.
        while (budget[lv] == 0) lv = (lv + 1) % kLevels;
        --budget[lv];
        levels += static_cast<char>('0' + lv);
    }
    return levels;
}

int PageLevel(std::string_view pageLevels, int page) {
    if (page < 1 || page > static_cast<int>(pageLevels.size())) return 0;
    const char c = pageLevels[page - 1];
    return c >= '0' && c < '0' + kLevels ? Digit(c) : 0;
}

} // namespace sv
