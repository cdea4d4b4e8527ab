// Each player command's whole flow on the game alone: what the clock does (runs or not, its
// text), whether the board may be played, the selection, the level stored and the score
// written; and the options applied, at start-up and from the options dialog.
#include <functional>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include "creator/Encoding.h"
#include "creator/SeedSolutions.h"
#include "game/Game.h"
#include "language/UiText.h"
#include "support/GameRig.h"
#include "support/PuzzleSolution.h"

using namespace sv;
using namespace sv::test;

namespace {

// A 16x16 puzzle: a seed solution with every fourth cell emptied, in a shifting pattern.
std::string Puzzle16() {
    std::string g(kSeedSolutions16[0]);
    for (size_t i = 0; i < g.size(); ++i)
        if ((i + i / 16) % 4 == 0) g[i] = '0';
    return g;
}

// A game over a book with 9x9 puzzles of the first two levels and a 16x16 one of the first,
// and a puzzle file to load.
struct CommandRig : GameRig {
    CommandRig() {
        const QByteArray nine = QByteArray::fromStdString(EncodePuzzle(kRigPuzzle, "123456789"));
        const QByteArray sixteen =
            QByteArray::fromStdString(EncodePuzzle(Puzzle16(), "123456789ABCDEFG"));
        Write(QString::fromStdString(game.creator().BookPath),
              "[3Easy]\r\n1=" + nine + "\r\n[3Mild]\r\n1=" + nine + "\r\n[4Easy]\r\n1=" + sixteen +
                  "\r\n");
        Write(PuzzleFile(), QByteArray::fromStdString(kRigPuzzle) + "\r\nNiveau : Dur\r\n");
    }
    static void Write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    }
    QString PuzzleFile() const { return dir.filePath(QStringLiteral("grille.suf")); }

    std::string Solution() const {
        return SolutionOf(game.InitialGrid(), game.board().BlockSize());
    }
    // The empty cells of the board, in order.
    std::vector<int> EmptyCells() const {
        std::vector<int> out;
        for (int k = 1; k <= game.board().CellCount(); ++k)
            if (game.board().Text(k).empty()) out.push_back(k);
        return out;
    }
    // A symbol typed into cell `k`, as the main window passes it on: checked, the cell
    // selected, then the end-of-game test.
    void Type(int k, char symbol) {
        if (!game.TypeSymbol(k, symbol)) return;
        game.CheckCellEntry(k);
        game.SetSelection(k);
        game.CheckGameOver();
    }
};

using Command = std::function<void(CommandRig&)>;

} // namespace

Q_DECLARE_METATYPE(Command)

class CommandsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetDefaultUiTexts(); }
    void flows_data();
    void flows();
    void noPuzzleForTheLevel();
    void clockWaitsAtZeroWhileAFileIsChosen();
    void startUpAppliesTheStoredOptions();
    void optionsOfTheSameSizeDealNothing();
    void optionsOfAnotherSizeRebuildOnceAndDeal();
    void sixteenBySixteenGameWithLettersEnds();
};

