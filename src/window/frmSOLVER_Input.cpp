// The player's hand on the board: clicks, typed symbols with their check, the arrow keys and
// Delete, and the right-button menu of a cell's possible symbols. The game decides what a key
// or a choice does to the board; these move the focus and the marker and show the menu.
#include <QGuiApplication>
#include <QMenu>

#include "controls/isButton.h"
#include "window/BoardView.h"
#include "window/frmPop.h"
#include "window/frmSOLVER.h"
#include "window/PopupMenus.h"

namespace sv {

namespace {

bool ToBoardKey(int key, BoardKey& out) {
    switch (key) {
    case Qt::Key_Left:
        out = BoardKey::Left;
        return true;
    case Qt::Key_Up:
        out = BoardKey::Up;
        return true;
    case Qt::Key_Right:
        out = BoardKey::Right;
        return true;
    case Qt::Key_Down:
        out = BoardKey::Down;
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        out = BoardKey::Delete;
        return true;
    default:
        return false;
    }
}
} // namespace

void frmSOLVER::Select(int index, bool showMarker) {
    game_.SetSelection(index);
    view_->MoveMarker(index);
    view_->SetMarkerVisible(showMarker);
}

void frmSOLVER::FocusCell(int index) {
    // Before the window is shown the focus cannot move; the game carries on without it.
    if (index >= 1 && index <= view_->CellCount()) view_->Cell(index)->setFocus();
}

void frmSOLVER::txtCELL_Click(int index) {
    Select(index, game_.ClockRuns());
}

void frmSOLVER::txtCELL_KeyPress(int index, QChar key) {
    if (!game_.TypingAllowed()) return;
    if (key.unicode() > 0x7f) return;
    const char typed = static_cast<char>(key.unicode());
    // 0 is no symbol on either board: it empties the cell, as Delete does.
    if (typed == '0') {
        DeleteMarked(index);
        return;
    }
    if (game_.NotesMode()) {
        // A note is written where the player is and the keyboard stays there.
        if (game_.ToggleNote(index, typed)) Select(index, true);
        return;
    }
    if (!game_.TypeSymbol(index, typed)) return;
    CheckCellEntry(index);
    Select(index, true);
    CheckGameOver();
}

void frmSOLVER::CheckCellEntry(int index) {
    if (!game_.CheckCellEntry(index)) return; // refused: the focus stays
    const int next = game_.board().NextCell(index);
    if (!game_.board().IsLocked(next)) {
        FocusCell(next);
        view_->MoveMarker(next);
    }
}

void frmSOLVER::txtCELL_KeyDown(int index, int key) {
    BoardKey k;
    // A veiled board keeps its selection where it is: the marker would show through the veil.
    if (game_.Paused() || !ToBoardKey(key, k)) return;
    // With no cell selected the keys start from the cell that has the focus. Delete empties
    // the marked cell: after a typed symbol the focus has moved on to the next cell, and the
    // player means the symbol they see marked, not the neighbour's.
    if (k == BoardKey::Delete) {
        DeleteMarked(index);
        return;
    }
    const int s = game_.board().MoveSelection(game_.Selection() > 0 ? game_.Selection() : index, k);
    game_.SetSelection(s);
    FocusCell(s);
    view_->MoveMarker(s);
}

void frmSOLVER::DeleteMarked(int index) {
    const int s = game_.Selection() > 0 ? game_.Selection() : index;
    game_.DeleteSymbol(s);
    game_.SetSelection(s);
    FocusCell(s);
    view_->MoveMarker(s);
}

void frmSOLVER::txtCELL_MouseUp(int index, Qt::MouseButton button, const QPoint& globalPos) {
    if (button != Qt::RightButton) return;
    const Board& board = game_.board();
    // The symbol menu where it has something to offer; the board's menu everywhere else (a
    // given can take no other symbol, a won board no change), and with Shift held on any cell.
    if (!game_.CellHelpOffered(index) ||
        (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier)) {
        ShowBoardMenu(globalPos);
        return;
    }
    FocusCell(index);
    view_->MoveMarker(index);
    const std::string cand = game_.OpenCellHelp(index);
    pop_->ResetPopup();
    if (cand.empty()) return; // the game has said why
    const std::string& symbols = board.SymbolSet();
    for (char c : cand) pop_->SetPopupEntry(static_cast<int>(symbols.find(c)) + 1, true);
    pop_->SetPopupEntry(0, false);
    const std::string& text = board.Text(index);
    if (board.IsSymbol(text))
        pop_->SetPopupEntry(static_cast<int>(symbols.find(text[0])) + 1, true, true);
    services_.menus.Popup(*pop_->mnuPopup, globalPos);
}

void frmSOLVER::Popup_Click(int k, bool wasChecked) {
    // The last symbol may come from this menu as well as from the keyboard: same ending.
    if (game_.ChooseCellSymbol(k, wasChecked)) CheckGameOver();
}

} // namespace sv
