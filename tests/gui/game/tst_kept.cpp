// The game in progress kept between runs: what is kept, how it comes back (paused, with its
// time, cells, notes, history and selection), when the file is written or removed, and start-up
// with a kept game.
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include "game/Game.h"
#include "game/GameKeeper.h"
#include "keptgame/KeptGameFile.h"
#include "language/UiText.h"
#include "support/GameRig.h"
#include "support/PuzzleSolution.h"

using namespace sv;
using namespace sv::test;

namespace {

// A 9x9 game of the first level: two symbols of the solution typed, a note on the next empty
// cell, 75 s played, the second typed cell selected. `steps` holds the board after each step,
// as an undo history would.
struct PlayedRig : GameRig {
    std::vector<int> empty;
    std::vector<KeptBoard> steps;
    std::string solution;
    PlayedRig() {
        game.NewPuzzle(0);
        solution = SolutionOf(game.InitialGrid(), 3);
        for (int k = 1; k <= game.board().CellCount(); ++k)
            if (game.board().Text(k).empty()) empty.push_back(k);
        steps.push_back(game.Kept().board);
        for (int i = 0; i < 2; ++i) {
            game.TypeSymbol(empty[i], solution[empty[i] - 1]);
            steps.push_back(game.Kept().board);
        }
        game.board().SetNotes(empty[2], 0b10010);
        steps.push_back(game.Kept().board);
        game.SetSelection(empty[1]);
        clock.AdvanceSeconds(75);
        game.Tick();
    }
    QString Path() const { return dir.filePath(QStringLiteral("kept/partie.txt")); }
};

// The game as the next run reads it: written, then read back.
KeptGame ThroughTheFile(const KeptGame& kept) {
    const KeptGameRead read = ReadKeptGame(WriteKeptGame(kept));
    if (read.problem != KeptGameProblem::None) qFatal("the kept game does not read back");
    return read.game;
}

} // namespace

class KeptTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetDefaultUiTexts(); }
    void comesBackPausedWithEverything();
    void comesBackAtItsOwnSize();
    void refusesWhatDoesNotFit();
    void keeperWritesWhatIsInProgress();
    void startUpPrefersTheKeptGame();
};

void KeptTest::comesBackPausedWithEverything() {
    PlayedRig played;
    KeptGame kept = played.game.Kept();
    kept.history = played.steps;
    kept.position = 2;   // the note undone
    kept.scoreLevel = 3; // as a loaded puzzle graded "Difficile" would be
    GameRig next;
    QSignalSpy paused(&next.game, &Game::PausedChanged);
    QVERIFY(next.game.RestoreKeptGame(ThroughTheFile(kept)));
    const Game& g = next.game;
    QVERIFY(g.board().State() == played.game.board().State());
    QCOMPARE(g.board().Notes(played.empty[2]), NoteMask(0b10010));
    QVERIFY(!g.board().IsLocked(played.empty[0]));
    QCOMPARE(g.InitialGrid(), played.game.InitialGrid());
    QCOMPARE(g.LevelCaption(), QStringLiteral("Niveau : Facile"));
    QCOMPARE(g.LevelToCreate(), 0);
    QCOMPARE(g.Selection(), played.empty[1]);
    QVERIFY(g.Playable());
    QCOMPARE(g.History().States().size(), std::size_t(4));
    QCOMPARE(g.History().Position(), std::size_t(2));
    QVERIFY(g.Kept().history == kept.history);
    // Paused: nothing typed, the time waits for the player and then counts on.
    QCOMPARE(paused.size(), 1);
    QVERIFY(g.Paused());
    QVERIFY(!g.TypingAllowed());
    QCOMPARE(g.ClockText(), QStringLiteral("01:15"));
    next.clock.AdvanceSeconds(600);
    next.game.Tick();
    QCOMPARE(g.ClockText(), QStringLiteral("01:15"));
    QVERIFY(next.game.TogglePause());
    next.clock.AdvanceSeconds(5);
    next.game.Tick();
    QCOMPARE(g.ClockText(), QStringLiteral("01:20"));
    // And it ends as any game does, its time scored.
    for (int k : played.empty)
        if (g.board().Text(k).empty()) QVERIFY(next.game.TypeSymbol(k, played.solution[k - 1]));
    next.game.CheckGameOver();
    QCOMPARE(next.scores.recorded, QStringList{QStringLiteral("3 01:20")});
}

