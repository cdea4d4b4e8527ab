// The game's rules without a window: dealing a puzzle and going back to it, the solver's and
// the hint's refill, the typing check, the right-button help's choice, the end of a game, the
// clock and the level caption, with what each announces.
#include <algorithm>
#include <QDateTime>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "creator/Encoding.h"
#include "creator/Random.h"
#include "game/Game.h"
#include "game/GameClock.h"
#include "language/UiText.h"
#include "support/GameRig.h"

using namespace sv;
using namespace sv::test;

namespace {

const std::string& kPuzzle = kRigPuzzle;
// The puzzle's one solution.
const std::string kSolution =
    "483921657967345821251876493548132976729564138136798245372689514814253769695417382";

// A 9x9 game over a book that holds one puzzle, of the first level only.
struct Rig : GameRig {
    // `grid` on the board: its symbols red (givens), its "0" cells empty and `emptyColour`.
    void Put(const std::string& grid, int emptyColour = kColourBlack) {
        Board& b = game.board();
        for (int k = 1; k <= b.CellCount(); ++k) {
            const bool given = grid[k - 1] != '0';
            b.SetText(k, given ? grid.substr(k - 1, 1) : std::string());
            b.SetColour(k, given ? kColourRed : emptyColour);
        }
    }
};

int Count(const std::string& grid, char c) {
    return static_cast<int>(std::count(grid.begin(), grid.end(), c));
}

} // namespace

class GameTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetDefaultUiTexts(); }
    void boardAnnouncesChanges();
    void dealAndReset();
    void levelWithoutPuzzleChangesNothing();
    void unsavedPuzzleIsDealtAndToldOnce();
    void solveAndHintRefillFromTheBoard();
    void hintNeverContradictsTheBoard();
    void typingCheck_data();
    void typingCheck();
    void cellHelpChoice();
    void endOfGame();
    void clockAndPlayable();
    void clockPausedWhileAway();
    void systemClockIsNotTheTimeOfDay();
    void levelLine_data();
    void levelLine();
};

void GameTest::boardAnnouncesChanges() {
    Rig r;
    QSignalSpy rebuilt(&r.game, &Game::BoardRebuilt);
    QSignalSpy changed(&r.game, &Game::CellChanged);
    r.game.model().BlockSize = 4;
    r.game.SetupBoard();
    QCOMPARE(rebuilt.size(), 1);
    QCOMPARE(r.game.board().CellCount(), 256);
    QCOMPARE(r.game.model().CellCount(), 256);
    for (int k = 1; k <= 256; ++k) QVERIFY(r.game.board().IsLocked(k));

    r.game.board().SetText(17, "G");
    r.game.board().SetText(17, "G"); // no change, no news
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].toInt(), 17);
}

void GameTest::dealAndReset() {
    Rig r;
    QSignalSpy caption(&r.game, &Game::LevelCaptionChanged);
    QVERIFY(r.game.DealPuzzle(0));
    const std::string dealt = r.game.InitialGrid();
    const Board& b = r.game.board();
    QCOMPARE(b.GridString(), dealt);
    QCOMPARE(Count(dealt, '0'), Count(kPuzzle, '0')); // the book's puzzle, relabelled
    for (int k = 1; k <= 81; ++k)
        QCOMPARE(b.Colour(k), dealt[k - 1] == '0' ? kColourBlack : kColourRed);
    QCOMPARE(r.game.model().GetGridString(), dealt);

    r.game.ChooseLevel(0);
    QCOMPARE(r.game.LevelCaption(), QStringLiteral("Niveau : Facile"));
    QCOMPARE(caption.size(), 1);
    QVERIFY(r.game.LevelChosen());
    QCOMPARE(r.game.CurrentLevel(), 0);

    // The player's entries go; the empty cells come back blue, the givens red.
    const int empty = static_cast<int>(dealt.find('0')) + 1;
    QVERIFY(r.game.TypeSymbol(empty, '5'));
    r.game.model().ResetGrid();
    r.game.ResetBoard();
    QCOMPARE(b.GridString(), dealt);
    for (int k = 1; k <= 81; ++k)
        QCOMPARE(b.Colour(k), dealt[k - 1] == '0' ? kColourBlue : kColourRed);
    QCOMPARE(r.game.model().GetGridString(), dealt);
}

