// Charger and Sauvegarder as the player uses them: the save dialog and the name it writes to,
// the overwrite question and its way back to the dialog, a save that fails, loading a game back
// with its entries as givens, a refused file, a cancelled load, and what the clock, buttons and
// selection do around each.
#include <QDir>
#include <QFile>
#include <QTest>

#include "controls/isButton.h"
#include "GameFixture.h"
#include "shell/Dialogs.h"
#include "window/frmPop.h"

using namespace sv;
using namespace sv::test;

namespace {

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write");
}

// Types the solution into the first `count` empty cells; returns the board afterwards.
std::string PlaySome(GameFixture& f, int count) {
    const std::string solution = f.Solution();
    for (int k : f.EmptyCells()) {
        if (count-- == 0) break;
        f.Type(k, solution[k - 1]);
    }
    return f.game().board().GridString();
}

QByteArray SufBytes(const std::string& grid, const QByteArray& level) {
    return QByteArray::fromStdString(grid) + "\r\n" + level + "\r\n";
}

} // namespace

class FilesTest : public QObject {
    Q_OBJECT
private slots:
    void saveWritesTheChosenNameAndLeavesTheGame();
    void saveCancelledWritesNothing();
    void overwriteQuestion();
    void failedSaveSaysWhy();
    void savedGameComesBackAsGivens();
    void textGridLoads();
    void refusedFileIsReportedAndTheViewFollows();
    void cancelledLoadChangesNothing();
    void emptyLevelLineMakesCreateAskForALevel();
    void openDialogFilters();
};

// The name rule itself is the puzzle-file table's; here, that the window's save goes through it.
void FilesTest::saveWritesTheChosenNameAndLeavesTheGame() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    const std::string board = PlaySome(f, 3);
    f.clock.AdvanceSeconds(30);
    g.Tick();
    f.dialogs.fileNames = {f.dir.filePath(QStringLiteral("grille"))};
    QTest::mouseClick(w.BtnSave(), Qt::LeftButton);
    QCOMPARE(f.dialogs.shown.back().kind, ShownBox::Kind::SaveFile);
    QCOMPARE(f.dialogs.shown.back().title,
             QStringLiteral("Saisir le nom du fichier à sauvegarder"));
    QCOMPARE(ReadBytes(f.dir.filePath(QStringLiteral("grille.suf"))),
             SufBytes(board, "Niveau : Facile"));
    QCOMPARE(f.dialogs.Messages(), QStringList());
    // Saving touches nothing of the game: the board, the clock and the puzzle stay.
    QCOMPARE(g.board().GridString(), board);
    QVERIFY(g.ClockRuns());
    QCOMPARE(g.ClockText(), QStringLiteral("00:30"));
    QVERIFY(g.InitialGrid() != board);
}

void FilesTest::saveCancelledWritesNothing() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    const QStringList before = QDir(f.dir.path()).entryList(QDir::Files);
    QTest::mouseClick(w.BtnSave(), Qt::LeftButton); // no name: the dialog was cancelled
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), before);
    QCOMPARE(f.dialogs.shown.size(), size_t(1));
}

void FilesTest::overwriteQuestion() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    const std::string board = w.game().board().GridString();
    const QString existing = f.dir.filePath(QStringLiteral("grille.suf"));
    WriteBytes(existing, "old");

    // No: the save dialog again; the second name is written, the first file stays.
    f.dialogs.fileNames = {existing, f.dir.filePath(QStringLiteral("autre"))};
    f.dialogs.yesNoAnswers = {false};
    QTest::mouseClick(w.BtnSave(), Qt::LeftButton);
    const ShownBox& question = f.dialogs.shown[1];
    QCOMPARE(question.kind, ShownBox::Kind::YesNo);
    QCOMPARE(question.text, QStringLiteral("Fichier déjà existant\n\nÉcraser"));
    QCOMPARE(question.icon, MessageIcon::Critical);
    QCOMPARE(question.title, QStringLiteral("Sudoku Voltane"));
    QCOMPARE(f.dialogs.shown[2].kind, ShownBox::Kind::SaveFile);
    QCOMPARE(ReadBytes(existing), QByteArray("old"));
    QCOMPARE(ReadBytes(f.dir.filePath(QStringLiteral("autre.suf"))),
             SufBytes(board, "Niveau : Facile"));

    // Yes: replaced.
    f.dialogs.fileNames = {existing};
    f.dialogs.yesNoAnswers = {true};
    QTest::mouseClick(w.BtnSave(), Qt::LeftButton);
    QCOMPARE(ReadBytes(existing), SufBytes(board, "Niveau : Facile"));
}

