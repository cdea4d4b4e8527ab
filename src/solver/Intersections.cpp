// Techniques 3 and 4: a symbol confined to the overlap of a line and a block leaves the rest
// of the block (3) or of the line (4).
#include <bit>

#include "solver/ChainRecorder.h"
#include "solver/MaskOps.h"
#include "solver/Sudoku.h"
#include "solver/UnitLanes.h"

namespace sv {

using mask::Count;

bool Sudoku::ReduceLinesToBlocks() {
    currentMethod_ = Technique::LinesToBlocks;
    bool result = false;
    const int n = gridSize_, b = blockSize_;
    // The positions of a block's first column (b positions, one per block row).
    unsigned blockColumn = 0;
    for (int r = 0; r < b; ++r) blockColumn |= 1u << (r * b);
    for (int pass = 0; pass < 2; ++pass) {
        const bool rows = pass == 0;
        const Tag tag = rows ? Tag::Row : Tag::Column;
        for (int i = 0; i < n; ++i) {
            const int16_t* line = rows ? unitCells_[0][i].data() : columnCells_[i].data();
            // Per symbol, the groups of the line (one per block it crosses) holding it.
            // (Walked group by group: a division by the block size per cell was the costliest
            // step of this technique.)
            Mask groupOr[4] = {0, 0, 0, 0};
            for (int g = 0, k = 0; g < b; ++g)
                for (int t = 0; t < b; ++t, ++k) {
                    const unsigned m = cand_[line[k]];
                    groupOr[g] |= static_cast<Mask>(m & (0u - mask::HasSeveral(m)));
                }
            Mask confined[4];
            for (int g = 0; g < b; ++g) {
                Mask others = 0;
                for (int h = 0; h < b; ++h)
                    if (h != g) others |= groupOr[h];
                confined[g] = static_cast<Mask>(groupOr[g] & ~others);
            }
            Mask anyConfined = 0;
            for (int g = 0; g < b; ++g) anyConfined |= confined[g];
            for (; anyConfined; anyConfined &= static_cast<Mask>(anyConfined - 1)) {
                const int s = mask::Index(anyConfined);
                const Mask d = static_cast<Mask>(1u << s);
                // The groups' confined symbols are disjoint, so exactly one holds d; summed
                // rather than searched, as which one it is follows no pattern.
                int g = 0;
                for (int h = 1; h < b; ++h) g += h & -static_cast<int>((confined[h] >> s) & 1u);
                const int block = rows ? (i / b) * b + g : g * b + i / b;
                const int16_t* blockCells = unitCells_[1][block].data();
                // Most confined symbols have nothing to remove: the block's cells outside the
                // line that hold the symbol are picked out without a branch per cell. A
                // placement below only ever removes candidates, so the cells still to visit
                // are among these, and each is tested again when its turn comes.
                const unsigned outsideLine =
                    rows ? ~(((1u << b) - 1) << (i % b * b)) : ~(blockColumn << (i % b));
                unsigned holders = 0;
#if defined(__SSE2__)
                {
                    const lanes::Unit unit = lanes::LoadUnit(cand_.data(), blockCells, n);
                    const __m128i symbol = _mm_set1_epi16(static_cast<short>(d));
                    auto holds = [&](__m128i m) {
                        return _mm_cmpeq_epi16(_mm_and_si128(m, symbol), symbol);
                    };
                    holders = static_cast<unsigned>(
                        _mm_movemask_epi8(_mm_packs_epi16(holds(unit.low), holds(unit.high))));
                }
#else
                for (int m = 0; m < n; ++m)
                    holders |= ((static_cast<unsigned>(cand_[blockCells[m]]) >> s) & 1u) << m;
#endif
                bool announced = false;
                for (unsigned left = holders & outsideLine; left; left &= left - 1) {
                    const int m = std::countr_zero(left);
                    const int c = blockCells[m];
                    if (!(cand_[c] & d)) continue;
                    NoteStep();
                    if (!announced) {
                        if (chainRecorder_) [[unlikely]]
                            chainRecorder_->OnIntersection(
                                Technique::LinesToBlocks,
                                {rows ? HouseKind::Row : HouseKind::Column, i}, block, d);
                        RecordStep(Technique::LinesToBlocks, tag, blockCells[0], 0);
                        result = true;
                        announced = true;
                    }
                    cand_[c] = static_cast<Mask>(cand_[c] & ~d);
                    if (mask::IsSingle(cand_[c])) {
                        RecordStep(Technique::LinesToBlocks, Tag::None, c, 0);
                        if (hintFound_) return true;
                        PlaceValue(c);
                        if (chainRecorder_) [[unlikely]]
                            chainRecorder_->Resume();
                    }
                }
            }
        }
    }
    return result;
}

bool Sudoku::ReduceBlocksToLines() {
    currentMethod_ = Technique::BlocksToLines;
    bool result = false;
    const int n = gridSize_, b = blockSize_;
    for (int i = 0; i < n; ++i) {
        // Per row and per column of the block, the candidates of its undecided cells: a symbol
        // is confined to one line of the block when exactly one of them holds it. (One OR per
        // cell; a record of rows and columns per symbol took a branch per candidate.)
        Mask rowOr[4] = {0, 0, 0, 0}, columnOr[4] = {0, 0, 0, 0};
        const int16_t* cells = unitCells_[1][i].data();
        for (int t = 0, k = 0; t < b; ++t)
            for (int v = 0; v < b; ++v, ++k) {
                const unsigned m = cand_[cells[k]];
                const Mask open = static_cast<Mask>(m & (0u - mask::HasSeveral(m)));
                rowOr[t] |= open;
                columnOr[v] |= open;
            }
        if (BlockToLine(i, true, rowOr, result)) return true;
        if (BlockToLine(i, false, columnOr, result)) return true;
    }
    return result;
}

// Removes each symbol confined to one line of block i from that line outside the block, in
// symbol order; `groupOr` holds the block's lines as ReduceBlocksToLines gathered them.
// Returns true when a hint was captured and the technique must stop at once.
bool Sudoku::BlockToLine(int i, bool rows, const Mask* groupOr, bool& result) {
    const int n = gridSize_, b = blockSize_;
    const int ownGroup = rows ? i % b : i / b;
    const Tag tag = rows ? Tag::Row : Tag::Column;
    Mask once = 0, twice = 0;
    for (int g = 0; g < b; ++g) {
        twice |= static_cast<Mask>(once & groupOr[g]);
        once |= groupOr[g];
    }
    // The block's own stretch of the line is left alone.
    const unsigned outsideBlock = ~(((1u << b) - 1) << (ownGroup * b));
    for (Mask confined = static_cast<Mask>(once & ~twice); confined;
         confined &= static_cast<Mask>(confined - 1)) {
        const int s = std::countr_zero(static_cast<unsigned>(confined));
        const Mask symbol = static_cast<Mask>(1u << s);
        // Exactly one of the block's lines holds the symbol; summed rather than searched.
        int g = 0;
        for (int h = 1; h < b; ++h) g += h & -static_cast<int>((groupOr[h] >> s) & 1u);
        const int line = (rows ? i / b : i % b) * b + g;
        const int16_t* lineCells = rows ? unitCells_[0][line].data() : columnCells_[line].data();
        // Most confined symbols have nothing to remove: the line's undecided cells holding the
        // symbol are picked out without a branch per cell. A placement below only removes
        // candidates, so the cells still to visit are among these; each is tested again when
        // its turn comes.
        unsigned holders = 0;
        for (int l = 0; l < n; ++l) {
            const unsigned c = cand_[lineCells[l]];
            holders |= (((c >> s) & 1u) & static_cast<unsigned>(mask::HasSeveral(c))) << l;
        }
        bool announced = false;
        for (unsigned left = holders & outsideBlock; left; left &= left - 1) {
            const int cell = lineCells[std::countr_zero(left)];
            if (!mask::HasSeveral(cand_[cell]) || !(cand_[cell] & symbol)) continue;
            NoteStep();
            if (!announced) {
                if (chainRecorder_) [[unlikely]]
                    chainRecorder_->OnIntersection(
                        Technique::BlocksToLines, {rows ? HouseKind::Row : HouseKind::Column, line},
                        i, symbol);
                RecordStep(Technique::BlocksToLines, tag, unitCells_[1][i][0], 0);
                result = true;
                announced = true;
            }
            cand_[cell] = static_cast<Mask>(cand_[cell] & ~symbol);
            RecordStep(Technique::BlocksToLines, Tag::None, cell, 0);
            if (mask::IsSingle(cand_[cell])) {
                if (hintFound_) return true;
                PlaceValue(cell);
                if (chainRecorder_) [[unlikely]]
                    chainRecorder_->Resume();
            }
        }
    }
    return false;
}

} // namespace sv