void GameTest::levelWithoutPuzzleChangesNothing() {
    Rig r;
    QVERIFY(r.game.DealPuzzle(0));
    r.game.ChooseLevel(0);
    const std::string dealt = r.game.InitialGrid();
    QVERIFY(!r.game.DealPuzzle(1));
    QCOMPARE(r.ui.messages.last(), QStringLiteral("Il n'existe pas de puzzle pour ce niveau"));
    QVERIFY(!r.game.board().HasData());
    for (int k = 1; k <= 81; ++k) QVERIFY(r.game.board().IsLocked(k));
    QCOMPARE(r.game.InitialGrid(), dealt);
    QCOMPARE(r.game.CurrentLevel(), 0);
    QCOMPARE(r.game.LevelCaption(), QStringLiteral("Niveau : Facile"));
}

// A book that cannot take new puzzles does not stop the game: each generated puzzle is dealt,
// and the player hears once in the run that new puzzles cannot be kept, and why.
void GameTest::unsavedPuzzleIsDealtAndToldOnce() {
    Rig r;
    QFile::remove(QString::fromStdString(r.game.creator().BookPath));
    r.game.creator().BookPath = r.dir.filePath("missing/Sudoku.par").toStdString();
    r.game.creator().AutoCreate = true;
    for (int level : {1, 2}) {
        QVERIFY(r.game.DealPuzzle(level));
        QCOMPARE(Count(r.game.InitialGrid(), '0') > 0, true);
    }
    const QString told = QString::fromStdString(UiString(Text::BookNotKept)) + " " +
                         QString::fromStdString(r.game.creator().BookPath) +
                         " : No such file or directory.";
    QCOMPARE(r.ui.messages.count(told), 1);
    QCOMPARE(r.game.creator().FailedSaves, 2);
}

void GameTest::solveAndHintRefillFromTheBoard() {
    Rig r;
    r.Put(kPuzzle);
    r.game.Solve();
    QVERIFY(r.ui.messages.isEmpty());
    QCOMPARE(r.game.board().GridString(), kSolution);
    for (int k = 1; k <= 81; ++k)
        QCOMPARE(r.game.board().Colour(k), kPuzzle[k - 1] == '0' ? kColourBlue : kColourRed);

    // A text that is no symbol (a letter on 9x9) is emptied and turned blue before the hint's
    // search, which reads the rest of the board.
    r.Put(kPuzzle);
    r.game.board().SetText(1, "A");
    const int k = r.game.GiveHint();
    QCOMPARE(r.game.board().Text(1), k == 1 ? kSolution.substr(0, 1) : std::string());
    QCOMPARE(r.game.board().Colour(1), kColourBlue);
    QVERIFY(k > 0);
    QCOMPARE(r.game.board().Text(k), kSolution.substr(k - 1, 1));
    QCOMPARE(r.game.Selection(), k);
    QCOMPARE(r.ui.questions.size(), 1);
    QVERIFY(!r.ui.statusShown);
}

void GameTest::hintNeverContradictsTheBoard() {
    Rig r;
    r.Put(kPuzzle);
    r.game.StartClock();
    QVERIFY(r.game.TypeSymbol(38, '1')); // fits its row, column and block, but is wrong
    QVERIFY(r.game.CheckCellEntry(38));
    const std::string board = r.game.board().GridString();
    QCOMPARE(r.game.GiveHint(), 0);
    QCOMPARE(r.game.board().GridString(), board);
    QVERIFY(r.ui.questions.isEmpty());
    QCOMPARE(r.ui.messages, QStringList{"Vous avez fait une erreur\r\nCeci est impossible"});
    QCOMPARE(r.ui.icons, std::vector<MessageIcon>{MessageIcon::NoIcon});
    QCOMPARE(r.game.Selection(), 0);
    QVERIFY(r.game.ClockRuns());
}

