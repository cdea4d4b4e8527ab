/*
 * Builds and redraws the board's cell buttons and selection marker from the Board it reads. Every
 * cell copies the hidden template at slot 0, so Build must run before Refresh or ShowCell can
 * reach cells 1..CellCount. ShowSelection, SetLitEqualSymbols and ShowStepNotes each store one
 * piece of display state and redraw every cell. ShowCell reads all of that state together to
 * choose face, frame, notes and tool tip, while Refresh redraws only the cells a change can
 * affect.
 */
#include "window/BoardView.h"

#include <QWidget>

#include "controls/BgrColor.h"
#include "controls/isButton.h"
#include "controls/Panel3D.h"
#include "controls/XP_ProgressBar.h"
#include "game/Board.h"
#include "solver/CellUnits.h"
#include "window/BoardGeometry.h"
#include "window/CellLooks.h"

namespace sv {

namespace {
const QColor kMarkerOrange = FromBgr(kColourOrange);
const QColor kMarkerBlack = FromBgr(kColourBlack);
} // namespace

BoardView::BoardView(QWidget* window, const Board& board)
    : QObject(window), window_(window), board_(board) {
    auto* tmpl = new isButton(window_);
    tmpl->SetFontBold(true);
    tmpl->SetForeColor(kColourRed);
    tmpl->setFocusPolicy(Qt::StrongFocus);
    tmpl->hide();
    cells_.push_back(tmpl);

    marker_ = new Panel3D(window_);
    marker_->SetBevel(Panel3D::Bevel::None);
    marker_->SetBackColor(kMarkerOrange);
    marker_->resize(8, 8);
    // Clicks on the marker's corner pass through to the cell beneath it.
    marker_->setAttribute(Qt::WA_TransparentForMouseEvents);
    marker_->hide();
}

// Each new cell copies its look from the template, so this must run before MakeCell: blocks of 3
// give 40-pixel cells with 20-pixel symbols.
void BoardView::SizeCellTemplate() {
    const int size = board_geometry::CellSize(board_.BlockSize());
    cells_[0]->resize(size, size);
    QFont f = cells_[0]->font();
    f.setPixelSize(board_geometry::SymbolPixelSize(board_.BlockSize()));
    cells_[0]->setFont(f);
}

isButton* BoardView::MakeCell(int index) {
    auto* cell = new isButton(window_);
    cell->CopyLookFrom(*cells_[0]);
    const CellPlace place = CellPlaceOf(board_.BlockSize(), index);
    cell->setGeometry(place.left, place.top, place.size, place.size);
    // Each lambda captures the cell's index, so the signals name the cell and not the widget.
    connect(cell, &isButton::Click, this, [this, index] { emit CellClick(index); });
    connect(cell, &isButton::KeyPress, this,
            [this, index](QChar k) { emit CellKeyPress(index, k); });
    connect(cell, &isButton::KeyDown, this, [this, index](int k) { emit CellKeyDown(index, k); });
    // The position is turned into screen coordinates, ready for a menu to pop up there.
    connect(cell, &isButton::MouseUp, this, [this, index, cell](Qt::MouseButton b, QPoint pos) {
        emit CellMouseUp(index, b, cell->mapToGlobal(pos));
    });
    return cell;
}

void BoardView::Build(XP_ProgressBar* progress) {
    // Keeps only the template: slot 0 survives every rebuild.
    for (size_t i = 1; i < cells_.size(); ++i) delete cells_[i];
    cells_.resize(1);
    SizeCellTemplate();

    const int n = board_.GridSize();
    progress->SetMin(0);
    // One step per cell plus one per row: a 9x9 board gives 81 + 9 = 90.
    progress->SetMax(n * n + n);
    progress->SetValue(0);
    progress->show();
    progress->raise();
    cells_.reserve(board_.CellCount() + 1);
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            progress->SetValue(progress->Value() + 1);
            // The index given is the vector's size before the push, so the k-th cell built gets
            // index k.
            cells_.push_back(MakeCell(static_cast<int>(cells_.size())));
        }
        progress->SetValue(progress->Value() + 1);
        // Draw the bar once per row so the player sees the build going on.
        if (window_->isVisible()) progress->repaint();
    }
    // Without this reset, a later ShowSelection of the old index would return early and leave the
    // new cells unmarked.
    shownSelection_ = 0; // new cells have the plain look
    for (int i = 1; i <= board_.CellCount(); ++i) {
        ShowText(i);
        ShowCell(i);
        cells_[i]->show();
    }
    cells_[0]->hide();
    progress->hide();
    progress->SetValue(0);
    marker_->raise();
    SetMarkerVisible(false);
}

