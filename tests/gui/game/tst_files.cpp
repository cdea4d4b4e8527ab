// Charger and Sauvegarder on the game alone: what a loaded grid puts on the board, the level
// caption and InitialGrid; that a refused file changes nothing (on disk either);
// what a save writes and that it changes nothing of the game.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "creator/Encoding.h"
#include "creator/Random.h"
#include "game/Game.h"
#include "language/UiText.h"
#include "support/GameRig.h"

using namespace sv;
using namespace sv::test;

namespace {

const std::string& kPuzzle = kRigPuzzle;
// A board in play: the puzzle with two entries of a player.
const std::string kPlayed =
    "483020600900305001001806400008102900700000008006708200002609500800203009005010300";

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write");
}

// A 9x9 game with the book's one puzzle dealt at level 0, and a folder for files.
struct Rig : GameRig {
    explicit Rig(int blockSize = 3) : GameRig(blockSize) {
        if (blockSize == 3 && !game.DealPuzzle(0)) qFatal("no puzzle dealt");
        game.ChooseLevel(0);
    }
    QString File(const QString& name) const { return dir.filePath(name); }
    bool Load(const QString& name) { return game.LoadPuzzleFile(File(name).toStdString()); }
};

} // namespace

class GameFilesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetDefaultUiTexts(); }
    void loadedGridBecomesThePuzzle_data();
    void loadedGridBecomesThePuzzle();
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();
    void cancelledLoadChangesNothing();
    void saveWritesTheBoardAndChangesNothing();
};

void GameFilesTest::loadedGridBecomesThePuzzle_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("chosen"); // the file named the level: Créer makes another of it
    const QByteArray played = QByteArray::fromStdString(kPlayed);
    QTest::newRow("suf, Windows-1252 level line")
        << "grille.suf" << played + "\r\nNiveau : Tr\xE8s dur\r\n"
        << "Niveau : Très dur" << true;
    // No level named: the one grading finds (this grid is of the first level).
    QTest::newRow("suf, empty level line: graded") << "vide.suf" << played + "\r\n\r\n"
                                                   << "Niveau : Facile" << false;
    QTest::newRow("text grid: graded")
        << "grille.txt" << QByteArray(played).replace('0', '.') + "\n"
        << "Niveau : Facile" << false;
}

void GameFilesTest::loadedGridBecomesThePuzzle() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, caption);
    QFETCH(bool, chosen);
    Rig r;
    r.game.ChooseLevel(2);
    r.game.ChooseLevel(0); // CurrentLevel 0, whatever the file names
    WriteBytes(r.File(name), bytes);
    QVERIFY(r.Load(name));
    QVERIFY(r.ui.messages.isEmpty());
    const Board& b = r.game.board();
    for (int k = 1; k <= 81; ++k) {
        const char c = kPlayed[k - 1];
        QCOMPARE(b.Text(k), c == '0' ? std::string() : std::string(1, c));
        QCOMPARE(b.Colour(k), c == '0' ? kColourBlue : kColourRed);
    }
    QCOMPARE(r.game.InitialGrid(), kPlayed);
    QCOMPARE(r.game.LevelCaption(), caption);
    QCOMPARE(r.game.LevelChosen(), chosen);
    QCOMPARE(r.game.CurrentLevel(), 0);
    // Reset goes back to the loaded board.
    r.game.board().SetText(3, "4");
    r.game.ResetBoard();
    QCOMPARE(r.game.board().GridString(), kPlayed);
}

// Which bytes are refused is the puzzle-file table's; the game adds its own board size and that a
// refusal changes nothing. One row for each way a load fails: bytes that are no grid, a grid of
// the other size, a file that cannot be read.
void GameFilesTest::refusedFileChangesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // empty: no file is written
    QTest::addColumn<int>("blockSize");
    const QByteArray grid = QByteArray::fromStdString(kPuzzle);
    QTest::newRow("a letter in the grid")
        << "x.suf" << QByteArray(grid).replace(40, 1, "x") + "\r\nNiveau : Dur\r\n"
        << 3;
    QTest::newRow("9x9 file on a 16x16 board") << "neuf.suf" << grid + "\r\nNiveau : Dur\r\n" << 4;
    QTest::newRow("missing file") << "absent.suf" << QByteArray() << 3;
}

void GameFilesTest::refusedFileChangesNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, blockSize);
    Rig r(blockSize);
    const std::string initial = r.game.InitialGrid();
    const std::string board = r.game.board().GridString();
    const QString caption = r.game.LevelCaption();
    if (!bytes.isEmpty()) WriteBytes(r.File(name), bytes);
    QVERIFY(!r.Load(name));
    QCOMPARE(r.ui.messages, QStringList{QStringLiteral("Fichier erronné")});
    QCOMPARE(r.ui.icons.front(), MessageIcon::Critical);
    QCOMPARE(r.game.board().GridString(), board);
    // Reset still deals the last good puzzle, never the refused line.
    QCOMPARE(r.game.InitialGrid(), initial);
    QCOMPARE(r.game.LevelCaption(), caption);
    if (!bytes.isEmpty()) QCOMPARE(ReadBytes(r.File(name)), bytes);
}

void GameFilesTest::cancelledLoadChangesNothing() {
    Rig r;
    const std::string dealt = r.game.board().GridString();
    QVERIFY(!r.game.LoadPuzzleFile(""));
    QCOMPARE(r.game.board().GridString(), dealt);
    QVERIFY(r.ui.messages.isEmpty());
}

void GameFilesTest::saveWritesTheBoardAndChangesNothing() {
    Rig r;
    const std::string dealt = r.game.InitialGrid();
    const int entry = static_cast<int>(dealt.find('0')) + 1; // the player's cell, black
    r.game.board().SetText(entry, "7");
    const std::string played = r.game.board().GridString();
    r.game.ChooseLevel(5); // "Niveau : Très dur", with its accent
    std::string reason;
    QVERIFY(r.game.SavePuzzleFile(r.File("grille.suf").toStdString(), reason));
    QCOMPARE(ReadBytes(r.File("grille.suf")),
             QByteArray::fromStdString(played) + "\r\nNiveau : Tr\xE8s dur\r\n");
    QCOMPARE(r.game.InitialGrid(), dealt);
    QCOMPARE(r.game.board().GridString(), played);
    QCOMPARE(r.game.board().Colour(entry), kColourBlack);

    QVERIFY(!r.game.SavePuzzleFile(r.File("absent/grille.suf").toStdString(), reason));
    QCOMPARE(reason, std::string("No such file or directory"));
}

QTEST_GUILESS_MAIN(GameFilesTest)
#include "tst_files.moc"
