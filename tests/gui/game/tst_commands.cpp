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
    // A file of `bytes` in the rig's folder, by name.
    QString File(const QString& name, const QByteArray& bytes) const {
        const QString path = dir.filePath(name);
        Write(path, bytes);
        return path;
    }
    // A 9x9 game of the first level, 20 s in, one symbol typed and cell 5 selected.
    void PlayTwentySeconds() {
        QVERIFY(game.NewPuzzle(0));
        const int first = EmptyCells().front();
        Type(first, Solution()[first - 1]);
        game.SetSelection(5);
        clock.AdvanceSeconds(20);
        game.Tick();
        levels.stored.clear();
    }
    void TypeTheSolution() {
        const std::string solution = Solution();
        for (int k : EmptyCells()) Type(k, solution[k - 1]);
    }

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
    void clockGoesOnWhileAFileIsChosen();
    void refusedFileLeavesTheGameAsItWas_data();
    void refusedFileLeavesTheGameAsItWas();
    void severalSolutionsLoadAfterAWarning();
    void loadedPuzzleScoresUnderItsCaptionsLevel_data();
    void loadedPuzzleScoresUnderItsCaptionsLevel();
    void wonBoardIsLocked();
    void hintOnACompleteBoardSaysSo_data();
    void hintOnACompleteBoardSaysSo();
    void noClockWithoutAPuzzle();
    void clockWaitsWhileAway();
    void bookWithoutTheSectionSaysSoOnce_data();
    void bookWithoutTheSectionSaysSoOnce();
    void startUpAppliesTheStoredOptions();
    void optionsOfTheSameSizeDealNothing();
    void optionsOfAnotherSizeRebuildOnceAndDeal();
    void sixteenBySixteenGameWithLettersEnds();
    void abandonQuestion_data();
    void abandonQuestion();
    void pauseVeilsTheGame();
    void pauseEndsWithTheGame_data();
    void pauseEndsWithTheGame();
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
    const Command typeTheLastSymbol = [](CommandRig& r) { r.TypeTheSolution(); };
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
    // A cancelled dialog changes nothing, the time played included.
    QTest::newRow("cancelled load") << cancelLoad << true  << "00:23" << true  << 5 << none << noLevel;
    // No puzzle on the board yet: nothing to time.
    QTest::newRow("rebuild")        << rebuild    << false << "00:00" << false << 0 << none << noLevel;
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
    r.PlayTwentySeconds();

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
// stay as they were, nothing is stored, and the clock waits at zero with nothing to time.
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
    QVERIFY(!r.game.ClockRuns());
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:00"));
    r.clock.AdvanceSeconds(5);
    r.game.Tick();
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:00"));
}

// The game goes on while a file is chosen; only the loaded file starts a new game.
void CommandsTest::clockGoesOnWhileAFileIsChosen() {
    CommandRig r;
    r.game.NewPuzzle(0);
    r.clock.AdvanceSeconds(20);
    r.game.Tick();
    bool runsWhileAsked = false;
    const std::string path = r.game.LoadPuzzle([&] {
        runsWhileAsked = r.game.ClockRuns();
        return r.PuzzleFile().toStdString();
    });
    QCOMPARE(QString::fromStdString(path), r.PuzzleFile());
    QVERIFY(runsWhileAsked);
    QCOMPARE(r.game.InitialGrid(), kRigPuzzle);
    QCOMPARE(r.game.LevelCaption(), QStringLiteral("Niveau : Dur"));
    QVERIFY(r.game.ClockRuns());
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:00"));
}

// A file that is refused leaves the game in progress exactly as it was: board, clock,
// InitialGrid, caption, selection; only the box says why.
void CommandsTest::refusedFileLeavesTheGameAsItWas_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QByteArray clash = QByteArray::fromStdString(kRigPuzzle);
    clash[0] = '6'; // the first row already holds a 6
    const QByteArray noSolution = "123456780"
                                  "000000009" +
                                  QByteArray(63, '0');
    QTest::newRow("not a grid") << QByteArray("1234\r\nNiveau : Dur\r\n") << "Fichier erronné";
    QTest::newRow("two equal givens in a row")
        << clash + "\r\nNiveau : Dur\r\n"
        << "Deux symboles égaux dans une même ligne, colonne ou bloc";
    QTest::newRow("no solution") << noSolution + "\r\nNiveau : Dur\r\n"
                                 << "Cette grille n'a pas de solution";
}

