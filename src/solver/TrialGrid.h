#pragma once
// The grid that technique 8 runs its trials on. A trial places one symbol and then every cell
// left with a single candidate, exactly as Sudoku::PlaceValue does, but here each symbol's
// open cells and the open cells themselves are also kept as bit sets: a placement finds the
// peers it decides with a few ANDs instead of reading all of its peers' candidates. Trials
// are four placements in five of a solve with guessing, so this is where most of them run.
//
// Only the candidates change; a trial records no step, scores nothing and notes no method
// (the caller notes the placement mark the first trial would have left).
#include <array>
#include <cstdint>

namespace sv {

class TrialGrid {
public:
    using Mask = uint16_t;
    static constexpr int kMaxCells = 256;

    // The unit table of a grid of `blockSize` 3 or 4; cells are numbered from 1.
    void SetupGeometry(int blockSize);

    // Takes `cand` (indexed by cell, slot 0 unused) as the grid every trial starts from.
    void Load(const Mask* cand);
    // Back to the loaded grid after a trial.
    void Reset();

    // Places `symbol` in the open `cell` and every single it leads to, in the order of
    // Sudoku::PlaceValue.
    void Try(int cell, Mask symbol);
    // The same, watching `count` open cells: may stop as soon as all of them are decided,
    // since their values can no longer change.
    void TryWatching(int cell, Mask symbol, const int16_t* cells, int count);

    Mask Candidates(int cell) const { return cand_[cell]; }
    // The cells open in the loaded grid that the last trial decided, in cell order, other than
    // the tried `cell`, with their values. Returns their count.
    int Decided(int cell, int16_t* cells, Mask* values) const;

private:
    static constexpr int kWords = kMaxCells / 64;
    using Bits = std::array<uint64_t, kWords>;

    // The open `cell` left with `symbol` alone.
    void Fix(int cell, Mask symbol);
    template <int W, bool Watch> void Propagate(int cell);

    int cellCount_ = 81;
    int gridSize_ = 9;
    int words_ = 2; // of a bit set, for this grid
    // Per cell: all its peers, then the other cells of its block, of its row outside the block
    // and of its column outside the block, the order in which a placement visits its peers.
    // Bit k is cell k + 1.
    enum PeerGroup { kAll, kBlock, kRow, kColumn };
    std::array<std::array<Bits, 4>, kMaxCells + 1> peers_{};
    // The grid during a trial and as loaded: candidates, each symbol's cells that hold it
    // (decided ones included; a placement reads them together with the open cells), and the
    // cells with several candidates.
    std::array<Mask, kMaxCells + 1> cand_{}, baseCand_{};
    std::array<Bits, 16> holders_{}, baseHolders_{};
    Bits open_{}, baseOpen_{};
    // While a watching trial runs: 1 for each watched cell, and how many of them it has not
    // yet decided.
    std::array<uint8_t, kMaxCells + 1> watched_{};
    int watchedLeft_ = 0;
};

} // namespace sv
