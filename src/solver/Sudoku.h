#pragma once
// The grid model and the human-style solver. Every caller refills a model (FillFromGridString,
// or ResetGrid and SetCell) before Solve or GetHint and reads the results back; the game keeps
// one model that the board's commands, the hint and the grader share.
//
// Candidate strings are stored as bit masks (bit s-1 for the s-th symbol of SymbolSet). A mask
// read in ascending bit order is exactly the candidate string in SymbolSet order, so every
// string rule (length, n-th character, equality, substring search) has a mask equivalent.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "solver/HintChain.h"
#include "solver/Technique.h"
#include "solver/TrialGrid.h"

namespace sv {

class ChainRecorder;
class WindowSeam;

// How the last GetHint ended.
enum class HintOutcome : uint8_t {
    Placed,     // offered and accepted: GetHint returned the cell and symbol
    Declined,   // offered and refused
    Conflict,   // the only step found would repeat a symbol its row, column or block holds
    Impossible, // no technique advances the board ("Désolé, conseil impossible")
    Full,       // no empty cell left: the clock was stopped
};

class Sudoku {
public:
    static constexpr int kMaxGridSize = 16;
    static constexpr int kMaxCells = kMaxGridSize * kMaxGridSize;
    using Mask = uint16_t;

    explicit Sudoku(WindowSeam* seam = nullptr);
    // Status strip, message pump, question/information boxes, board test and clock.
    void SetSeam(WindowSeam* seam);

    // Side of a block, 3 or 4; written before SetupGeometry, 0 means 3.
    int BlockSize = 0;
    // The solver may guess once its techniques run out.
    bool AllowGuessing = false;

    void SetupGeometry();
    int GridSize() const { return gridSize_; }
    int CellCount() const { return cellCount_; }
    const std::string& SymbolSet() const { return symbolSet_; }
    // kind 0: (row, column) -> CellIndex; kind 1: (block, position) -> CellIndex.
    int UnitCells(int unit, int position, int kind) const {
        return unitCells_[kind][unit][position];
    }

    void ResetGrid();
    void SetCell(int index, std::string_view symbol); // 1-based CellIndex
    // The usual refill before a solve, hint or grading: ResetGrid, then SetCell for every
    // character of `grid` (a GridString) that is not "0". Characters past CellCount are ignored.
    void FillFromGridString(std::string_view grid);
    std::string GetGridString() const;
    // Every cell decided, every row, column and block holding each symbol once, and every given
    // (a one-character cell value) holding its own symbol.
    bool IsSolved() const;
    void SaveState();
    void RestoreState();

    bool Solve(bool keepStatusPanel);
    // "" or the CellIndex as three digits followed by the symbol, e.g. "0237". A hint whose
    // symbol its row, column or block already holds (the board has a wrong entry the solver
    // reasoned from) is never offered: the player is told the board holds a mistake instead.
    std::string GetHint();
    // The same search, also writing into `chain` the steps that lead to the hint (no steps when
    // no hint is offered). Only this call records them; GetHint() pays nothing for it.
    std::string GetHint(HintChain& chain);
    HintOutcome LastHintOutcome() const { return hintOutcome_; }

    // The cell's possible symbols in SymbolSet order (length 1: decided).
    std::string CandidateStrings(int index) const;
    // The same string appended to `out`, for callers that print every cell of every puzzle and
    // should not allocate a string per cell.
    void AppendCandidateString(int index, std::string& out) const;
    int32_t SolveScore() const { return solveScore_; }
    const std::string& MethodTrail() const { return methodTrail_; }

    // Hint state, readable after GetHint (cleared again at its end except the text and cell).
    const std::string& HintText() const { return hintText_; }
    int HintRow() const { return hintRow_; }       // 1-based
    int HintColumn() const { return hintColumn_; } // 1-based
    const std::string& HintSymbol() const { return hintSymbol_; }
    bool HintFound() const { return hintFound_; }
    Technique CurrentMethod() const { return currentMethod_; }

    // The eight techniques, public so tests can drive one on a prepared grid. Each returns
    // whether it made progress.
    void SeedGivens();
    bool FindHiddenSingles();
    bool ReduceLinesToBlocks();
    bool ReduceBlocksToLines();
    bool FindHiddenSubsets();
    bool ResolveSquares();
    bool FindNakedPairs();
    bool TryForcingCell();

    // Test access: put a candidate string directly into a cell (SymbolSet characters only).
    void SetCandidates(int index, std::string_view symbols);

private:
    friend struct SudokuTestAccess; // tests reach the placement engine directly
    friend class ChainRecorder;     // reads the grid while a hint's steps are recorded

    // The unit tag of a step; see RecordStep.
    enum class Tag : uint8_t { None, Row, Column, Block };
    // Points of a step by kind (its technique, 1..8), without and with a unit tag.
    static constexpr int kStepPoints[kTechniqueCount + 1][2] = {
        {0, 0}, {0, 1}, {30, 30}, {0, 100}, {100, 200}, {80, 80}, {50, 50}, {0, 50}, {200, 200}};

