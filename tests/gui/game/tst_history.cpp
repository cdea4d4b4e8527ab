// The undo history and the notes on the game alone: which changes are steps, what undo and redo
// bring back (the board, its notes, the clock's time, whether it may be played), what starts a
// new history, and the notes' rules (toggling, filling, clearing, the cleaning a placed symbol
// does, and that neither the hint nor the solver reads them).
#include <functional>
#include <QSignalSpy>
#include <QTest>

#include "creator/SeedSolutions.h"
#include "game/Game.h"
#include "language/UiText.h"
#include "support/GameRig.h"
#include "support/PuzzleSolution.h"

using namespace sv;
using namespace sv::test;

namespace {

// kRigPuzzle's first row is "003020600": cells 1, 2, 4, 6, 8 and 9 are open, 3, 5 and 7 given.
const std::string kSolution = SolutionOf(kRigPuzzle, 3);

// A game of `grid` loaded from a file (a deal would scramble it; the tests want its cells).
struct HistoryRig : GameRig {
    explicit HistoryRig(const std::string& grid = kRigPuzzle, int blockSize = 3)
        : GameRig(blockSize) {
        game.LoadPuzzle(WriteGrid(grid));
    }
    std::string WriteGrid(const std::string& grid) {
        const QString path = dir.filePath(QStringLiteral("rig.suf"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write the grid");
        f.write(QByteArray::fromStdString(grid) + "\r\nNiveau : Facile\r\n");
        return path.toStdString();
    }
    // A symbol typed as the main window passes it on.
    bool Type(int k, char symbol) {
        if (!game.TypeSymbol(k, symbol)) return false;
        const bool accepted = game.CheckCellEntry(k);
        game.CheckGameOver();
        return accepted;
    }
    NoteMask Bits(const std::string& symbols) const {
        NoteMask m = 0;
        for (char c : symbols) m |= game.board().NoteBit(c);
        return m;
    }
    BoardState State() const { return game.board().State(); }
};

using Change = std::function<void(HistoryRig&)>;

} // namespace

Q_DECLARE_METATYPE(Change)

class HistoryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetDefaultUiTexts(); }
    void eachChangeIsOneStep_data();
    void eachChangeIsOneStep();
    void noStep_data();
    void noStep();
    void newStepAfterUndoDropsTheRedo();
    void newHistory_data();
    void newHistory();
    void wipedTimeComesBackWithTheBoard();
    void finishedGameStaysFinished();
    void notesAndTheirCleaningUndoneWithTheMove();
    void notesReadTheSymbolsOnly();
    void sixteenBySixteenNotes();
};

// Each change, after a first symbol typed in cell 1: one undo brings back the board before it,
// one redo the board after it.
void HistoryTest::eachChangeIsOneStep_data() {
    QTest::addColumn<Change>("change");
    QTest::newRow("typed symbol") << Change([](HistoryRig& r) { r.Type(2, kSolution[1]); });
    QTest::newRow("Delete") << Change([](HistoryRig& r) { r.game.DeleteSymbol(1); });
    QTest::newRow("right-button choice") << Change([](HistoryRig& r) {
        r.game.OpenCellHelp(2);
        r.game.ChooseCellSymbol(kSolution[1] - '0', false);
    });
    QTest::newRow("hint placed") << Change([](HistoryRig& r) { QVERIFY(r.game.GiveHint() > 0); });
    QTest::newRow("note") << Change([](HistoryRig& r) { QVERIFY(r.game.ToggleNote(2, '5')); });
    QTest::newRow("notes filled") << Change([](HistoryRig& r) { QVERIFY(r.game.FillNotes()); });
    QTest::newRow("notes cleared") << Change([](HistoryRig& r) {
        r.game.ToggleNote(2, '5');
        r.game.ToggleNote(4, '7');
        QVERIFY(r.game.ClearNotes());
    });
    QTest::newRow("symbol cleaning notes") << Change([](HistoryRig& r) {
        r.game.ToggleNote(2, kSolution[3]);
        r.Type(4, kSolution[3]);
    });
    QTest::newRow("Réinitialiser") << Change([](HistoryRig& r) { r.game.Restart(); });
    QTest::newRow("Vider la grille") << Change([](HistoryRig& r) { r.game.EmptyBoard(); });
}

void HistoryTest::eachChangeIsOneStep() {
    QFETCH(Change, change);
    HistoryRig r;
    QVERIFY(r.Type(1, kSolution[0]));
    // A change made of several steps (notes set before a symbol) is undone up to its last.
    BoardState before = r.State();
    QSignalSpy recorded(&r.game, &Game::HistoryChanged);
    change(r);
    if (recorded.size() > 1) {
        r.game.Undo();
        before = r.State();
        r.game.Redo();
    }
    const BoardState after = r.State();
    QVERIFY(after != before);
    QVERIFY(r.game.Undo());
    QVERIFY(r.State() == before);
    QVERIFY(r.game.Redo());
    QVERIFY(r.State() == after);
    QVERIFY(!r.game.Redo());
}