void CommandsTest::refusedFileLeavesTheGameAsItWas() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    CommandRig r;
    r.PlayTwentySeconds();
    const std::string board = r.game.board().GridString();
    const std::string initial = r.game.InitialGrid();
    const QString caption = r.game.LevelCaption();
    const QString path = r.File(QStringLiteral("mauvais.suf"), bytes);
    r.game.LoadPuzzle(path.toStdString());
    QCOMPARE(r.ui.messages, QStringList{message});
    QCOMPARE(r.ui.icons.front(), MessageIcon::Critical);
    QCOMPARE(r.game.board().GridString(), board);
    QCOMPARE(r.game.InitialGrid(), initial);
    QCOMPARE(r.game.LevelCaption(), caption);
    QCOMPARE(r.game.Selection(), 5);
    QVERIFY(r.game.Playable());
    r.clock.AdvanceSeconds(3);
    r.game.Tick();
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:23"));
    // The game still ends and scores as it would have.
    r.TypeTheSolution();
    QCOMPARE(r.scores.recorded, QStringList{"0 00:23"});
}

// A grid of several solutions is played, after a warning.
void CommandsTest::severalSolutionsLoadAfterAWarning() {
    CommandRig r;
    r.PlayTwentySeconds();
    const QByteArray open = "123456789" + QByteArray(72, '0');
    r.game.LoadPuzzle(r.File(QStringLiteral("ouverte.txt"), open + "\n").toStdString());
    QCOMPARE(r.ui.messages, QStringList{"Cette grille a plusieurs solutions"});
    QCOMPARE(QByteArray::fromStdString(r.game.InitialGrid()), open);
    QVERIFY(r.game.ClockRuns());
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:00"));
}

// A finished game scores under the level its caption names: a file's own level line, or the
// level grading finds for a grid without one. The scores window names that same level, and a
// save writes it.
void CommandsTest::loadedPuzzleScoresUnderItsCaptionsLevel_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("scoreLevel");
    const QByteArray grid = QByteArray::fromStdString(kRigPuzzle);
    // kRigPuzzle grades as the first level.
    QTest::newRow("level line") << "dur.suf" << grid + "\r\nNiveau : Tr\xE8s dur\r\n"
                                << "Niveau : Très dur" << 5;
    QTest::newRow("text grid: graded") << "grille.txt" << grid + "\n"
                                       << "Niveau : Facile" << 0;
    QTest::newRow("empty level line: graded") << "vide.suf" << grid + "\r\n\r\n"
                                              << "Niveau : Facile" << 0;
    QTest::newRow("a line naming no level: graded")
        << "autre.suf" << grid + "\r\nNiveau : Bizarre\r\n"
        << "Niveau : Facile" << 0;
}

void CommandsTest::loadedPuzzleScoresUnderItsCaptionsLevel() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, caption);
    QFETCH(int, scoreLevel);
    CommandRig r;
    r.game.NewPuzzle(1); // a caption of another level first, never carried over
    r.game.LoadPuzzle(r.File(name, bytes).toStdString());
    QVERIFY(r.ui.messages.isEmpty());
    QCOMPARE(r.game.LevelCaption(), caption);
    QCOMPARE(r.game.ScoreLevel(), scoreLevel);
    QCOMPARE(r.game.ScoreCaption(), caption);
    QCOMPARE(r.game.CurrentLevel(), 1);
    std::string reason;
    const QString saved = r.dir.filePath(QStringLiteral("saved.suf"));
    QVERIFY(r.game.SavePuzzleFile(saved.toStdString(), reason));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Windows-1252, which spells these captions as Latin-1 does.
    QCOMPARE(QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n")).value(1), caption);
    r.clock.AdvanceSeconds(42);
    r.TypeTheSolution();
    QCOMPARE(r.scores.recorded, QStringList{QStringLiteral("%1 00:42").arg(scoreLevel)});
}

