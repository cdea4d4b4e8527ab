/*
 * Reads the number a player typed into a box and brings it into what the layout accepts:
 * LeadingNumber parses the start of the text, RoundedWithin rounds halves to even and clamps, and
 * the two FromValue functions apply the page range or the offered grids per page.
 */
#include "printing/PrintChoices.h"

#include <cctype>
#include <cmath>
#include <string>

namespace sv {

double LeadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
    bool point = false;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            number += c;
            digits = true;
        } else if (c == '.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    // A sign or point with no digit ("-", ".") reads as 0.
    if (!digits) return 0.0;
    // Enough digits overflow a double to infinity, which the callers bring into range.
    return std::strtod(number.c_str(), nullptr);
}

namespace {

// Rounded to the nearest whole number (halves to even) and kept within [low, high].
int RoundedWithin(double value, int low, int high) {
    if (std::isnan(value)) return low;
    const double rounded = std::nearbyint(value);
    if (rounded < low) return low;
    if (rounded > high) return high;
    return static_cast<int>(rounded);
}

} // namespace

int PageCountFromValue(double value) {
    return RoundedWithin(value, 1, kMaxPrintPages);
}

std::vector<int> OfferedPerPage(int blockSize) {
    if (blockSize == 3) return {1, 2, 4};
    return {1, 2};
}

int PerPageFromValue(double value, int blockSize) {
    const int wanted = RoundedWithin(value, 1, 4);
    // Relies on OfferedPerPage being ascending: value 3 on block size 3 gives wanted 3, and 1 and
    // 2 pass but 4 does not, so 2.
    int chosen = 1;
    for (int offered : OfferedPerPage(blockSize))
        if (offered <= wanted) chosen = offered;
    return chosen;
}

} // namespace sv
