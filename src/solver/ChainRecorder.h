#pragma once
// Records the steps of one hint search as the solver makes them, then keeps those the hint
// depends on. The techniques announce each step with its pattern; what a step removed is read
// from the grid, by comparing it with a copy taken at the previous announcement, so the
// solver's removal loops stay as they are.
#include <array>
#include <cstdint>
#include <vector>

#include "solver/HintChain.h"
#include "solver/Sudoku.h"

namespace sv {

struct RecordedStep {
    ChainStep step;
    // A hidden single, a square or a forced cell: its placement is still to come, and the
    // placement's record belongs to this step.
    bool placementPending = false;
};

class ChainRecorder {
public:
    using Mask = Sudoku::Mask;
    using Tag = Sudoku::Tag;

    // Starts from the board's candidates: every filled cell holds its symbol, every empty cell
    // each symbol no filled cell of its row, column or block shows.
    explicit ChainRecorder(const Sudoku& sudoku);

    // Every step record of the hint search; `captured`: this record became the hint.
    void OnRecord(Technique kind, Tag tag, int cell, Mask symbol, bool captured);
    // Technique 3 (line, then block) or 4 (block, then line): `symbol` is confined to where
    // `line` and `block` meet.
    void OnIntersection(Technique kind, House line, int block, Mask symbol);
    // Technique 5: the unit's cells at the positions of `home` hold `subset` alone.
    void OnHiddenSubset(const int16_t* unitCells, uint16_t home, Mask subset);
    // Technique 6: corner `a` is decided; `b` shares its row, `c` its column.
    void OnSquare(int a, int b, int c, int d);
    // Technique 7: the unit's cells at positions d and e hold the same two candidates.
    void OnNakedPair(const int16_t* unitCells, int d, int e);
    // Technique 8: every candidate of `trialCell` decides `cell` as `symbol`.
    void OnForcing(int trialCell, int cell, Mask symbol);
    // A technique goes on with its step after a placement it made.
    void Resume();

    // The steps the hint depends on, in order.
    HintChain Chain() const;

private:
    void Flush();
    void Open(ChainStep step, bool placementPending);
    void Finish(ChainStep step);
    ChainStep NakedSingle(int cell) const;
    House HouseOfList(const int16_t* unitCells) const;
    char Symbol(Mask m) const;
    std::string Symbols(Mask m) const;

    const Sudoku& sudoku_;
    std::array<Mask, Sudoku::kMaxCells + 1> base_{};   // the board's candidates
    std::array<Mask, Sudoku::kMaxCells + 1> shadow_{}; // the grid at the last announcement
    std::vector<RecordedStep> steps_;
    int open_ = -1;          // the step removals are credited to
    int lastTechnique_ = -1; // the step a technique resumes
    bool done_ = false;
};

} // namespace sv