// A won board is locked until the next puzzle: Delete, the right-button help and hints change
// nothing; Réinitialiser plays it again.
void CommandsTest::wonBoardIsLocked() {
    CommandRig r;
    r.game.SetRightClickHelp(true);
    r.game.NewPuzzle(0);
    const int entry = r.EmptyCells().front();
    r.TypeTheSolution();
    QVERIFY(r.game.Finished());
    const std::string won = r.game.board().GridString();
    r.game.DeleteSymbol(entry);
    QVERIFY(!r.game.CellHelpOffered(entry));
    QVERIFY(r.game.OpenCellHelp(entry).empty());
    QVERIFY(!r.game.ChooseCellSymbol(1, false));
    QCOMPARE(r.game.GiveHint(), 0);
    QCOMPARE(r.game.board().GridString(), won);
    QCOMPARE(r.ui.messages, QStringList{"La grille est déjà complète"});
    QCOMPARE(r.scores.recorded.size(), 1);

    r.game.Restart();
    QVERIFY(!r.game.Finished());
    QVERIFY(r.game.CellHelpOffered(entry));
    r.TypeTheSolution();
    r.game.DeleteSymbol(entry);
    QCOMPARE(r.game.board().GridString(), won);
}

// Conseiller with no empty cell says so, and leaves the clock as it was.
void CommandsTest::hintOnACompleteBoardSaysSo_data() {
    QTest::addColumn<Command>("complete");
    QTest::addColumn<bool>("clockRuns");
    QTest::addColumn<QString>("clockText");
    QTest::newRow("after Résoudre")
        << Command([](CommandRig& r) { r.game.ShowSolution(); }) << false << "00:00";
    // A complete grid loaded: nothing to play, so no clock to stop.
    QTest::newRow("complete grid loaded") << Command([](CommandRig& r) {
        const QByteArray full = QByteArray::fromStdString(r.Solution());
        r.game.LoadPuzzle(r.File(QStringLiteral("pleine.txt"), full + "\n").toStdString());
        QVERIFY(r.ui.messages.isEmpty());
    }) << false << "00:00";
}

void CommandsTest::hintOnACompleteBoardSaysSo() {
    QFETCH(Command, complete);
    QFETCH(bool, clockRuns);
    QFETCH(QString, clockText);
    CommandRig r;
    r.PlayTwentySeconds();
    complete(r);
    r.clock.AdvanceSeconds(3);
    QCOMPARE(r.game.GiveHint(), 0);
    r.game.CheckGameOver();
    r.game.Tick();
    QCOMPARE(r.ui.messages, QStringList{"La grille est déjà complète"});
    QCOMPARE(r.game.ClockRuns(), clockRuns);
    QCOMPARE(r.game.ClockText(), clockText);
    QVERIFY(r.scores.recorded.isEmpty());
}

// No puzzle at start (an empty book), then a refused file: still nothing to time.
void CommandsTest::noClockWithoutAPuzzle() {
    GameRig r;
    CommandRig::Write(QString::fromStdString(r.game.creator().BookPath), "[3Easy]\r\n");
    r.game.StartUp(GameOptions{}, 0);
    QVERIFY(!r.game.ClockRuns());
    r.game.LoadPuzzle(r.dir.filePath(QStringLiteral("absent.suf")).toStdString());
    r.clock.AdvanceSeconds(4);
    r.game.Tick();
    QVERIFY(!r.game.ClockRuns());
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:00"));
}

// The help takes the window's place: the time it is read is not played.
void CommandsTest::clockWaitsWhileAway() {
    CommandRig r;
    r.PlayTwentySeconds();
    r.game.WhileAway([&] { r.clock.AdvanceSeconds(12); });
    r.clock.AdvanceSeconds(1);
    r.game.Tick();
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:21"));
    // Put away already (the help opened from the notification area): still away afterwards.
    r.game.PauseClock();
    r.game.WhileAway([&] { r.clock.AdvanceSeconds(12); });
    QVERIFY(r.game.ClockPaused());
}

// Créer with automatic creation on a book that lacks the level's section: the puzzle is made,
// and the book's problem told once for the one command.
void CommandsTest::bookWithoutTheSectionSaysSoOnce_data() {
    QTest::addColumn<QByteArray>("book");
    QTest::newRow("empty book") << QByteArray();
    QTest::newRow("another section only") << QByteArray("[3Mild]\r\n");
}

