// Undo and redo, notes, equal symbols lit and the keys, each once in the main window: what the
// player presses and what the board, the menu and the signs beside the board then show. Ends
// with a whole game played by keys alone.
#include <cmath>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "controls/isButton.h"
#include "controls/Panel3D.h"
#include "dialogs/FrmOptions.h"
#include "GameFixture.h"
#include "window/CellLooks.h"
#include "window/frmPop.h"

using namespace sv;
using namespace sv::test;

namespace {

QString Cap(const Game& g, int k) {
    return QString::fromStdString(g.board().Text(k));
}

// A key as the player presses it: to whatever has the keyboard.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

// A symbol typed, to whatever has the keyboard.
void TypeKey(char symbol) {
    QTest::keyClick(QApplication::focusWidget(), symbol);
}

int FocusedCell(const frmSOLVER& w) {
    for (int k = 1; k <= w.game().board().CellCount(); ++k)
        if (w.Cell(k) == QApplication::focusWidget()) return k;
    return 0;
}

// WCAG's contrast ratio of two colours.
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class ComfortsTest : public QObject {
    Q_OBJECT
private slots:
    void undoAndRedoByKeysAndMenu();
    void notesWrittenDrawnAndCleaned();
    void notesTurnRightWhenTheirUnitsChange();
    void sixteenBySixteenNotesShownLarge();
    void litFacesKeepTheSymbolsReadable();
    void optionsTurnCleaningAndLightingOff();
    void keysForCommands();
    void wholeGameByKeysAlone();
};

void ComfortsTest::undoAndRedoByKeysAndMenu() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    const std::string solution = f.Solution();
    const int cell = FocusedCell(w);
    QVERIFY(cell > 0);
    TypeKey(solution[cell - 1]);
    QCOMPARE(Cap(g, cell), QString(QChar(solution[cell - 1])));
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Cap(g, cell), QString());
    Press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Cap(g, cell), QString(QChar(solution[cell - 1])));
    Press(Qt::Key_Z, Qt::ControlModifier);
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Cap(g, cell), QString(QChar(solution[cell - 1])));

    // The board's menu (a right click on a given): Annuler, Rétablir greyed when nothing is
    // left to redo.
    bool redoEnabled = true;
    f.menus.whileOpen = [&](QMenu&) { redoEnabled = w.pop().mnuRedo->isEnabled(); };
    f.menus.choices = {w.pop().mnuUndo->text()};
    const int given = f.FirstGiven();
    QTest::mouseClick(w.Cell(given), Qt::RightButton);
    QCOMPARE(f.menus.shown.back(), w.pop().mnuBoard);
    QVERIFY(!redoEnabled);
    QCOMPARE(Cap(g, cell), QString());
    QVERIFY(w.pop().mnuUndo->text().startsWith(QStringLiteral("Annuler\t")));

    // Vider la grille undone: the board is a game again, its buttons back.
    QTest::mouseClick(w.cmdCLEAR(), Qt::LeftButton);
    QVERIFY(!g.Playable());
    Press(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(g.Playable());
    QVERIFY(g.ClockRuns());
    QCOMPARE(f.ViewMismatch(), QString());
}

