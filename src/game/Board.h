#pragma once
// The board as the player sees it: the symbol and the text colour of every cell. The board is
// the game's state while playing; the solver model is refilled from it when a hint or a
// solution is asked. Plain C++ so the rules can be checked without any widget. A cell's text
// is empty or one character.
#include <functional>
#include <string>
#include <vector>

#include "game/Colours.h"

namespace sv {

// Keys the board reacts to besides symbols (the push buttons pass on only these).
enum class BoardKey { Left, Up, Right, Down, Delete };

class Board {
public:
    // Builds an empty board for blocks of `blockSize` (3 or 4), every cell locked.
    explicit Board(int blockSize = 3);

    void Resize(int blockSize);
    int BlockSize() const { return blockSize_; }
    int GridSize() const { return gridSize_; }
    int CellCount() const { return gridSize_ * gridSize_; }
    // The first GridSize characters of "123456789ABCDEFG".
    const std::string& SymbolSet() const { return symbols_; }
    bool IsSymbol(const std::string& text) const;

    // Cells are numbered 1..CellCount, row by row.
    const std::string& Text(int index) const { return cells_[index].text; }
    int Colour(int index) const { return cells_[index].colour; }
    bool IsLocked(int index) const { return cells_[index].colour == kColourRed; }
    void SetText(int index, std::string text);
    void SetColour(int index, int colour);

    // Every cell empty and locked.
    void Clear();
    // Symbols cell `index` may still take: SymbolSet less what its row, column and block show.
    std::string CellCandidates(int index) const;
    bool HasData() const;
    bool IsComplete() const;
    // The board row by row, "0" for an empty cell.
    std::string GridString() const;

    // The first cell, in reading order, the player can type into (not locked); 0 for none.
    int FirstTypableCell() const;
    // Cells `a` and `b` (distinct or not) lie in one row, column or block.
    bool SharesUnit(int a, int b) const;

    // The cell after `index` in reading order; the last cell is followed by the first.
    int NextCell(int index) const { return index == CellCount() ? 1 : index + 1; }
    // The selection after `key` when cell `selected` is selected (Delete leaves it).
    int MoveSelection(int selected, BoardKey key) const;
    // The character a typed key puts into a cell, or 0 when this board size ignores the key.
    char AcceptedKey(char typed) const;

    // Called after a cell's text or colour changed (the game announces it to the view).
    std::function<void(int index)> onCellChanged;

private:
    struct Cell {
        std::string text;
        int colour = kColourRed;
    };
    void Changed(int index) {
        if (onCellChanged) onCellChanged(index);
    }

    int blockSize_ = 3;
    int gridSize_ = 9;
    std::string symbols_;
    std::vector<Cell> cells_; // slot 0 unused
};

} // namespace sv