void GameTest::typingCheck_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<char>("key");
    QTest::addColumn<bool>("typed");    // TypeSymbol took the key
    QTest::addColumn<bool>("kept");     // CheckCellEntry let the focus move on
    QTest::addColumn<QString>("shown"); // the cell's text afterwards
    QTest::addColumn<QString>("message");
    // Cell 1 may take 4 or 5; its row shows 3; cell 3 is the given 3.
    QTest::newRow("a symbol that fits") << 1 << '4' << true << true << "4"
                                        << "";
    QTest::newRow("a symbol its row shows") << 1 << '3' << true << false << ""
                                            << "Le chiffre 3 ne peut pas se placer là ... \r\n";
    QTest::newRow("a letter on 9x9") << 1 << 'A' << false << true << ""
                                     << "";
    QTest::newRow("a given") << 3 << '4' << false << true << "3"
                             << "";
}

void GameTest::typingCheck() {
    QFETCH(int, cell);
    QFETCH(char, key);
    QFETCH(bool, typed);
    QFETCH(bool, kept);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    Rig r;
    r.Put(kPuzzle);
    const int colour = r.game.board().Colour(cell);
    QCOMPARE(r.game.TypeSymbol(cell, key), typed);
    QCOMPARE(r.game.CheckCellEntry(cell), kept);
    QCOMPARE(QString::fromStdString(r.game.board().Text(cell)), shown);
    QCOMPARE(r.game.board().Colour(cell), colour);
    QCOMPARE(r.ui.messages, message.isEmpty() ? QStringList() : QStringList{message});

    // A text that is no symbol of the grid (only a loaded file can hold one) empties the cell
    // and turns it blue, without a word.
    r.game.board().SetText(1, ":");
    QVERIFY(r.game.CheckCellEntry(1));
    QCOMPARE(r.game.board().Text(1), std::string());
    QCOMPARE(r.game.board().Colour(1), kColourBlue);
}

void GameTest::cellHelpChoice() {
    Rig r;
    r.Put(kPuzzle);
    QCOMPARE(r.game.OpenCellHelp(1), std::string("45"));
    QCOMPARE(r.game.PopupCell(), 1);
    QVERIFY(r.game.ChooseCellSymbol(4, false));
    QCOMPARE(r.game.board().Text(1), std::string("4"));
    QVERIFY(r.game.ChooseCellSymbol(4, true)); // the entry with the check mark empties it
    QCOMPARE(r.game.board().Text(1), std::string());
    QVERIFY(!r.game.ChooseCellSymbol(0, false));
    QVERIFY(!r.game.ChooseCellSymbol(10, false));

    r.game.OpenCellHelp(3); // a given
    QVERIFY(!r.game.ChooseCellSymbol(1, false));
    QCOMPARE(r.game.board().Text(3), std::string("3"));
    QVERIFY(r.ui.messages.isEmpty());
}

void GameTest::endOfGame() {
    Rig r;
    QSignalSpy over(&r.game, &Game::GameOver);
    std::string board = kSolution;
    board[80] = '0';
    r.Put(board);
    r.game.StartClock();
    r.clock.AdvanceSeconds(95);
    r.game.CheckGameOver();
    QVERIFY(!r.game.GridComplete());
    QVERIFY(r.game.ClockRuns());

    QVERIFY(r.game.TypeSymbol(81, kSolution[80]));
    r.game.CheckGameOver();
    QVERIFY(r.game.GridComplete());
    QCOMPARE(over.size(), 1);
    QVERIFY(!r.game.ClockRuns());
    QCOMPARE(r.game.ClockText(), QStringLiteral("01:35")); // this moment, not the last tick

    // Over is over: the stopped clock scores nothing more.
    r.clock.AdvanceSeconds(10);
    r.game.CheckGameOver();
    QCOMPARE(over.size(), 1);
    QCOMPARE(r.game.ClockText(), QStringLiteral("01:35"));
}