void ComfortsTest::notesWrittenDrawnAndCleaned() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    const Board& b = g.board();
    const std::string solution = f.Solution();
    QVERIFY(!w.NotesSign()->isVisible());
    const int cell = FocusedCell(w);
    Press(Qt::Key_N);
    QVERIFY(g.NotesMode());
    QVERIFY(w.NotesSign()->isVisible());
    // A note of the cell's own symbol, and one its units already show (drawn as wrong).
    const char right = solution[cell - 1];
    char wrong = 0;
    for (char c = '1'; c <= '9'; ++c)
        if (b.CellCandidates(cell).find(c) == std::string::npos) wrong = c;
    TypeKey(right);
    TypeKey(wrong);
    QCOMPARE(FocusedCell(w), cell); // the keyboard stays on the cell
    QVERIFY(Cap(g, cell).isEmpty());
    const CellMarks& marks = w.Cell(cell)->Marks();
    QCOMPARE(marks.side, 3);
    QCOMPARE(marks.shown, NoteMask(b.NoteBit(right) | b.NoteBit(wrong)));
    QCOMPARE(marks.wrong, b.NoteBit(wrong));
    QVERIFY(w.Cell(cell)->MarksReadable());
    // Drawn: the cell's picture differs from an empty cell's.
    const QImage noted = w.Cell(cell)->grab().toImage();
    Press(Qt::Key_Delete); // an empty cell loses its notes
    QCOMPARE(b.Notes(cell), NoteMask(0));
    QVERIFY(w.Cell(cell)->grab().toImage() != noted);
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(b.Notes(cell), NoteMask(b.NoteBit(right) | b.NoteBit(wrong)));

    // Out of notes mode the symbol is placed, and strikes itself from its units' notes.
    Press(Qt::Key_N);
    QVERIFY(!w.NotesSign()->isVisible());
    f.menus.choices = {w.pop().mnuFillNotes->text()};
    const int given = f.FirstGiven();
    QTest::mouseClick(w.Cell(given), Qt::RightButton);
    int neighbour = 0;
    for (int k = 1; k <= 81 && !neighbour; ++k)
        if (k != cell && b.SharesUnit(k, cell) && (b.Notes(k) & b.NoteBit(right))) neighbour = k;
    QVERIFY(neighbour > 0);
    w.Cell(cell)->setFocus();
    TypeKey(right);
    QCOMPARE(b.Notes(neighbour) & b.NoteBit(right), 0);
    QCOMPARE(f.ViewMismatch(), QString());
    Press(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(b.Notes(neighbour) & b.NoteBit(right));
    Press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    for (int k = 1; k <= 81; ++k) QCOMPARE(b.Notes(k), NoteMask(0));
    QCOMPARE(f.ViewMismatch(), QString());
}

// A note drawn as wrong because its block shows the symbol turns right when that symbol goes,
// and wrong again when it comes back; the two cells share neither row nor column.
void ComfortsTest::notesTurnRightWhenTheirUnitsChange() {
    // With equal symbols lit, a change in the selected cell redraws every cell; without, its
    // units alone.
    for (const bool lit : {true, false}) {
        GameFixture f;
        if (!lit)
            f.store.SaveSetting(QStringLiteral("Options"), QStringLiteral("EclairerEgaux"), 0);
        frmSOLVER& w = f.Start();
        const Board& b = w.game().board();
        // Two empty cells of one block, and a symbol both may take.
        int noted = 0, placed = 0;
        char symbol = 0;
        for (int k = 1; k <= 81 && !placed; ++k)
            for (int j = 1; j <= 81 && !placed; ++j) {
                if (!b.Text(k).empty() || !b.Text(j).empty() || (k - 1) / 9 == (j - 1) / 9 ||
                    (k - 1) % 9 == (j - 1) % 9 || !b.SharesUnit(k, j))
                    continue;
                for (char c : b.CellCandidates(j))
                    if (b.CellCandidates(k).find(c) != std::string::npos) symbol = c;
                if (symbol) {
                    noted = k;
                    placed = j;
                }
            }
        QVERIFY(placed > 0);
        QTest::mouseClick(w.Cell(placed), Qt::LeftButton);
        TypeKey(symbol);
        QCOMPARE(Cap(w.game(), placed), QString(QLatin1Char(symbol)));
        QTest::mouseClick(w.Cell(noted), Qt::LeftButton);
        Press(Qt::Key_N);
        TypeKey(symbol);
        Press(Qt::Key_N);
        QCOMPARE(w.Cell(noted)->Marks().wrong, b.NoteBit(symbol));

        QTest::mouseClick(w.Cell(placed), Qt::LeftButton);
        Press(Qt::Key_Delete);
        QCOMPARE(w.Cell(noted)->Marks().wrong, NoteMask(0));
        QCOMPARE(f.ViewMismatch(), QString());
        Press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.Cell(noted)->Marks().wrong, b.NoteBit(symbol));
        QCOMPARE(f.ViewMismatch(), QString());
    }
}