// A 16x16 game kept while the options say 9x9: the board is built for the game.
void KeptTest::comesBackAtItsOwnSize() {
    GameRig sixteen(4);
    KeptGame kept;
    kept.blockSize = 4;
    kept.puzzle = std::string(256, '0');
    kept.puzzle[0] = 'G';
    kept.board.assign(256, KeptCell{0, KeptColour::Blue, 0});
    kept.board[0] = {'G', KeptColour::Red, 0};
    kept.board[1] = {'A', KeptColour::Blue, 0x8001};
    kept.caption = "Niveau : Dur";
    kept.level = 4;
    GameRig nine;
    QSignalSpy rebuilt(&nine.game, &Game::BoardRebuilt);
    QVERIFY(nine.game.RestoreKeptGame(ThroughTheFile(kept)));
    QCOMPARE(rebuilt.size(), 1);
    QCOMPARE(nine.game.board().BlockSize(), 4);
    QCOMPARE(nine.game.model().BlockSize, 4);
    QCOMPARE(nine.game.board().Text(2), std::string("A"));
    QCOMPARE(nine.game.board().Notes(2), NoteMask(0x8001));
    QCOMPARE(nine.game.Options().blockSize, 4);
}

void KeptTest::refusesWhatDoesNotFit() {
    PlayedRig played;
    const KeptGame good = played.game.Kept();
    KeptGame badLevel = good;
    badLevel.level = 7;
    KeptGame shortBoard = good;
    shortBoard.board.pop_back();
    KeptGame shortState = good;
    shortState.history = {good.board, KeptBoard(3)};
    for (const KeptGame& bad : {badLevel, shortBoard, shortState}) {
        GameRig next;
        next.game.NewPuzzle(0);
        const BoardState before = next.game.board().State();
        QVERIFY(!next.game.RestoreKeptGame(bad));
        QVERIFY(next.game.board().State() == before);
        QVERIFY(!next.game.Paused());
    }
}

// The file holds the game while it is in progress, written on each change after a short delay
// (or at once when asked), and goes when there is nothing to come back to.
void KeptTest::keeperWritesWhatIsInProgress() {
    PlayedRig r;
    const std::string path = QFile::encodeName(r.Path()).toStdString();
    GameKeeper keeper(r.game, path);
    QVERIFY(!keeper.Pending());
    r.game.TypeSymbol(r.empty[3], r.solution[r.empty[3] - 1]);
    QVERIFY(keeper.Pending());
    // Later changes ride along with the first: the write is not pushed back by them.
    r.game.SetSelection(r.empty[3]);
    QVERIFY(keeper.Pending());
    keeper.WriteNow();
    QVERIFY(!keeper.Pending());
    QVERIFY(keeper.LastWrite().ok());
    KeptGameLoad load = LoadKeptGame(path);
    QCOMPARE(int(load.status), int(KeptGameLoad::Status::Loaded));
    QVERIFY(load.game == r.game.Kept());
    QCOMPARE(load.game.playedMs, qint64(75'000));

    // Fresh deal, nothing placed: no game to come back to.
    r.game.NewPuzzle(0);
    keeper.WriteNow();
    QVERIFY(!QFile::exists(r.Path()));
    // Placed again, then finished: gone once more.
    const std::string solution = SolutionOf(r.game.InitialGrid(), 3);
    for (int k = 1; k <= r.game.board().CellCount(); ++k)
        if (r.game.board().Text(k).empty()) {
            r.game.TypeSymbol(k, solution[k - 1]);
            if (!r.game.board().IsComplete()) {
                keeper.WriteNow();
                QVERIFY(QFile::exists(r.Path()));
            }
        }
    r.game.CheckGameOver();
    QVERIFY(!r.game.ClockRuns());
    QVERIFY(keeper.Pending());
    keeper.WriteNow();
    QVERIFY(!QFile::exists(r.Path()));
}

// Start-up deals no new puzzle when a kept game comes back; one that does not fit gives the
// usual start-up.
void KeptTest::startUpPrefersTheKeptGame() {
    PlayedRig played;
    const KeptGame kept = ThroughTheFile(played.game.Kept());
    GameRig next;
    next.game.StartUp(GameOptions{}, 3, &kept);
    QVERIFY(next.game.Paused());
    QVERIFY(next.game.board().State() == played.game.board().State());
    QVERIFY(next.levels.stored.empty());

    KeptGame bad = kept;
    bad.level = 9;
    GameRig other;
    other.game.StartUp(GameOptions{}, 0, &bad);
    QVERIFY(!other.game.Paused());
    QCOMPARE(other.levels.stored, std::vector<int>{0});
}

QTEST_GUILESS_MAIN(KeptTest)
#include "tst_kept.moc"