void BoardView::Refresh(int index) {
    // Index 0 refreshes only the template's text and then stops before any cell is drawn.
    if (index >= static_cast<int>(cells_.size())) return; // board resized before the build
    ShowText(index);
    if (index < 1) return;
    // A symbol here lights or stops lighting its equals everywhere; elsewhere it changes
    // only the notes of its units (which turn wrong or right).
    if (index == shownSelection_ && litEqualSymbols_) {
        for (int i = 1; i <= CellCount(); ++i) ShowCell(i);
        return;
    }
    // Its row, then the rest of its column and block: a whole board dealt changes every cell
    // in turn, so going through every cell of the board for each would grow with its square.
    const int n = board_.GridSize();
    const int b = board_.BlockSize();
    const CellUnits at = UnitsOfCell(index - 1, b);
    auto show = [&](int row, int column) {
        // Row and column are 0-based: on 9x9, row 2 and column 4 give cell 2*9+4+1 = 23.
        if (const int i = row * n + column + 1; i <= CellCount()) ShowCell(i);
    };
    for (int c = 0; c < n; ++c) show(at.row, c);
    for (int r = 0; r < n; ++r)
        if (r != at.row) show(r, at.column);
    // Rounds down to the block's first row and column: row 5 with blocks of 3 gives 3.
    const int top = at.row / b * b;
    const int left = at.column / b * b;
    // Skips the block's cells already drawn with the row or column, so each cell is drawn once: 9
    // + 8 + 4 = 21 on 9x9.
    for (int r = top; r < top + b; ++r)
        for (int c = left; c < left + b; ++c)
            if (r != at.row && c != at.column) show(r, c);
}

void BoardView::ShowText(int index) {
    isButton* cell = cells_[index];
    cell->SetCaption(QString::fromStdString(board_.Text(index)));
    cell->SetForeColor(board_.Colour(index));
}

void BoardView::MoveMarker(int index) {
    if (index < 1 || index > CellCount()) return;
    marker_->move(cells_[index]->pos());
    marker_->raise();
}

void BoardView::SetMarkerVisible(bool visible) {
    marker_->setVisible(visible);
}

void BoardView::Blink() {
    markerOrange_ = !markerOrange_;
    marker_->SetBackColor(markerOrange_ ? kMarkerOrange : kMarkerBlack);
}

void BoardView::ShowSelection(int index) {
    // An out-of-range index means no selection, and an unchanged one returns without redrawing.
    if (index < 0 || index > CellCount()) index = 0;
    if (index == shownSelection_) return;
    shownSelection_ = index;
    for (int i = 1; i <= CellCount(); ++i) ShowCell(i);
}

void BoardView::ShowStepNotes(const StepNotes* notes) {
    // Clearing step notes that are not shown has nothing to redraw.
    if (!notes && !showStepNotes_) return;
    showStepNotes_ = notes != nullptr;
    if (notes) stepNotes_ = *notes;
    for (int i = 1; i <= CellCount(); ++i) ShowCell(i);
}

void BoardView::SetLitEqualSymbols(bool on) {
    if (on == litEqualSymbols_) return;
    litEqualSymbols_ = on;
    for (int i = 1; i <= CellCount(); ++i) ShowCell(i);
}

char BoardView::LitSymbol() const {
    if (!litEqualSymbols_ || shownSelection_ < 1 || shownSelection_ > board_.CellCount()) return 0;
    const std::string& text = board_.Text(shownSelection_);
    // Only text the board calls a symbol lights its equals; its first character is the one
    // compared.
    return board_.IsSymbol(text) ? text[0] : 0;
}

void BoardView::ShowCell(int i) {
    using namespace cell_look;
    isButton* cell = cells_[i];
    const int index = shownSelection_;
    const char lit = LitSymbol();
    const bool selected = i == index;
    const bool equal = !selected && lit != 0 && board_.Text(i) == std::string(1, lit);
    const bool inUnit = index > 0 && !selected && board_.SharesUnit(i, index);
    // The selected face wins over the lit one, which wins over the unit tint; any other cell gets
    // an invalid QColor().
    cell->SetBackColor(selected ? kSelectedFace : equal ? kLitFace : inUnit ? kUnitTint : QColor());
    cell->SetFrameColor(selected ? kSelectedFrame : equal ? kLitFrame : QColor());

    CellMarks marks;
    // Step notes replace the player's notes only in empty cells; otherwise the player's notes show
    // if any are set.
    if (showStepNotes_ && board_.Text(i).empty()) {
        marks.side = board_.BlockSize();
        marks.symbols = QString::fromStdString(board_.SymbolSet());
        marks.shown = stepNotes_.candidates[i];
        marks.wrong = stepNotes_.removed[i];
        marks.lit = stepNotes_.placed[i];
    } else if (const NoteMask notes = board_.Notes(i); notes != 0 && board_.Text(i).empty()) {
        marks.side = board_.BlockSize();
        marks.symbols = QString::fromStdString(board_.SymbolSet());
        marks.shown = notes;
        marks.wrong = board_.WrongNotes(i);
        marks.lit = board_.NoteBit(lit);
    }
    cell->SetMarks(marks);
    // Where the notes are dots, the tool tip reads them out.
    QString tip;
    if (marks.shown && !cell->MarksReadable()) {
        tip = notesTip_;
        // Bit k of the mask stands for symbols[k]: a mask of 0b101 over "123…" appends " 1 3".
        for (int k = 0; k < marks.symbols.size(); ++k)
            if (marks.shown & (1u << k)) tip += QLatin1Char(' ') + marks.symbols[k];
    }
    // The tool tip is set only when its text changed.
    if (cell->toolTip() != tip) cell->setToolTip(tip);
}

} // namespace sv