void GameTest::clockAndPlayable() {
    Rig r;
    QSignalSpy started(&r.game, &Game::ClockStarted);
    QSignalSpy stopped(&r.game, &Game::ClockStopped);
    QSignalSpy text(&r.game, &Game::ClockTextChanged);
    QSignalSpy playable(&r.game, &Game::PlayableChanged);
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:00"));

    r.game.SetPlayable(true);
    r.game.SetPlayable(true);
    QCOMPARE(playable.size(), 1);
    QVERIFY(!r.game.TypingAllowed()); // the clock does not run yet
    r.game.StartClock();
    QVERIFY(r.game.TypingAllowed());
    r.clock.AdvanceSeconds(61);
    r.game.Tick();
    QCOMPARE(r.game.ClockText(), QStringLiteral("01:01"));
    QCOMPARE(text.size(), 1);

    r.game.StopClock();
    r.game.StopClock();
    QCOMPARE(stopped.size(), 1);
    QVERIFY(!r.game.TypingAllowed());
    r.clock.AdvanceSeconds(5);
    r.game.Tick(); // a stopped clock keeps its text
    QCOMPARE(r.game.ClockText(), QStringLiteral("01:01"));
    r.game.ShowZero();
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:00"));

    // Counting starts again from the moment of the new start.
    r.game.StartClock();
    r.clock.AdvanceSeconds(2);
    r.game.Tick();
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:02"));
    QCOMPARE(started.size(), 2);
    r.game.SetPlayable(false);
    QVERIFY(!r.game.TypingAllowed());
}

void GameTest::clockPausedWhileAway() {
    Rig r;
    r.game.StartClock();
    r.clock.AdvanceSeconds(10);
    r.game.PauseClock();
    r.clock.AdvanceSeconds(100);
    r.game.PauseClock(); // a second pause does not move the moment it stopped
    r.clock.AdvanceSeconds(100);
    r.game.Tick();
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:10"));
    QVERIFY(r.game.ClockRuns()); // paused, not stopped
    r.game.ResumeClock();
    r.game.ResumeClock();
    r.clock.AdvanceSeconds(5);
    r.game.Tick();
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:15"));

    // A puzzle dealt while put away starts from zero when the player comes back.
    r.game.PauseClock();
    r.game.StartClock();
    r.game.ShowZero();
    r.clock.AdvanceSeconds(30);
    r.game.Tick();
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:00"));
    r.game.ResumeClock();
    r.clock.AdvanceSeconds(3);
    r.game.Tick();
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:03"));

    // Stopped while paused: still stopped once resumed, its text kept.
    r.game.PauseClock();
    r.game.StopClock();
    r.game.ResumeClock();
    r.clock.AdvanceSeconds(7);
    r.game.Tick();
    QVERIFY(!r.game.ClockRuns());
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:03"));

    // A finished game scores the time played, not the time put away.
    std::string board = kSolution;
    board[80] = '0';
    r.Put(board);
    r.game.StartClock();
    r.clock.AdvanceSeconds(20);
    r.game.PauseClock();
    r.clock.AdvanceSeconds(3600);
    r.game.ResumeClock();
    r.clock.AdvanceSeconds(4);
    QVERIFY(r.game.TypeSymbol(81, kSolution[80]));
    r.game.CheckGameOver();
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:24"));
}

void GameTest::systemClockIsNotTheTimeOfDay() {
    // A player or the system may set the time of day back or forward during a game; the game's
    // clock must not follow. Its readings are far from the time of day (which a clock read from
    // it would match to the second) and never go back.
    SystemClock clock;
    const qint64 first = clock.NowMs();
    QVERIFY(qAbs(first - QDateTime::currentMSecsSinceEpoch()) > qint64(24) * 3600 * 1000);
    qint64 last = first;
    for (int i = 0; i < 1000; ++i) {
        const qint64 now = clock.NowMs();
        QVERIFY(now >= last);
        last = now;
    }
}

void GameTest::levelLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("chosen");
    QTest::newRow("a level after the colon") << "Niveau : Très dur" << true;
    QTest::newRow("nothing after the colon") << "Niveau :  " << false;
    QTest::newRow("empty line") << "" << false;
    QTest::newRow("no colon, a name") << "Très dur" << true;
    QTest::newRow("no colon, blanks") << "   " << false;
    QTest::newRow("after the first colon") << "Niveau : Dur : 2" << true;
    QTest::newRow("only the first colon counts") << "Niveau :: " << true;
}

void GameTest::levelLine() {
    QFETCH(QString, line);
    QFETCH(bool, chosen);
    Rig r;
    r.game.ChooseLevel(3);
    r.game.SetLevelLine(line);
    QCOMPARE(r.game.LevelCaption(), line);
    QCOMPARE(r.game.LevelChosen(), chosen);
    QCOMPARE(r.game.CurrentLevel(), 3); // a file's line does not change the level
}

QTEST_GUILESS_MAIN(GameTest)
#include "tst_game.moc"