// Every row starts from a 9x9 game of the first level, 20 s in, one symbol typed and cell 5
// selected; the command runs, 3 s pass and the clock ticks.
void CommandsTest::flows_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<bool>("clockRuns");
    QTest::addColumn<QString>("clockText");
    QTest::addColumn<bool>("playable");
    QTest::addColumn<int>("selection");
    QTest::addColumn<QStringList>("scores");     // "<level> <time>" written
    QTest::addColumn<QList<int>>("levelStored"); // levels stored by the command
    const Command create = [](CommandRig& r) { r.game.NewPuzzle(r.game.LevelToCreate()); };
    const Command chooseLevel = [](CommandRig& r) { r.game.NewPuzzle(1); };
    const Command dismissLevelMenu = [](CommandRig& r) { QVERIFY(!r.game.NewPuzzle(-1)); };
    const Command reset = [](CommandRig& r) { r.game.Restart(); };
    const Command clear = [](CommandRig& r) { r.game.EmptyBoard(); };
    const Command solve = [](CommandRig& r) { r.game.ShowSolution(); };
    const Command load = [](CommandRig& r) { r.game.LoadPuzzle(r.PuzzleFile().toStdString()); };
    const Command cancelLoad = [](CommandRig& r) { r.game.LoadPuzzle(std::string()); };
    const Command rebuild = [](CommandRig& r) { r.game.RebuildBoard(); };
    const Command typeTheLastSymbol = [](CommandRig& r) {
        const std::string solution = r.Solution();
        for (int k : r.EmptyCells()) r.Type(k, solution[k - 1]);
    };
    const QStringList none;
    const QList<int> noLevel;
    // clang-format off
    QTest::newRow("create")       << create      << true << "00:03" << true << 0 << none << QList<int>{0};
    QTest::newRow("level chosen") << chooseLevel << true << "00:03" << true << 0 << none << QList<int>{1};
    // The level menu is only a question: the game goes on as it was, time included.
    QTest::newRow("level menu dismissed") << dismissLevelMenu << true << "00:23" << true << 5 << none << noLevel;
    QTest::newRow("reset") << reset << true  << "00:03" << true  << 0 << none << noLevel;
    QTest::newRow("clear") << clear << false << "00:00" << false << 0 << none << noLevel;
    QTest::newRow("solve: a solved board scores nothing") << solve << false << "00:00" << true << 0 << none << noLevel;
    QTest::newRow("load")  << load  << true  << "00:03" << true  << 0 << none << noLevel;
    // The clock starts again from zero even when the dialog was cancelled.
    QTest::newRow("cancelled load") << cancelLoad << true << "00:03" << true  << 5 << none << noLevel;
    QTest::newRow("rebuild")        << rebuild    << true << "00:03" << false << 0 << none << noLevel;
    QTest::newRow("last symbol typed") << typeTheLastSymbol << false << "00:20" << true << 81
                                       << QStringList{"0 00:20"} << noLevel;
    // clang-format on
}

void CommandsTest::flows() {
    QFETCH(Command, command);
    QFETCH(bool, clockRuns);
    QFETCH(QString, clockText);
    QFETCH(bool, playable);
    QFETCH(int, selection);
    QFETCH(QStringList, scores);
    QFETCH(QList<int>, levelStored);
    CommandRig r;
    QVERIFY(r.game.NewPuzzle(0));
    const int first = r.EmptyCells().front();
    r.Type(first, r.Solution()[first - 1]);
    r.game.SetSelection(5);
    r.clock.AdvanceSeconds(20);
    r.game.Tick();
    r.levels.stored.clear();

    command(r);
    r.clock.AdvanceSeconds(3);
    r.game.Tick();
    QCOMPARE(r.game.ClockRuns(), clockRuns);
    QCOMPARE(r.game.ClockText(), clockText);
    QCOMPARE(r.game.Playable(), playable);
    QCOMPARE(r.game.Selection(), selection);
    QCOMPARE(r.scores.recorded, scores);
    QCOMPARE(QList<int>(r.levels.stored.begin(), r.levels.stored.end()), levelStored);
    QVERIFY(r.ui.messages.isEmpty());
}

// A level the book has no puzzle for: the board is emptied and locked, the level and buttons
// stay as they were, nothing is stored, and the clock still starts from zero.
void CommandsTest::noPuzzleForTheLevel() {
    CommandRig r;
    QVERIFY(r.game.NewPuzzle(0));
    r.clock.AdvanceSeconds(20);
    r.game.Tick();
    r.levels.stored.clear();
    QVERIFY(r.game.NewPuzzle(3));
    QCOMPARE(r.ui.messages.last(), QStringLiteral("Il n'existe pas de puzzle pour ce niveau"));
    QVERIFY(!r.game.board().HasData());
    QCOMPARE(r.game.CurrentLevel(), 0);
    QCOMPARE(r.game.LevelCaption(), QStringLiteral("Niveau : Facile"));
    QVERIFY(r.game.Playable());
    QVERIFY(r.levels.stored.empty());
    QVERIFY(r.game.ClockRuns());
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:00"));
}

void CommandsTest::clockWaitsAtZeroWhileAFileIsChosen() {
    CommandRig r;
    r.game.NewPuzzle(0);
    r.clock.AdvanceSeconds(20);
    r.game.Tick();
    bool runsWhileAsked = true;
    QString shownWhileAsked;
    const std::string path = r.game.LoadPuzzle([&] {
        runsWhileAsked = r.game.ClockRuns();
        shownWhileAsked = r.game.ClockText();
        return r.PuzzleFile().toStdString();
    });
    QCOMPARE(QString::fromStdString(path), r.PuzzleFile());
    QVERIFY(!runsWhileAsked);
    QCOMPARE(shownWhileAsked, QStringLiteral("00:00"));
    QCOMPARE(r.game.InitialGrid(), kRigPuzzle);
    QCOMPARE(r.game.LevelCaption(), QStringLiteral("Niveau : Dur"));
    QVERIFY(r.game.ClockRuns());
}

