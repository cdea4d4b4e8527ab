#pragma once
// Grids and the texts that hold them, for the puzzle-file tests.
#include <string>

namespace sv::test {

// A 9x9 puzzle with exactly one solution, and a second one.
inline const std::string kGrid9 =
    "003020600900305001001806400008102900700000008006708200002609500800203009005010300";
inline const std::string kOtherGrid9 =
    "200080300060070084030500209000105408000000000402706000301007040720040060004010003";

// The grid with `mark` for every empty cell, as other programs write it.
inline std::string Marked(std::string grid, char mark = '.') {
    for (char& c : grid)
        if (c == '0') c = mark;
    return grid;
}

// The grid's rows, one per line ended by `lineEnd`, `separator` between the cells.
inline std::string Rows(const std::string& grid, int size, const std::string& separator,
                        const std::string& lineEnd = "\n") {
    std::string out;
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            if (c > 0) out += separator;
            out += grid[r * size + c];
        }
        out += lineEnd;
    }
    return out;
}

// A 16x16 grid using every symbol (not a puzzle anyone could solve).
inline std::string Grid16() {
    std::string g;
    for (int i = 0; i < 256; ++i) g += (i % 3 == 0) ? '0' : "123456789ABCDEFG"[i % 16];
    return g;
}

} // namespace sv::test