void FilesTest::failedSaveSaysWhy() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    const QString path = f.dir.filePath(QStringLiteral("absent/grille.suf"));
    f.dialogs.fileNames = {path};
    QTest::mouseClick(w.BtnSave(), Qt::LeftButton);
    QCOMPARE(f.dialogs.Messages(),
             QStringList{path + QStringLiteral("\nNo such file or directory")});
    QCOMPARE(f.dialogs.shown.back().icon, MessageIcon::Critical);
    QVERIFY(!QFile::exists(path));
}

void FilesTest::savedGameComesBackAsGivens() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    const std::string board = PlaySome(f, 4);
    const QString file = f.dir.filePath(QStringLiteral("partie.suf"));
    f.dialogs.fileNames = {file};
    QTest::mouseClick(w.BtnSave(), Qt::LeftButton);

    // Another puzzle and level meanwhile (the game played so far abandoned), a cell selected,
    // the clock on.
    f.menus.choices = {QStringLiteral("Moyen")};
    f.dialogs.yesNoAnswers = {true};
    QTest::mouseClick(w.LevLabel(), Qt::LeftButton);
    QCOMPARE(f.dialogs.Questions(), QStringList{QStringLiteral("Abandonner la partie en cours ?")});
    QTest::mouseClick(w.Cell(f.EmptyCells().front()), Qt::LeftButton);
    f.clock.AdvanceSeconds(50);
    g.Tick();

    f.dialogs.fileNames = {file};
    QTest::mouseClick(w.btnLoad(), Qt::LeftButton);
    QCOMPARE(f.dialogs.shown.back().title, QStringLiteral("Sélectionner le fichier à charger"));
    for (int k = 1; k <= 81; ++k) {
        const bool given = board[k - 1] != '0';
        QCOMPARE(g.board().Text(k), given ? board.substr(k - 1, 1) : std::string());
        QCOMPARE(g.board().Colour(k), given ? kColourRed : kColourBlue);
    }
    QCOMPARE(g.InitialGrid(), board);
    QCOMPARE(g.LevelCaption(), QStringLiteral("Niveau : Facile"));
    QCOMPARE(g.CurrentLevel(), 2); // a load leaves the level of the menu
    QVERIFY(g.Playable());
    QVERIFY(g.ClockRuns());
    QCOMPARE(g.ClockText(), QStringLiteral("00:00"));
    QCOMPARE(g.Selection(), 0);
    QVERIFY(!w.Curseur()->isVisible());
    QCOMPARE(f.ViewMismatch(), QString());

    // The loaded board is played like a dealt one, and Reset comes back to it.
    const int cell = f.EmptyCells().front();
    f.Type(cell, f.Solution()[cell - 1]);
    QCOMPARE(g.board().Text(cell), f.Solution().substr(cell - 1, 1));
    QTest::mouseClick(w.btnReset(), Qt::LeftButton);
    QCOMPARE(g.board().GridString(), board);
}