// 16x16 cells are too small for sixteen notes: dots in the cell, the notes large beside the
// board for the selected cell, and in the cell's tool tip.
void ComfortsTest::sixteenBySixteenNotesShownLarge() {
    GameFixture f;
    f.store.SaveSetting(QStringLiteral("Options"), QStringLiteral("Griller"), 1);
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    const int cell = FocusedCell(w);
    QTest::mouseClick(w.Cell(cell), Qt::LeftButton);
    QVERIFY(!w.NotesZoom()->isVisible());
    Press(Qt::Key_N);
    TypeKey('a');
    TypeKey('G');
    TypeKey('3');
    QCOMPARE(g.board().Notes(cell),
             NoteMask(g.board().NoteBit('A') | g.board().NoteBit('G') | g.board().NoteBit('3')));
    QVERIFY(!w.Cell(cell)->MarksReadable());
    QVERIFY(w.NotesZoom()->isVisible());
    QVERIFY(w.NotesZoom()->MarksReadable());
    QCOMPARE(w.NotesZoom()->Marks().shown, g.board().Notes(cell));
    QCOMPARE(w.Cell(cell)->toolTip(), QStringLiteral("Notes : 3 A G"));
    Press(Qt::Key_Right);
    QVERIFY(!w.NotesZoom()->isVisible());
}

// Every face a cell takes keeps each symbol colour at least as readable as on the blue tint
// of a row and column, and the notes' colours readable (3:1) everywhere.
void ComfortsTest::litFacesKeepTheSymbolsReadable() {
    using namespace cell_look;
    // The darker end of each face's gradient, where the text is least readable.
    const auto darkEnd = [](const QColor& c) { return c.darker(108); };
    const QColor plain(0xE3, 0xE9, 0xF1);
    for (int bgr : {kColourRed, kColourBlack, kColourBlue}) {
        const QColor symbol = FromBgr(bgr);
        const double floor = Contrast(symbol, darkEnd(kUnitTint));
        for (const QColor& face : {plain, kSelectedFace, kUnitTint, kLitFace})
            QVERIFY2(Contrast(symbol, darkEnd(face)) >= floor - 1e-9, qPrintable(face.name()));
    }
    for (const QColor& mark : {QColor(0x3A, 0x45, 0x55), QColor(0xC0, 0x10, 0x10)})
        for (const QColor& face : {plain, kSelectedFace, kUnitTint, kLitFace})
            QVERIFY(Contrast(mark, darkEnd(face)) >= 3.0);
    // The lit face is told from the tint by more than its hue: its frame.
    QVERIFY(Contrast(kLitFrame, darkEnd(kLitFace)) >= 3.0);

    // Over every background the cells keep their own faces: a lit cell looks the same on a
    // picture and on the plain colour.
    GameFixture f;
    f.store.SaveSetting(QStringLiteral("Options"), QStringLiteral("EtatColor"), 1);
    f.store.SaveSetting(QStringLiteral("Options"), QStringLiteral("Couleur"), 0x202020);
    frmSOLVER& w = f.Start();
    const int given = f.FirstGiven();
    QTest::mouseClick(w.Cell(given), Qt::LeftButton);
    int equal = 0;
    for (int k = 1; k <= 81; ++k)
        if (k != given && w.game().board().Text(k) == w.game().board().Text(given)) equal = k;
    QVERIFY(equal > 0);
    const QRect r = w.Cell(equal)->geometry();
    const QColor seen = w.grab(r).toImage().pixelColor(r.width() / 4, r.height() / 4);
    QVERIFY2(std::abs(seen.green() - kLitFace.green()) < 24, qPrintable(seen.name()));
}

void ComfortsTest::optionsTurnCleaningAndLightingOff() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    QVERIFY(g.Options().autoCleanNotes);
    f.dialogs.onModal = [&](QDialog& d) {
        auto& o = static_cast<FrmOptions&>(d);
        QVERIFY(o.chkAutoCleanNotes()->isChecked());
        QVERIFY(o.chkLitEqualSymbols()->isChecked());
        o.chkAutoCleanNotes()->setChecked(false);
        o.chkLitEqualSymbols()->setChecked(false);
        o.btnOK_Click();
    };
    QTest::mouseClick(w.btnOptions(), Qt::LeftButton);
    QVERIFY(!g.Options().autoCleanNotes);
    QCOMPARE(
        f.store.GetSetting(QStringLiteral("Options"), QStringLiteral("NettoyerNotes"), QString()),
        QStringLiteral("0"));
    const int given = f.FirstGiven();
    QTest::mouseClick(w.Cell(given), Qt::LeftButton);
    for (int k = 1; k <= 81; ++k) QVERIFY(w.Cell(k)->BackColor() != cell_look::kLitFace);

    // Kept for the next start.
    GameFixture again;
    again.store.SaveSetting(QStringLiteral("Options"), QStringLiteral("NettoyerNotes"), 0);
    QVERIFY(!again.Start().game().Options().autoCleanNotes);
}

