// Every deduction step passes through RecordStep: its points go to the score, and in hint mode
// the first qualifying step about an empty board cell becomes the hint.
#include "language/UiText.h"
#include "solver/ChainRecorder.h"
#include "solver/MaskOps.h"
#include "solver/Sudoku.h"

namespace sv {

void Sudoku::HintModeStep(Technique kind, Tag tag, int cell, Mask symbol) {
    const bool foundBefore = hintFound_;
    CaptureIfQualifies(kind, tag, cell, symbol);
    if (chainRecorder_)
        chainRecorder_->OnRecord(kind, tag, cell, symbol, hintFound_ && !foundBefore);
}

// Hint mode only: the first qualifying step about a cell that is empty on the board.
void Sudoku::CaptureIfQualifies(Technique kind, Tag tag, int cell, Mask symbol) {
    const bool tagged = tag != Tag::None;
    if (cell < 1 || cell > cellCount_ || cellValueLength_[cell] != 0) return;
    const Mask current = cand_[cell];
    const bool single = mask::IsSingle(current);
    switch (kind) {
    case Technique::Placement:
        if (tagged) CaptureHint(cell, current, false, kind);
        break;
    case Technique::HiddenSingles:
        if (tagged) CaptureHint(cell, symbol, false, kind);
        break;
    case Technique::LinesToBlocks:
        if (!tagged) CaptureHint(cell, current, false, kind);
        break;
    case Technique::BlocksToLines:
        if (!tagged && single) CaptureHint(cell, current, false, kind);
        break;
    case Technique::NakedPairs:
        if (!tagged && single) CaptureHint(cell, current, true, kind);
        break;
    case Technique::TrialForcing:
        CaptureHint(cell, symbol, true, kind);
        break;
    default:
        break;
    }
}

void Sudoku::CaptureHint(int cell, Mask symbol, bool english, Technique kind) {
    hintRow_ = RowOf(cell) + 1;
    hintColumn_ = cell - (hintRow_ - 1) * gridSize_;
    hintSymbol_ = MaskToString(symbol);
    const std::string row = std::to_string(hintRow_);
    const std::string column = std::to_string(hintColumn_);
    if (!english) {
        hintText_ = UiString(Text::Row) + " " + row + " " + UiString(Text::Column) + " " + column +
                    " " + UiString(Text::ShouldBe) + " " + hintSymbol_;
    } else if (kind == Technique::NakedPairs) {
        hintText_ = "By ruling out possibilities, row " + row + " column " + column +
                    " could only be " + hintSymbol_;
    } else {
        hintText_ = "By making certain assumptions in a field it seems that row " + row +
                    " column " + column + " could only be " + hintSymbol_;
    }
    hintFound_ = true;
}

} // namespace sv
