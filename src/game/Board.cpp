/*
 * Holds a square board of 9x9 or 16x16 cells, kept one-based in cells_ with slot 0 unused, so
 * every loop runs from 1 to CellCount(). Each setter and Restore call Changed only when a cell
 * really differs. Candidates, note bits and the key filter all derive from symbols_, the board's
 * leading slice of kAllSymbols.
 */
#include "game/Board.h"

#include "solver/CellUnits.h"
#include "solver/Symbols.h"

namespace sv {

Board::Board(int blockSize) {
    Resize(blockSize);
}

// Any size but 4 becomes 3, so the board is never left without a valid size; every cell is reset
// to an empty Cell.
void Board::Resize(int blockSize) {
    blockSize_ = blockSize == 4 ? 4 : 3;
    gridSize_ = blockSize_ * blockSize_;
    symbols_.assign(kAllSymbols.substr(0, gridSize_));
    // One extra entry so that cell indexes 1 to CellCount() address cells_ directly.
    cells_.assign(CellCount() + 1, Cell{});
}

bool Board::IsSymbol(const std::string& text) const {
    return text.size() == 1 && symbols_.find(text[0]) != std::string::npos;
}

void Board::SetText(int index, std::string text) {
    if (cells_[index].text == text) return;
    cells_[index].text = std::move(text);
    Changed(index);
}

void Board::SetColour(int index, int colour) {
    if (cells_[index].colour == colour) return;
    cells_[index].colour = colour;
    Changed(index);
}

void Board::SetNotes(int index, NoteMask notes) {
    if (cells_[index].notes == notes) return;
    cells_[index].notes = notes;
    Changed(index);
}

// The bit is the symbol's position in symbols_: the third symbol gives 1u << 2. A zero char or a
// symbol foreign to this board gives no bit.
NoteMask Board::NoteBit(char symbol) const {
    const std::size_t at = symbol == 0 ? std::string::npos : symbols_.find(symbol);
    return at == std::string::npos ? 0 : static_cast<NoteMask>(1u << at);
}

NoteMask Board::CandidateNotes(int index) const {
    NoteMask mask = 0;
    for (char c : CellCandidates(index)) mask |= NoteBit(c);
    return mask;
}

// Clears that symbol's note from every cell sharing a row, column or block with index, the cell
// itself included, since a cell shares all its units with itself.
void Board::StrikeNoteAround(int index, char symbol) {
    const NoteMask bit = NoteBit(symbol);
    if (bit == 0) return;
    for (int i = 1; i <= CellCount(); ++i)
        if ((cells_[i].notes & bit) && SharesUnit(i, index)) SetNotes(i, cells_[i].notes & ~bit);
}

BoardState Board::State() const {
    return {blockSize_, std::vector<CellState>(cells_.begin() + 1, cells_.end())};
}

// A state of another size or cell count is refused with the board left untouched.
bool Board::Restore(const BoardState& state) {
    if (state.blockSize != blockSize_ || static_cast<int>(state.cells.size()) != CellCount())
        return false;
    for (int i = 1; i <= CellCount(); ++i) {
        // Equal cells are skipped so Changed fires only for cells that differ.
        if (cells_[i] == state.cells[i - 1]) continue;
        cells_[i] = state.cells[i - 1];
        Changed(i);
    }
    return true;
}

void Board::Clear() {
    for (int i = 1; i <= CellCount(); ++i) {
        SetText(i, {});
        SetNotes(i, 0);
        SetColour(i, kColourRed);
    }
}

// Starts from all symbols and removes each one shown in the cell's row, column or block, ignoring
// the cell's own text.
std::string Board::CellCandidates(int index) const {
    const int n = gridSize_;
    const CellUnits units = UnitsOfCell(index - 1, blockSize_);
    const int r = units.row;
    const int c = units.column;
    // Block numbers run row by row: on a 9x9 board, block 5 starts at row 3, column 6.
    const int blockTop = (units.block / blockSize_) * blockSize_;
    const int blockLeft = (units.block % blockSize_) * blockSize_;
    std::string left = symbols_;
    auto removeShown = [&](int other) {
        const std::string& t = cells_[other].text;
        if (other == index || t.empty()) return;
        // Remove the first occurrence only, as a text shown twice still counts once.
        if (auto at = left.find(t); at != std::string::npos) left.erase(at, t.size());
    };
    for (int j = 0; j < n; ++j) {
        removeShown(r * n + j + 1);
        removeShown(j * n + c + 1);
        const int br = blockTop + j / blockSize_;
        const int bc = blockLeft + j % blockSize_;
        removeShown(br * n + bc + 1);
    }
    return left;
}

bool Board::HasData() const {
    for (int i = 1; i <= CellCount(); ++i)
        if (!cells_[i].text.empty()) return true;
    return false;
}

bool Board::IsComplete() const {
    for (int i = 1; i <= CellCount(); ++i)
        if (cells_[i].text.empty()) return false;
    return true;
}

std::string Board::GridString() const {
    std::string g;
    g.reserve(CellCount());
    // An empty cell is written as "0", so a 9x9 board yields 81 characters.
    for (int i = 1; i <= CellCount(); ++i) g += cells_[i].text.empty() ? "0" : cells_[i].text;
    return g;
}

// Returns 0 when every cell is locked, since no cell has index 0.
int Board::FirstTypableCell() const {
    for (int i = 1; i <= CellCount(); ++i)
        if (!IsLocked(i)) return i;
    return 0;
}

bool Board::SharesUnit(int a, int b) const {
    const CellUnits ua = UnitsOfCell(a - 1, blockSize_);
    const CellUnits ub = UnitsOfCell(b - 1, blockSize_);
    return ua.row == ub.row || ua.column == ub.column || ua.block == ub.block;
}

// Left and Right step through row ends into the neighbouring row; every move stops rather than
// leave the board, so Up from the first row returns s unchanged.
int Board::MoveSelection(int s, BoardKey key) const {
    switch (key) {
    case BoardKey::Left:
        return s > 1 ? s - 1 : s;
    case BoardKey::Up:
        return s - gridSize_ > 0 ? s - gridSize_ : s;
    case BoardKey::Right:
        return s < CellCount() ? s + 1 : s;
    case BoardKey::Down:
        return s + gridSize_ <= CellCount() ? s + gridSize_ : s;
    case BoardKey::Delete:
        return s;
    }
    return s;
}

char Board::AcceptedKey(char typed) const {
    if (blockSize_ == 3) return typed >= '1' && typed <= '9' ? typed : 0;
    // A 16x16 board takes "1" to "G" (the characters between "9" and "A" included, so they
    // are refused by the entry check) and "a" to "g" as capitals.
    if (typed >= '1' && typed <= 'G') return typed;
    if (typed >= 'a' && typed <= 'g') return static_cast<char>(typed - 'a' + 'A');
    return 0;
}

} // namespace sv
