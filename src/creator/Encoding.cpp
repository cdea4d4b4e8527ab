/*
 * Converts puzzle strings between symbols and the neutral letter code: encoding turns "0" into "x"
 * and each symbol into a letter by its position, decoding maps letters back through a permutation,
 * and the check accepts only whole encoded grids.
 */
#include "creator/Encoding.h"

namespace sv {

std::string EncodePuzzle(std::string puzzle, std::string_view symbolSet) {
    for (char& c : puzzle) {
        if (c == '0') {
            c = 'x';
            continue;
        }
        const auto n = symbolSet.find(c);
        // Position 0 gives "H" (code 72); characters not in symbolSet stay as they are.
        if (n != std::string_view::npos) c = static_cast<char>(72 + n);
    }
    return puzzle;
}

bool IsEncodedPuzzle(std::string_view puzzle, int gridSize) {
    if (puzzle.size() != static_cast<size_t>(gridSize) * static_cast<size_t>(gridSize))
        return false;
    for (char c : puzzle)
        if (c != 'x' && (c < 'H' || c >= 'H' + gridSize)) return false;
    return true;
}

std::string DecodePuzzle(std::string encoded, const std::vector<int>& perm,
                         std::string_view symbolSet) {
    for (char& c : encoded) {
        if (c == 'x') {
            c = '0';
            continue;
        }
        const int i = static_cast<unsigned char>(c) - 72;
        // A letter outside the permutation's range is left unchanged.
        if (i >= 0 && i < static_cast<int>(perm.size())) c = symbolSet[perm[i] - 1];
    }
    return encoded;
}

} // namespace sv
