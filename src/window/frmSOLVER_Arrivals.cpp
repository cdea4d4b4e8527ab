// Puzzles in and out besides Charger and Sauvegarder: paste and copy through the clipboard, and
// the player's own puzzle ("Saisir une grille", then "Jouer"). The board's menu and the keys
// lead here; the game runs each flow, these add the clipboard, the focus and the marker.
#include <QAction>
#include <QMenu>

#include "language/UiTextQt.h"
#include "shell/Clipboard.h"
#include "window/BoardView.h"
#include "window/frmPop.h"
#include "window/frmSOLVER.h"

namespace sv {

void frmSOLVER::BuildBoardMenu() {
    boardMenu_ = new QMenu(this);
    const auto add = [this](Text text, const QKeySequence& keys, auto handler) {
        QAction* action = boardMenu_->addAction(Ui(text));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        // On the window too, so the keys work without the menu.
        addAction(action);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    add(Text::PastePuzzle, QKeySequence(Qt::CTRL | Qt::Key_V), [this] { PastePuzzle(); });
    add(Text::CopyBoard, QKeySequence(Qt::CTRL | Qt::Key_C), [this] { CopyBoard(false); });
    add(Text::CopyGivens, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
        [this] { CopyBoard(true); });
    boardMenu_->addSeparator();
    add(Text::EnterGrid, QKeySequence(Qt::CTRL | Qt::Key_E), [this] { BeginEntry(); });
    playEntry_ = add(Text::PlayEntry, QKeySequence(Qt::CTRL | Qt::Key_J), [this] { PlayEntry(); });
    playEntry_->setEnabled(false);
    connect(&game_, &Game::EnteringChanged, playEntry_, &QAction::setEnabled);
    // The same entries under the symbols of a cell's right-button menu.
    pop_->mnuPopup->addSeparator();
    pop_->mnuPopup->addActions(boardMenu_->actions());
}

void frmSOLVER::ShowArrivedPuzzle() {
    GetAllRCPos();
    view_->SetMarkerVisible(false);
    FocusFirstTypableCell();
}

void frmSOLVER::PastePuzzle() {
    if (game_.PastePuzzle(services_.clipboard.Text().toStdString())) ShowArrivedPuzzle();
}

void frmSOLVER::CopyBoard(bool givensOnly) {
    services_.clipboard.SetText(QString::fromStdString(game_.BoardLine(givensOnly)));
}

void frmSOLVER::BeginEntry() {
    if (!game_.BeginEntry()) return; // the game in progress is kept
    Select(1, true);
    FocusCell(1);
}

void frmSOLVER::PlayEntry() {
    if (!game_.PlayEntry()) return; // back to the entry, or nothing was being entered
    ShowArrivedPuzzle();
}

} // namespace sv