void FilesTest::textGridLoads() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    std::string grid = BookPuzzle9(3);
    QByteArray line = QByteArray::fromStdString(grid).replace('0', '.');
    WriteBytes(f.dir.filePath(QStringLiteral("grille.txt")), "\n" + line + "\n");
    f.dialogs.fileNames = {f.dir.filePath(QStringLiteral("grille.txt"))};
    QTest::mouseClick(w.btnLoad(), Qt::LeftButton);
    QCOMPARE(f.dialogs.Messages(), QStringList());
    QCOMPARE(g.board().GridString(), grid);
    QCOMPARE(g.InitialGrid(), grid);
    // No level line: the level grading finds, never the caption of the puzzle before.
    QCOMPARE(g.LevelCaption(), QStringLiteral("Niveau : Assez facile"));
    QCOMPARE(w.LevLabel()->Caption(), g.LevelCaption());
    QCOMPARE(f.ViewMismatch(), QString());
}

// Which files are refused is the puzzle-file table's, what a refusal leaves is the game's; the
// window adds the box and a view that follows the emptied board, here on the bigger grid.
void FilesTest::refusedFileIsReportedAndTheViewFollows() {
    const QByteArray bytes = SufBytes(BookPuzzle9(1), "Niveau : Dur");
    GameFixture f;
    f.store.SaveSetting(QStringLiteral("Options"), QStringLiteral("Griller"), 1);
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    const std::string puzzle = g.InitialGrid();
    const std::string board = g.board().GridString();
    const QString file = f.dir.filePath(QStringLiteral("mauvais.suf"));
    WriteBytes(file, bytes);
    f.dialogs.fileNames = {file};
    QTest::mouseClick(w.btnLoad(), Qt::LeftButton);
    QCOMPARE(f.dialogs.Messages(), QStringList{QStringLiteral("Fichier erroné")});
    QCOMPARE(f.dialogs.shown.back().icon, MessageIcon::Critical);
    QCOMPARE(g.board().GridString(), board);
    QCOMPARE(g.InitialGrid(), puzzle);
    QVERIFY(g.ClockRuns());
    QCOMPARE(ReadBytes(file), bytes);
    QCOMPARE(f.ViewMismatch(), QString());
}

void FilesTest::cancelledLoadChangesNothing() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    const std::string board = PlaySome(f, 2);
    f.clock.AdvanceSeconds(75);
    g.Tick();
    QTest::mouseClick(w.btnLoad(), Qt::LeftButton); // cancelled
    QCOMPARE(g.board().GridString(), board);
    QVERIFY(g.ClockRuns());
    QCOMPARE(g.ClockText(), QStringLiteral("01:15"));
    f.clock.AdvanceSeconds(3);
    g.Tick();
    QCOMPARE(g.ClockText(), QStringLiteral("01:18"));
}

void FilesTest::emptyLevelLineMakesCreateAskForALevel() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    const QString file = f.dir.filePath(QStringLiteral("sans-niveau.suf"));
    WriteBytes(file, SufBytes(BookPuzzle9(2), ""));
    f.dialogs.fileNames = {file};
    QTest::mouseClick(w.btnLoad(), Qt::LeftButton);
    // The caption names the level grading found; the file chose none, so Créer asks.
    QCOMPARE(g.LevelCaption(), QStringLiteral("Niveau : Moyen"));
    QVERIFY(!g.LevelChosen());
    f.menus.choices = {QStringLiteral("Difficile")};
    QTest::mouseClick(w.BtnCreate(), Qt::LeftButton);
    QCOMPARE(f.menus.shown.back(), w.pop().mnuLevel);
    QCOMPARE(g.CurrentLevel(), 3);
    QCOMPARE(g.LevelCaption(), QStringLiteral("Niveau : Difficile"));
}

void FilesTest::openDialogFilters() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    QCOMPARE(QtFileFilter(w.OpenFileFilter()),
             QStringLiteral("Fichiers de Sudoku Voltane (*.suf);;Grilles en texte (*.txt);;"
                            "Tous les fichiers (*)"));
    QCOMPARE(QtFileFilter(w.FileFilter()), QStringLiteral("Fichiers de Sudoku Voltane (*.suf)"));
}

QTEST_MAIN(FilesTest)
#include "tst_files.moc"