void CommandsTest::bookWithoutTheSectionSaysSoOnce() {
    QFETCH(QByteArray, book);
    GameRig r;
    CommandRig::Write(QString::fromStdString(r.game.creator().BookPath), book);
    r.game.creator().AutoCreate = true;
    QVERIFY(r.game.NewPuzzle(0));
    QVERIFY(r.game.board().HasData());
    QCOMPARE(r.ui.messages.size(), 1);
    QVERIFY(r.ui.messages.front().startsWith(QStringLiteral("Section, 3Easy, ")));
    // The next command may say it again.
    r.game.creator().LastDraw = {};
    CommandRig::Write(QString::fromStdString(r.game.creator().BookPath), book);
    QVERIFY(r.game.NewPuzzle(0));
    QCOMPARE(r.ui.messages.size(), 2);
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

// The commands that throw the game in progress away ask first, once the player has put a
// symbol or a note on the board; the others are undone by playing on and ask nothing.
void CommandsTest::abandonQuestion_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<bool>("abandons");
    const Command create = [](CommandRig& r) { r.game.NewPuzzle(r.game.LevelToCreate()); };
    const Command otherSize = [](CommandRig& r) {
        GameOptions bigger = r.game.Options();
        bigger.blockSize = 4;
        r.game.ApplyOptions(bigger);
    };
    // clang-format off
    QTest::newRow("create")  << create << true;
    QTest::newRow("level")   << Command([](CommandRig& r) { r.game.NewPuzzle(1); }) << true;
    QTest::newRow("load")    << Command([](CommandRig& r) {
        r.game.LoadPuzzle([&r] { return r.PuzzleFile().toStdString(); }); }) << true;
    QTest::newRow("paste")   << Command([](CommandRig& r) {
        QFile file(r.PuzzleFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        r.game.PastePuzzle(file.readAll().toStdString()); }) << true;
    QTest::newRow("own puzzle") << Command([](CommandRig& r) { r.game.BeginEntry(); }) << true;
    QTest::newRow("solve")   << Command([](CommandRig& r) { r.game.ShowSolution(); }) << true;
    QTest::newRow("size")    << otherSize << true;
    QTest::newRow("reset")   << Command([](CommandRig& r) { r.game.Restart(); }) << false;
    QTest::newRow("clear")   << Command([](CommandRig& r) { r.game.EmptyBoard(); }) << false;
    QTest::newRow("level menu dismissed") << Command([](CommandRig& r) { r.game.NewPuzzle(-1); }) << false;
    // clang-format on
}

void CommandsTest::abandonQuestion() {
    QFETCH(Command, command);
    QFETCH(bool, abandons);
    const QString question = QStringLiteral("Abandonner la partie en cours ?");
    enum class Placed { Nothing, Symbol, Note };
    struct Case {
        Placed placed;
        bool ask;   // the option
        bool asked; // the question comes
    };
    const Case cases[] = {
        {Placed::Nothing, true, false},
        {Placed::Symbol, true, abandons},
        {Placed::Note, true, abandons},
        {Placed::Symbol, false, false},
    };
    for (const Case& c : cases) {
        CommandRig r;
        GameOptions options = r.game.Options();
        options.askBeforeAbandon = c.ask;
        r.game.ApplyOptions(options);
        QVERIFY(r.game.NewPuzzle(0));
        const int first = r.EmptyCells().front();
        if (c.placed == Placed::Symbol) r.Type(first, r.Solution()[first - 1]);
        if (c.placed == Placed::Note) r.game.board().SetNotes(first, 0b101);
        r.clock.AdvanceSeconds(20);
        r.game.Tick();
        const BoardState before = r.game.board().State();
        const std::string dealt = r.game.InitialGrid();
        // No: the game goes on exactly as it was, its time included.
        r.ui.answer = false;
        command(r);
        QCOMPARE(r.ui.questions, c.asked ? QStringList{question} : QStringList{});
        if (c.asked) {
            QVERIFY(r.game.board().State() == before);
            QCOMPARE(r.game.InitialGrid(), dealt);
            r.clock.AdvanceSeconds(1);
            r.game.Tick();
            QCOMPARE(r.game.ClockText(), QStringLiteral("00:21"));
            QCOMPARE(r.game.Options().blockSize, 3);
            // Yes: the command runs.
            r.ui.answer = true;
            command(r);
            QVERIFY(!(r.game.board().State() == before));
        }
    }
}

void CommandsTest::pauseVeilsTheGame() {
    CommandRig r;
    // No game, no pause: a cleared board, then a game not dealt yet.
    r.game.EmptyBoard();
    QVERIFY(!r.game.TogglePause());
    QVERIFY(r.game.NewPuzzle(0));
    const std::vector<int> empty = r.EmptyCells();
    r.Type(empty[0], r.Solution()[empty[0] - 1]);
    r.clock.AdvanceSeconds(10);
    QSignalSpy announced(&r.game, &Game::PausedChanged);
    QVERIFY(r.game.TogglePause());
    QVERIFY(r.game.Paused());
    QCOMPARE(announced.size(), 1);
    r.clock.AdvanceSeconds(100);
    r.game.Tick();
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:10"));
    QVERIFY(r.game.ClockRuns());

    // Nothing on the veiled board changes.
    const BoardState veiled = r.game.board().State();
    QVERIFY(!r.game.TypingAllowed());
    QVERIFY(!r.game.TypeSymbol(empty[1], r.Solution()[empty[1] - 1]));
    r.game.DeleteSymbol(empty[0]);
    QCOMPARE(r.game.GiveHint(), 0);
    r.game.OpenCellHelp(empty[1]);
    QVERIFY(!r.game.ChooseCellSymbol(1, false));
    QVERIFY(r.game.board().State() == veiled);

    // The window put away and back meanwhile: still paused, the time still held.
    r.game.PauseClock();
    r.clock.AdvanceSeconds(50);
    r.game.ResumeClock();
    r.clock.AdvanceSeconds(50);
    r.game.Tick();
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:10"));
    QVERIFY(r.game.Paused());

    // The help read while paused: once it closes and the player goes on, time runs again.
    r.game.WhileAway([&r] { r.clock.AdvanceSeconds(40); });
    QVERIFY(r.game.Paused());

    // Resumed, time runs; then resumed while the window is away: time waits for the window.
    QVERIFY(r.game.TogglePause());
    QCOMPARE(announced.size(), 2);
    QVERIFY(r.game.TypingAllowed());
    r.clock.AdvanceSeconds(1);
    r.game.Tick();
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:11"));
    r.game.PauseClock();
    r.clock.AdvanceSeconds(30);
    r.game.ResumeClock();
    r.clock.AdvanceSeconds(5);
    r.game.Tick();
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:16"));

    // A finished game has nothing to pause.
    for (int k : r.EmptyCells()) r.Type(k, r.Solution()[k - 1]);
    QVERIFY(!r.game.ClockRuns());
    QVERIFY(!r.game.TogglePause());
}

// A new deal, Réinitialiser, Résoudre, Charger and Vider la grille end the pause with the game.
void CommandsTest::pauseEndsWithTheGame_data() {
    QTest::addColumn<Command>("command");
    QTest::newRow("create") << Command([](CommandRig& r) { r.game.NewPuzzle(0); });
    QTest::newRow("reset") << Command([](CommandRig& r) { r.game.Restart(); });
    QTest::newRow("solve") << Command([](CommandRig& r) { r.game.ShowSolution(); });
    QTest::newRow("load") << Command(
        [](CommandRig& r) { r.game.LoadPuzzle(r.PuzzleFile().toStdString()); });
    QTest::newRow("clear") << Command([](CommandRig& r) { r.game.EmptyBoard(); });
}

void CommandsTest::pauseEndsWithTheGame() {
    QFETCH(Command, command);
    CommandRig r;
    QVERIFY(r.game.NewPuzzle(0));
    QVERIFY(r.game.TogglePause());
    QSignalSpy announced(&r.game, &Game::PausedChanged);
    command(r);
    QVERIFY(!r.game.Paused());
    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.front().front().toBool(), false);
}

QTEST_GUILESS_MAIN(CommandsTest)
#include "tst_commands.moc"