    void PlaceValue(int cell);
    // The trail mark every placement starts with: it takes the guessing number, which no
    // technique has, so the next technique step notes its technique again.
    void NotePlacement() {
        if (lastNotedMethod_ != Technique::Guessing) {
            lastNotedMethod_ = Technique::Guessing;
            NoteMethod();
        }
    }
    void RemoveCandidate(int target, int source);
    void NoteMethod();
    void NoteStep();
    // Records one step: its points go to the score; in hint mode it may capture the hint.
    void RecordStep(Technique kind, Tag tag, int cell, Mask symbol) {
        solveScore_ += kStepPoints[static_cast<int>(kind)][tag == Tag::None ? 0 : 1];
        if (hintMode_) HintModeStep(kind, tag, cell, symbol);
    }
    void HintModeStep(Technique kind, Tag tag, int cell, Mask symbol);
    void CaptureIfQualifies(Technique kind, Tag tag, int cell, Mask symbol);
    void CaptureHint(int cell, Mask symbol, bool english, Technique kind);
    void PushSingle(int cell) { pending_[++pending_[0]] = static_cast<int16_t>(cell); }

    bool HiddenSinglesInUnit(const int16_t* cells, Tag tag, bool& result);
    bool BlockToLine(int block, bool rows, const Mask* groupOr, bool& result);
    bool ResolveSquare(int a);
    bool NakedPairsInUnit(const int16_t* cells, Tag tag, bool& result);
    void HiddenSubsetsInUnit(const int16_t* cells, int slot, bool& result);

    std::string MaskToString(Mask m) const;
    // The one-symbol mask of a character, 0 for a character outside the symbol set.
    Mask SymbolMask(char c) const { return symbolMaskOf_[static_cast<unsigned char>(c)]; }
    int RowOf(int cell) const { return rowOf_[cell]; }
    int ColumnOf(int cell) const { return columnOf_[cell]; }
    int BlockOf(int cell) const { return blockOf_[cell]; }

    WindowSeam* seam_ = nullptr;

    int blockSize_ = 3;
    int gridSize_ = 9;
    int cellCount_ = 81;
    Mask fullMask_ = 0x1FF;
    std::string symbolSet_ = "123456789";
    // [kind][unit][position]: kind 0 rows (read transposed for columns), kind 1 blocks.
    std::array<std::array<std::array<int16_t, kMaxGridSize>, kMaxGridSize>, 2> unitCells_{};
    // Column lists, the transpose of kind 0, kept so every unit is a contiguous list.
    std::array<std::array<int16_t, kMaxGridSize>, kMaxGridSize> columnCells_{};
    // Per cell (1-based): its row, column and block, from 0.
    std::array<uint8_t, kMaxCells + 1> rowOf_{}, columnOf_{}, blockOf_{};
    // Per cell: its block's cells, then its row's and its column's cells outside the block.
    std::array<std::array<int16_t, 3 * kMaxGridSize>, kMaxCells + 1> peers_{};

    // Per-cell arrays, slot 0 unused (except PendingSingles' count).
    std::array<Mask, kMaxCells + 1> cand_{};
    std::array<Mask, kMaxCells + 1> savedCand_{};
    std::array<char, kMaxCells + 1> cellValue_{};          // first character, 0 when empty
    std::array<uint8_t, kMaxCells + 1> cellValueLength_{}; // length of the given's string
    std::array<int16_t, kMaxCells + 1> pending_{};
    std::string gridString_;

    Technique currentMethod_ = Technique::None;
    Technique lastNotedMethod_ = Technique::None;
    std::string methodTrail_;
    int32_t solveScore_ = 0;
    int32_t savedScore_ = 0;
    bool hintMode_ = false;
    bool hintFound_ = false;
    std::string hintText_;
    int hintRow_ = 0;
    int hintColumn_ = 0;
    std::string hintSymbol_;
    HintOutcome hintOutcome_ = HintOutcome::Declined;
    // The hint's symbol is already held by a filled cell of its row, column or block.
    bool HintContradictsBoard() const;

    // Technique 8: its trials, and the cells still in the running with their value.
    TrialGrid trials_;
    std::array<int16_t, kMaxCells> forcingCells_{};
    std::array<Mask, kMaxCells> forcingValues_{};
    // Per unit (columns, rows, blocks): its candidates when hidden subsets last found nothing
    // there. All zero at first, a unit that holds nothing, where the scan finds nothing too.
    std::array<std::array<Mask, kMaxGridSize>, 3 * kMaxGridSize> subsetsFoundNothing_{};
    // By character: its one-symbol mask, so the givens are looked up without a string search.
    // Kept last: it is read rarely, and the hot per-cell arrays keep their places.
    std::array<Mask, 256> symbolMaskOf_{};
    // Only while GetHint(HintChain&) runs: every technique tells it about its steps. Techniques
    // test it where they find something, never in their scanning loops.
    ChainRecorder* chainRecorder_ = nullptr;
};

} // namespace sv