// The keys new to the board and the commands' keys (each runs its button's command).
void ComfortsTest::keysForCommands() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    const std::string solution = f.Solution();
    for (const int key : {int(Qt::Key_Backspace), int(Qt::Key_0)}) {
        const int cell = FocusedCell(w);
        TypeKey(solution[cell - 1]);
        QTest::keyClick(w.Cell(cell), Qt::Key(key));
        QCOMPARE(Cap(g, cell), QString());
    }
    // F1: the help (the window steps aside while it is read).
    f.dialogs.shown.clear();
    Press(Qt::Key_F1);
    QCOMPARE(f.dialogs.shown.back().kind, ShownBox::Kind::Modal);
    QCOMPARE(f.dialogs.shown.back().text, QStringLiteral("frmHelp"));
    // Ctrl+N: Créer, a new puzzle of the level.
    const std::string before = g.InitialGrid();
    QApplication::setActiveWindow(&w); // back from the help, as the desktop does
    w.Cell(g.board().FirstTypableCell())->setFocus();
    Press(Qt::Key_N, Qt::ControlModifier);
    QVERIFY(g.InitialGrid() != before);
    // A disabled button's key does nothing: Réinitialiser on an emptied board.
    QTest::mouseClick(w.cmdCLEAR(), Qt::LeftButton);
    Press(Qt::Key_R, Qt::ControlModifier);
    QVERIFY(!g.board().HasData());
    // The name box keeps its letters: N typed there is text, not the notes mode.
    w.NomJoueur()->setFocus();
    w.NomJoueur()->clear();
    Press(Qt::Key_N);
    QCOMPARE(w.NomJoueur()->text(), QStringLiteral("n"));
    QVERIFY(!g.NotesMode());
}

// A whole game with no mouse: arrows to each empty cell, notes, a hint, undo and redo, then
// the symbols to the end, which scores.
void ComfortsTest::wholeGameByKeysAlone() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    const std::string solution = f.Solution();
    QVERIFY(FocusedCell(w) > 0);
    Press(Qt::Key_N);
    TypeKey(solution[FocusedCell(w) - 1]);
    Press(Qt::Key_N);
    f.dialogs.yesNoAnswers = {true}; // "Placer ce numéro ?"
    Press(Qt::Key_H, Qt::ControlModifier);
    const int hinted = g.Selection();
    QVERIFY(hinted > 0);
    QVERIFY(!Cap(g, hinted).isEmpty());
    Press(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Cap(g, hinted).isEmpty());
    Press(Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(!Cap(g, hinted).isEmpty());
    f.clock.AdvanceSeconds(75);
    while (!g.GridComplete()) {
        int target = 0;
        for (int k = 1; k <= 81 && !target; ++k)
            if (g.board().Text(k).empty()) target = k;
        QVERIFY(target > 0);
        // Walk there: down, then along the row.
        int at = FocusedCell(w);
        while ((at - 1) / 9 != (target - 1) / 9) {
            Press((at - 1) / 9 < (target - 1) / 9 ? Qt::Key_Down : Qt::Key_Up);
            at = FocusedCell(w);
        }
        while (at != target) {
            Press(at < target ? Qt::Key_Right : Qt::Key_Left);
            at = FocusedCell(w);
        }
        TypeKey(solution[target - 1]);
    }
    QCOMPARE(g.board().GridString(), solution);
    QCOMPARE(f.ScoreLines(0).size(), 1);
    QVERIFY(f.ScoreLines(0).front().startsWith(QStringLiteral("01:15")));
}

QTEST_MAIN(ComfortsTest)
#include "tst_comforts.moc"