// The stored options take effect at start-up, the right-button help included, before the first
// puzzle of the stored level is dealt on a board of the stored size.
void CommandsTest::startUpAppliesTheStoredOptions() {
    CommandRig r;
    GameOptions stored;
    stored.allowGuessing = true;
    stored.rightClickHelp = true;
    stored.blockSize = 4;
    r.game.StartUp(stored, 0);
    QCOMPARE(r.game.Options(), stored);
    QVERIFY(r.game.RightClickHelp());
    QVERIFY(r.game.model().AllowGuessing);
    QCOMPARE(r.game.board().CellCount(), 256);
    QCOMPARE(r.game.InitialGrid().size(), size_t(256));
    QCOMPARE(r.game.LevelCaption(), QStringLiteral("Niveau : Facile"));
    QVERIFY(r.game.Playable());
    QVERIFY(r.game.ClockRuns());
    QCOMPARE(r.levels.stored, std::vector<int>{0});

    // A level edited out of range by hand means the first level.
    CommandRig edited;
    edited.game.StartUp(GameOptions{}, 9);
    QCOMPARE(edited.game.CurrentLevel(), 0);
    QVERIFY(edited.game.board().HasData());
    QVERIFY(!edited.game.RightClickHelp());
}

void CommandsTest::optionsOfTheSameSizeDealNothing() {
    CommandRig r;
    r.game.NewPuzzle(0);
    r.clock.AdvanceSeconds(20);
    r.game.Tick();
    const std::string board = r.game.board().GridString();
    QSignalSpy rebuilt(&r.game, &Game::BoardRebuilt);
    GameOptions options = r.game.Options();
    options.allowGuessing = true;
    options.rightClickHelp = true;
    options.autoCreate = true;
    QVERIFY(!r.game.ApplyOptions(options));
    QCOMPARE(r.game.Options(), options);
    QVERIFY(r.game.creator().AutoCreate);
    QCOMPARE(rebuilt.size(), 0);
    QCOMPARE(r.game.board().GridString(), board);
    r.clock.AdvanceSeconds(1);
    r.game.Tick();
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:21"));
}

void CommandsTest::optionsOfAnotherSizeRebuildOnceAndDeal() {
    CommandRig r;
    r.game.NewPuzzle(0);
    r.clock.AdvanceSeconds(20);
    r.game.Tick();
    QSignalSpy rebuilt(&r.game, &Game::BoardRebuilt);
    r.levels.stored.clear();
    GameOptions options = r.game.Options();
    options.blockSize = 4;
    QVERIFY(r.game.ApplyOptions(options));
    QCOMPARE(rebuilt.size(), 1);
    QCOMPARE(r.game.board().CellCount(), 256);
    QCOMPARE(r.game.InitialGrid().size(), size_t(256));
    QCOMPARE(r.game.CurrentLevel(), 0);
    QVERIFY(r.game.Playable());
    QVERIFY(r.game.ClockRuns());
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:00"));
    QCOMPARE(r.levels.stored, std::vector<int>{0});
}

// A whole 16x16 game typed to its end: letters are symbols there, and the last one scores.
void CommandsTest::sixteenBySixteenGameWithLettersEnds() {
    CommandRig r;
    GameOptions options = r.game.Options();
    options.blockSize = 4;
    r.game.ApplyOptions(options);
    const std::string solution = r.Solution();
    const std::vector<int> empty = r.EmptyCells();
    QVERIFY(std::any_of(empty.begin(), empty.end(), [&](int k) { return solution[k - 1] >= 'A'; }));
    r.clock.AdvanceSeconds(12 * 60 + 34);
    for (int k : empty) r.Type(k, solution[k - 1]);
    QCOMPARE(r.game.board().GridString(), solution);
    QVERIFY(r.game.GridComplete());
    QVERIFY(!r.game.ClockRuns());
    QCOMPARE(r.scores.recorded, QStringList{"0 12:34"});
    QVERIFY(r.ui.messages.isEmpty());
}

QTEST_GUILESS_MAIN(CommandsTest)
#include "tst_commands.moc"
