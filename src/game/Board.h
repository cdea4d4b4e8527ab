#pragma once
// The board as the player sees it: the symbol and the text colour of every cell. The board is
// the game's state while playing; the solver model is refilled from it when a hint or a
// solution is asked. Plain C++ so the rules can be checked without any widget. A cell's text
// is empty or one character.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/Colours.h"

namespace sv {

// A cell's notes (pencil marks): bit k set when the player noted SymbolSet()[k].
using NoteMask = std::uint16_t;

// Everything the player sees of one cell, as a value: what the undo history and the kept game
// store.
struct CellState {
    std::string text;
    int colour = kColourRed;
    NoteMask notes = 0;
    bool operator==(const CellState&) const = default;
};

// The whole board at one moment: its block size and its cells, row by row from cell 1.
struct BoardState {
    int blockSize = 3;
    std::vector<CellState> cells;
    bool operator==(const BoardState&) const = default;
};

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
    NoteMask Notes(int index) const { return cells_[index].notes; }
    void SetNotes(int index, NoteMask notes);
    // The note bit of `symbol` on this board; 0 for a character that is no symbol here.
    NoteMask NoteBit(char symbol) const;
    // The notes of the symbols cell `index` may still take (CellCandidates as a mask).
    NoteMask CandidateNotes(int index) const;
    // The notes of cell `index` that its row, column or block already shows: allowed (players
    // reason with them) but shown as wrong.
    NoteMask WrongNotes(int index) const {
        return cells_[index].notes ? cells_[index].notes & ~CandidateNotes(index) : 0;
    }
    // `symbol` struck from the notes of every cell sharing a row, column or block with cell
    // `index`, its own included: once placed, it is no longer possible there.
    void StrikeNoteAround(int index, char symbol);

    // The board as a value, and back: Restore takes a state of this board's size (another
    // size is refused, returning false) and announces every cell that changed.
    BoardState State() const;
    bool Restore(const BoardState& state);

    // Every cell empty, without notes, and locked.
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
    using Cell = CellState;
    void Changed(int index) {
        if (onCellChanged) onCellChanged(index);
    }

    int blockSize_ = 3;
    int gridSize_ = 9;
    std::string symbols_;
    std::vector<Cell> cells_; // slot 0 unused
};

} // namespace sv
