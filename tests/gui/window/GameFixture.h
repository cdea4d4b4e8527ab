#pragma once
// A main window started over test doubles: a settings store and a program folder (language
// file, small puzzle book) in a temporary folder, scripted boxes and menus, a clock moved by
// hand, a seeded random source, a lock that says whether another copy runs, and a notification
// area moved by hand.
#include <deque>
#include <functional>
#include <memory>
#include <QMenu>
#include <QPoint>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "creator/Random.h"
#include "settings/SettingsStore.h"
#include "support/FakeClipboard.h"
#include "support/FakeTrayIcon.h"
#include "support/ManualClock.h"
#include "support/ScriptedDialogs.h"
#include "window/frmSOLVER.h"
#include "window/PopupMenus.h"
#include "window/ProgramSeams.h"
#include "window/SingleInstance.h"

namespace sv::test {

class FakeInstanceLock : public InstanceLock {
public:
    bool otherCopyRuns = false;
    // Times a refused start called the running copy.
    int calls = 0;
    // What a later start calling this copy runs.
    std::function<void()> bringBack;
    bool TryAcquire() override { return !otherCopyRuns; }
    bool CallRunningCopy() override { return ++calls, true; }
    void AnswerLaterStarts(std::function<void()> f) override { bringBack = std::move(f); }
};

// Picks menu entries by caption, front first; an empty caption (or an empty queue) dismisses
// the menu. Records every menu popped up; `whileOpen` runs with each one before the choice.
class ScriptedMenus : public PopupMenus {
public:
    std::deque<QString> choices;
    std::vector<const QMenu*> shown;
    std::function<void(QMenu&)> whileOpen;
    void Popup(QMenu& menu, const QPoint&) override;
};

// Book puzzles (GridStrings) per level, as the fixture writes them.
std::string BookPuzzle9(int level); // "" for the level left without puzzles (6)
std::string BookPuzzle16();         // every 16x16 level
// A GridString as one line with "." for an empty cell, as the clipboard carries it.
std::string DottedLine(std::string grid);
// The board's menu entry of that caption (paste, copy, the player's own puzzle).
QAction* BoardEntry(frmSOLVER& window, const QString& caption);

class GameFixture {
public:
    GameFixture();

    // Runs start-up; the window is then shown (offscreen) as the player would see it.
    frmSOLVER& Start(bool show = true);
    // The started window's game.
    Game& game() const { return window->game(); }

    QTemporaryDir dir;
    QString programDir;
    SettingsStore store;
    ScriptedDialogs dialogs;
    SeededRandom random{1};
    ManualClock clock;
    FakeInstanceLock lock;
    ScriptedMenus menus;
    FakeTrayIcon tray;
    QString login = QStringLiteral("tester");
    FakeClipboard clipboard;
    ProgramSeams services;
    std::unique_ptr<frmSOLVER> window;

    // The solution of the board's current puzzle (the givens now on the board), from an
    // independent solver model.
    std::string Solution() const;
    // Types `key` into cell `index` as the keyboard would.
    void Type(int index, char key);
    // Empty cells of the board, in order.
    std::vector<int> EmptyCells() const;
    // The first given (locked) cell of the board.
    int FirstGiven() const;
    // The score file lines of `level` ("" when absent).
    QStringList ScoreLines(int level) const;
    // Where the window does not show what its game holds (the cells, their notes and which are
    // wrong, the clock, the level label, the six game buttons); empty when it shows it all.
    QString ViewMismatch() const;
};

} // namespace sv::test
