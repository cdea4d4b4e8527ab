#pragma once
// Why a hint holds: the steps of the solver that lead to the hinted cell, in order, starting
// from the candidates the board allows (every empty cell with each symbol its row, column and
// block do not show yet). Only the steps the hinted cell depends on are kept; the last one
// places the hint's symbol.
//
// How a step acts on the candidates, so that anyone can replay the chain:
// - a step that places a symbol leaves its cell that one symbol and removes the symbol from
//   every other cell of the cell's row, column and block that still has several candidates;
// - a step that removes candidates removes exactly those it lists.
#include <string>
#include <vector>

#include "solver/Technique.h"

namespace sv {

enum class HouseKind : int { Row, Column, Block };

// A row, column or block, numbered from 0 (blocks row by row).
struct House {
    HouseKind kind = HouseKind::Row;
    int index = 0;
    friend bool operator==(const House&, const House&) = default;
};

// A cell (its CellIndex, 1-based) and a symbol of the grid's symbol set.
struct CellSymbol {
    int cell = 0;
    char symbol = 0;
    friend bool operator==(const CellSymbol&, const CellSymbol&) = default;
};

struct ChainStep {
    Technique technique = Technique::None;
    // The houses the step reasons about:
    // - Placement (a naked single) and TrialForcing: none;
    // - HiddenSingles, HiddenSubsets, NakedPairs: the one house;
    // - LinesToBlocks: the line, then the block; BlocksToLines: the block, then the line;
    // - Squares: the rectangle's two rows, then its two columns.
    std::vector<House> houses;
    // The cells that make the step's pattern, in cell order unless said otherwise:
    // - a single: its cell;
    // - LinesToBlocks, BlocksToLines: the cells where line and block meet that hold the symbol;
    // - HiddenSubsets: the subset's cells; NakedPairs: the pair's two cells;
    // - Squares: the rectangle's corners (the decided corner first);
    // - TrialForcing: the trial cell, whose every candidate is tried in turn.
    std::vector<int> pattern;
    // The symbols the pattern is about, in symbol order: the single's symbol, the symbol
    // confined by an intersection, the hidden subset, the pair (NakedPairs and Squares), or,
    // for TrialForcing, the branches (the trial cell's candidates, one trial each).
    std::string symbols;
    std::vector<CellSymbol> removes; // the candidates it removed
    CellSymbol places;               // cell 0: the step places nothing
    friend bool operator==(const ChainStep&, const ChainStep&) = default;
};

struct HintChain {
    std::vector<ChainStep> steps;
    // How many steps the hint search made from the board's candidates up to the hint; the
    // chain keeps those of them the hint depends on.
    int stepsSearched = 0;
};

} // namespace sv
