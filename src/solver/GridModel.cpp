// Geometry, the unit table, filling and reading the grid, the solved test and the snapshot.
#include <cstring>

#include "solver/CellUnits.h"
#include "solver/MaskOps.h"
#include "solver/Sudoku.h"
#include "solver/Symbols.h"

namespace sv {

Sudoku::Sudoku(WindowSeam* seam) : seam_(seam) {
    // Room for long trails with guessing, so appending never allocates during a solve.
    methodTrail_.reserve(4096);
    SetupGeometry();
}

void Sudoku::SetSeam(WindowSeam* seam) {
    seam_ = seam;
}

void Sudoku::SetupGeometry() {
    // Only 3 and 4 make a grid the symbol set can fill; anything else falls back to 9x9.
    if (BlockSize != 4) BlockSize = 3;
    blockSize_ = BlockSize;
    gridSize_ = blockSize_ * blockSize_;
    cellCount_ = gridSize_ * gridSize_;
    fullMask_ = static_cast<Mask>((1u << gridSize_) - 1);
    symbolSet_.assign(kAllSymbols.substr(0, static_cast<size_t>(gridSize_)));
    symbolMaskOf_.fill(0);
    for (int s = 0; s < gridSize_; ++s)
        symbolMaskOf_[static_cast<unsigned char>(symbolSet_[static_cast<size_t>(s)])] =
            static_cast<Mask>(1u << s);

    const int n = gridSize_, b = blockSize_;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            unitCells_[0][r][c] = static_cast<int16_t>(r * n + c + 1);
            columnCells_[c][r] = static_cast<int16_t>(r * n + c + 1);
        }
    int block = -1;
    for (int k = 0; k < b; ++k)
        for (int l = 0; l < b; ++l) {
            ++block;
            const int base = k * n * b + l * b;
            int position = -1;
            for (int t = 0; t < b; ++t)
                for (int v = 0; v < b; ++v)
                    unitCells_[1][block][++position] = static_cast<int16_t>(t * n + v + base + 1);
        }

    for (int cell = 1; cell <= cellCount_; ++cell) {
        const CellUnits units = UnitsOfCell(cell - 1, b);
        rowOf_[cell] = static_cast<uint8_t>(units.row);
        columnOf_[cell] = static_cast<uint8_t>(units.column);
        blockOf_[cell] = static_cast<uint8_t>(units.block);
    }
    for (int cell = 1; cell <= cellCount_; ++cell) {
        int count = 0;
        const int row = RowOf(cell), column = ColumnOf(cell), block = BlockOf(cell);
        for (int m = 0; m < n; ++m) peers_[cell][count++] = unitCells_[1][block][m];
        for (int m = 0; m < n; ++m)
            if (m / b != column / b) peers_[cell][count++] = unitCells_[0][row][m];
        for (int m = 0; m < n; ++m)
            if (m / b != row / b) peers_[cell][count++] = columnCells_[column][m];
    }

    trials_.SetupGeometry(b);
    cand_.fill(0);
    savedCand_.fill(0);
    cellValue_.fill(0);
    cellValueLength_.fill(0);
    pending_.fill(0);
    gridString_.assign(static_cast<size_t>(cellCount_), '0');
    hintMode_ = false;
}

void Sudoku::ResetGrid() {
    for (int i = 1; i <= cellCount_; ++i) {
        cellValue_[i] = 0;
        cellValueLength_[i] = 0;
        cand_[i] = fullMask_;
    }
    lastNotedMethod_ = Technique::None;
    methodTrail_.clear();
    solveScore_ = 0;
    hintMode_ = false;
    gridString_.assign(static_cast<size_t>(cellCount_), '0');
}

void Sudoku::SetCell(int index, std::string_view symbol) {
    if (index < 1 || index > cellCount_) return; // outside the grid: nothing to write
    cellValue_[index] = symbol.empty() ? 0 : symbol[0];
    cellValueLength_[index] = static_cast<uint8_t>(symbol.size() > 2 ? 2 : symbol.size());
    if (!symbol.empty()) gridString_[static_cast<size_t>(index - 1)] = symbol[0];
}

void Sudoku::FillFromGridString(std::string_view grid) {
    ResetGrid();
    const int cells =
        grid.size() < static_cast<size_t>(cellCount_) ? static_cast<int>(grid.size()) : cellCount_;
    for (int k = 1; k <= cells; ++k)
        if (grid[k - 1] != '0') SetCell(k, grid.substr(static_cast<size_t>(k - 1), 1));
}

std::string Sudoku::GetGridString() const {
    return gridString_;
}

bool Sudoku::IsSolved() const {
    // Rows alone are not enough: a wrong guess can leave rows that are permutations while a
    // column or block repeats a symbol, and that grid must not pass as the solution.
    for (int i = 1; i <= cellCount_; ++i)
        if (!mask::IsSingle(cand_[i])) return false;
    for (int u = 0; u < gridSize_; ++u) {
        Mask row = 0, column = 0, block = 0;
        for (int p = 0; p < gridSize_; ++p) {
            row |= cand_[unitCells_[0][u][p]];
            column |= cand_[columnCells_[u][p]];
            block |= cand_[unitCells_[1][u][p]];
        }
        // N decided cells covering all N symbols hold each symbol exactly once.
        if (row != fullMask_ || column != fullMask_ || block != fullMask_) return false;
    }
    // A given that earlier givens had already decided is never placed itself, so a grid whose
    // givens contradict each other can fill up validly around a changed given. That grid is no
    // solution of the puzzle. Only reached once every unit is complete, and a table lookup per
    // given, so solving pays next to nothing.
    for (int i = 1; i <= cellCount_; ++i)
        if (cellValueLength_[i] == 1 && cand_[i] != SymbolMask(cellValue_[i])) return false;
    return true;
}

void Sudoku::SaveState() {
    std::memcpy(savedCand_.data(), cand_.data(), sizeof(Mask) * (cellCount_ + 1));
    savedScore_ = solveScore_;
}

void Sudoku::RestoreState() {
    std::memcpy(cand_.data(), savedCand_.data(), sizeof(Mask) * (cellCount_ + 1));
    solveScore_ = savedScore_;
}

std::string Sudoku::CandidateStrings(int index) const {
    if (index < 1 || index > cellCount_) return {};
    return MaskToString(cand_[index]);
}

void Sudoku::AppendCandidateString(int index, std::string& out) const {
    if (index < 1 || index > cellCount_) return;
    for (Mask m = cand_[index]; m; m &= static_cast<Mask>(m - 1))
        out += symbolSet_[static_cast<size_t>(mask::Index(m))];
}

void Sudoku::SetCandidates(int index, std::string_view symbols) {
    Mask m = 0;
    for (char c : symbols) m |= SymbolMask(c);
    cand_[index] = m;
}

std::string Sudoku::MaskToString(Mask m) const {
    std::string s;
    for (int b = 0; b < gridSize_; ++b)
        if (m & (1u << b)) s += symbolSet_[static_cast<size_t>(b)];
    return s;
}

} // namespace sv