// What changes nothing on the board records nothing.
void HistoryTest::noStep_data() {
    QTest::addColumn<Change>("change");
    QTest::newRow("refused symbol") << Change([](HistoryRig& r) {
        QVERIFY(!r.Type(2, '3')); // 3 is a given of the row
    });
    QTest::newRow("key that is no symbol") << Change([](HistoryRig& r) { r.Type(2, 'x'); });
    QTest::newRow("symbol typed into a given") << Change([](HistoryRig& r) { r.Type(3, '4'); });
    QTest::newRow("Delete on a given") << Change([](HistoryRig& r) { r.game.DeleteSymbol(3); });
    QTest::newRow("Delete on an empty cell")
        << Change([](HistoryRig& r) { r.game.DeleteSymbol(2); });
    QTest::newRow("note on a cell holding a symbol")
        << Change([](HistoryRig& r) { QVERIFY(!r.game.ToggleNote(1, '5')); });
    QTest::newRow("note of no symbol")
        << Change([](HistoryRig& r) { QVERIFY(!r.game.ToggleNote(2, '0')); });
    QTest::newRow("notes cleared on a board without any")
        << Change([](HistoryRig& r) { QVERIFY(!r.game.ClearNotes()); });
}

void HistoryTest::noStep() {
    QFETCH(Change, change);
    HistoryRig r;
    QVERIFY(r.Type(1, kSolution[0]));
    const std::size_t position = r.game.History().Position();
    r.ui.messages.clear();
    change(r);
    QCOMPARE(r.game.History().Position(), position);
    QVERIFY(!r.game.CanRedo());
}

void HistoryTest::newStepAfterUndoDropsTheRedo() {
    HistoryRig r;
    r.Type(1, kSolution[0]);
    const BoardState afterFirst = r.State();
    r.Type(2, kSolution[1]);
    r.Type(4, kSolution[3]);
    QVERIFY(r.game.Undo());
    QVERIFY(r.game.Undo());
    QVERIFY(r.State() == afterFirst);
    QVERIFY(r.game.CanRedo());
    r.game.ToggleNote(6, '1');
    QVERIFY(!r.game.CanRedo());
    QVERIFY(r.game.Undo());
    QVERIFY(r.State() == afterFirst);
    QVERIFY(r.game.Undo());
    QVERIFY(r.game.board().Text(1).empty());
    QVERIFY(!r.game.Undo()); // the board as loaded
}

void HistoryTest::newHistory_data() {
    QTest::addColumn<Change>("command");
    QTest::newRow("Créer") << Change([](HistoryRig& r) { r.game.NewPuzzle(0); });
    QTest::newRow("Charger") << Change(
        [](HistoryRig& r) { r.game.LoadPuzzle(r.WriteGrid(kRigPuzzle)); });
    QTest::newRow("Résoudre") << Change([](HistoryRig& r) { r.game.ShowSolution(); });
    QTest::newRow("grid rebuilt") << Change([](HistoryRig& r) { r.game.RebuildBoard(); });
}

void HistoryTest::newHistory() {
    QFETCH(Change, command);
    HistoryRig r;
    r.Type(1, kSolution[0]);
    r.Type(2, kSolution[1]);
    r.game.Undo();
    command(r);
    QVERIFY(!r.game.CanUndo());
    QVERIFY(!r.game.CanRedo());
    QVERIFY(r.game.History().States().front() == r.State());
}

// Réinitialiser and Vider la grille zero the clock; undone, the time comes back, so going back
// is no way to a better score. Undoing Vider la grille makes the board a game again.
void HistoryTest::wipedTimeComesBackWithTheBoard() {
    HistoryRig r;
    r.Type(1, kSolution[0]);
    r.clock.AdvanceSeconds(100);
    r.game.Restart();
    r.clock.AdvanceSeconds(5);
    r.game.Tick();
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:05"));
    QVERIFY(r.game.Undo());
    QCOMPARE(r.game.ClockText(), QStringLiteral("01:45"));
    QVERIFY(r.game.Redo());
    r.game.Tick();
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:00"));
    QVERIFY(r.game.Undo());
    QCOMPARE(r.game.ClockText(), QStringLiteral("01:45"));

    r.clock.AdvanceSeconds(10);
    r.game.EmptyBoard();
    QVERIFY(!r.game.Playable());
    r.clock.AdvanceSeconds(30); // the empty board is no game: this time counts for nothing
    QVERIFY(r.game.Undo());
    QVERIFY(r.game.Playable());
    QVERIFY(r.game.ClockRuns());
    QVERIFY(r.game.TypingAllowed());
    QCOMPARE(r.game.ClockText(), QStringLiteral("01:55"));
    QCOMPARE(QString::fromStdString(r.game.board().Text(1)), QString(QChar(kSolution[0])));
    QVERIFY(r.game.Redo());
    QVERIFY(!r.game.Playable());
    QVERIFY(!r.game.ClockRuns());
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:00"));
}

void HistoryTest::finishedGameStaysFinished() {
    HistoryRig r;
    r.clock.AdvanceSeconds(61);
    for (int k = 1; k <= 81; ++k)
        if (r.game.board().Text(k).empty()) r.Type(k, kSolution[k - 1]);
    QCOMPARE(r.scores.recorded.size(), 1);
    QVERIFY(!r.game.CanUndo());
    QVERIFY(!r.game.Undo());
    QCOMPARE(r.game.board().GridString(), kSolution);
    // Réinitialiser plays the puzzle anew; the finished board is not brought back.
    r.game.Restart();
    QVERIFY(!r.game.Undo());
    QCOMPARE(r.scores.recorded.size(), 1);
}

// A placed symbol strikes its notes from its row, column and block (not elsewhere); undo brings
// the symbol and the notes back together. The option off, the notes stay.
void HistoryTest::notesAndTheirCleaningUndoneWithTheMove() {
    for (const bool clean : {true, false}) {
        HistoryRig r;
        GameOptions options = r.game.Options();
        options.autoCleanNotes = clean;
        r.game.ApplyOptions(options);
        // Cell 1 takes 4. Cell 2 shares its row, cell 19 its block, cell 28 its column; cell
        // 81 none of them.
        for (int k : {2, 19, 28, 81}) QVERIFY(r.game.ToggleNote(k, '4'));
        r.game.ToggleNote(2, '7');
        const BoardState noted = r.State();
        QVERIFY(r.Type(1, '4'));
        QCOMPARE(r.game.board().Notes(2), clean ? r.Bits("7") : r.Bits("47"));
        QCOMPARE(r.game.board().Notes(19), clean ? NoteMask(0) : r.Bits("4"));
        QCOMPARE(r.game.board().Notes(28), clean ? NoteMask(0) : r.Bits("4"));
        QCOMPARE(r.game.board().Notes(81), r.Bits("4"));
        QVERIFY(r.game.Undo());
        QVERIFY(r.State() == noted);
    }
}

// Notes may contradict the symbols (drawn as wrong); filling notes reads the symbols; the hint
// and the solver give the same answer with or without notes.
void HistoryTest::notesReadTheSymbolsOnly() {
    HistoryRig r;
    QVERIFY(r.game.ToggleNote(1, '3')); // row 1 holds a 3
    QVERIFY(r.game.ToggleNote(1, '4'));
    QCOMPARE(r.game.board().WrongNotes(1), r.Bits("3"));
    QVERIFY(r.game.FillNotes());
    for (int k = 1; k <= 81; ++k)
        QCOMPARE(r.game.board().Notes(k),
                 r.game.board().IsLocked(k) ? NoteMask(0) : r.game.board().CandidateNotes(k));

    HistoryRig plain;
    for (int k = 1; k <= 81; ++k)
        if (!r.game.board().IsLocked(k))
            r.game.board().SetNotes(k, 0x1ff); // every note, wrong ones too
    const int hinted = r.game.GiveHint();
    QCOMPARE(hinted, plain.game.GiveHint());
    QCOMPARE(r.game.board().Text(hinted), plain.game.board().Text(hinted));
    r.game.ShowSolution();
    QCOMPARE(r.game.board().GridString(), kSolution);
}

// On 16x16 the letters are notes too, typed in either case; N is no symbol there.
void HistoryTest::sixteenBySixteenNotes() {
    std::string grid(kSeedSolutions16[0]);
    grid[0] = '0';
    HistoryRig r(grid, 4);
    const int open = r.game.board().FirstTypableCell();
    QCOMPARE(open, 1);
    QVERIFY(r.game.ToggleNote(open, 'g'));
    QVERIFY(r.game.ToggleNote(open, 'A'));
    QVERIFY(!r.game.ToggleNote(open, 'n'));
    QCOMPARE(r.game.board().Notes(open),
             NoteMask(r.game.board().NoteBit('G') | r.game.board().NoteBit('A')));
    QVERIFY(r.game.ToggleNote(open, 'a'));
    QCOMPARE(r.game.board().Notes(open), r.game.board().NoteBit('G'));
}

QTEST_GUILESS_MAIN(HistoryTest)
#include "tst_history.moc"
