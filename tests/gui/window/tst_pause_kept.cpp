// The window's side of the pause, the abandon question and the kept game: the veil over the
// board and the keys and click that lift it, the question before Créer, and a start-up that
// brings the last game back (or tells once of a file it cannot trust).
#include <QApplication>
#include <QFile>
#include <QTest>

#include "controls/isButton.h"
#include "controls/Panel3D.h"
#include "GameFixture.h"
#include "window/frmPop.h"
#include "window/PauseVeil.h"

using namespace sv;
using namespace sv::test;

namespace {
// The veil hides every cell of the board.
bool VeilCoversTheBoard(const frmSOLVER& w) {
    if (!w.Veil()->isVisible()) return false;
    for (int k = 1; k <= w.game().board().CellCount(); ++k)
        if (!w.Veil()->geometry().contains(w.Cell(k)->geometry())) return false;
    return true;
}

QString KeptPath(const GameFixture& f) {
    return f.dir.path() + QStringLiteral("/userdata/Sudoku Voltane/partie-en-cours.txt");
}
} // namespace

class PauseKeptTest : public QObject {
    Q_OBJECT
private slots:
    void pauseVeilsTheBoard();
    void abandonQuestionBeforeCreate();
    void quitAndComeBackPaused();
    void untrustedKeptGameIsToldOnce();
    void resumeOptionOffGivesANewPuzzle();
};

void PauseKeptTest::pauseVeilsTheBoard() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    const std::vector<int> empty = f.EmptyCells();
    f.Type(empty[0], f.Solution()[empty[0] - 1]);
    QVERIFY(!w.Veil()->isVisible());

    QTest::keyClick(w.Cell(empty[1]), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(g.Paused());
    QVERIFY(VeilCoversTheBoard(w));
    QCOMPARE(w.Veil()->Text(), QStringLiteral("Pause"));
    const std::string veiled = g.board().GridString();
    f.Type(empty[1], f.Solution()[empty[1] - 1]);
    QCOMPARE(g.board().GridString(), veiled);

    // A click on the veil lifts it, the keyboard back on the board.
    QTest::mouseClick(w.Veil(), Qt::LeftButton);
    QVERIFY(!g.Paused());
    QVERIFY(!w.Veil()->isVisible());
    QVERIFY(qobject_cast<isButton*>(QApplication::focusWidget()));

    // The Pause key, twice.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Pause);
    QVERIFY(VeilCoversTheBoard(w));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Pause);
    QVERIFY(!w.Veil()->isVisible());

    // The board's own menu (a right click on a given) pauses too.
    f.menus.choices = {w.pop().mnuPause->text()};
    QTest::mouseClick(w.Cell(f.FirstGiven()), Qt::RightButton);
    QCOMPARE(f.menus.shown.back(), w.pop().mnuBoard);
    QVERIFY(g.Paused());
    QVERIFY(VeilCoversTheBoard(w));
}

void PauseKeptTest::abandonQuestionBeforeCreate() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    const int cell = f.EmptyCells().front();
    f.Type(cell, f.Solution()[cell - 1]);
    const std::string board = g.board().GridString();
    f.dialogs.yesNoAnswers = {false};
    QTest::mouseClick(w.BtnCreate(), Qt::LeftButton);
    QCOMPARE(f.dialogs.Questions(), QStringList{QStringLiteral("Abandonner la partie en cours ?")});
    QCOMPARE(g.board().GridString(), board);
    f.dialogs.yesNoAnswers = {true};
    QTest::mouseClick(w.BtnCreate(), Qt::LeftButton);
    QVERIFY(g.board().GridString() != board);
}

// Quit in mid-game, start again: the same game, paused and veiled, its time, the keyboard on
// its cell.
void PauseKeptTest::quitAndComeBackPaused() {
    GameFixture f;
    f.services.keptGamePath = KeptPath(f);
    frmSOLVER& w = f.Start();
    const std::vector<int> empty = f.EmptyCells();
    f.Type(empty[0], f.Solution()[empty[0] - 1]);
    f.Type(empty[1], f.Solution()[empty[1] - 1]);
    QTest::keyClick(w.Cell(empty[1]), Qt::Key_Left);
    f.clock.AdvanceSeconds(83);
    w.game().Tick();
    const std::string board = w.game().board().GridString();
    const int selected = w.game().Selection();
    w.KeepGameNow();
    f.window.reset();
    QVERIFY(QFile::exists(KeptPath(f)));

    frmSOLVER& again = f.Start();
    const Game& g = again.game();
    QCOMPARE(g.board().GridString(), board);
    QVERIFY(g.Paused());
    QVERIFY(VeilCoversTheBoard(again));
    QCOMPARE(again.lTemps()->Caption(), QStringLiteral("01:23"));
    QCOMPARE(g.Selection(), selected);
    QCOMPARE(QApplication::focusWidget(), again.Cell(selected));
    QCOMPARE(f.ViewMismatch(), QString());
    QVERIFY(f.dialogs.shown.empty());
}

void PauseKeptTest::untrustedKeptGameIsToldOnce() {
    GameFixture f;
    f.services.keptGamePath = KeptPath(f);
    QDir().mkpath(QFileInfo(KeptPath(f)).path());
    QFile file(KeptPath(f));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Sudoku Voltane : partie en cours\nversion 1\nsize 3\npuzzle 12");
    file.close();
    frmSOLVER& w = f.Start();
    QCOMPARE(f.dialogs.Messages().size(), 1);
    QVERIFY(f.dialogs.Messages().front().startsWith(
        QStringLiteral("La partie en cours n'a pas pu être reprise")));
    QVERIFY(f.dialogs.Messages().front().endsWith(QStringLiteral("partie-en-cours.txt.illisible")));
    QVERIFY(QFile::exists(KeptPath(f) + QStringLiteral(".illisible")));
    QVERIFY(!w.game().Paused());
    QVERIFY(w.game().Playable());
    f.window.reset();
    f.dialogs.shown.clear();
    f.Start();
    QVERIFY(f.dialogs.shown.empty());
}

void PauseKeptTest::resumeOptionOffGivesANewPuzzle() {
    GameFixture f;
    f.services.keptGamePath = KeptPath(f);
    frmSOLVER& w = f.Start();
    const int cell = f.EmptyCells().front();
    f.Type(cell, f.Solution()[cell - 1]);
    w.KeepGameNow();
    f.window.reset();
    f.store.Save(setting::ResumeKept, false);
    frmSOLVER& again = f.Start();
    QVERIFY(!again.game().Paused());
    QVERIFY(again.game().board().Text(cell).empty());
}

QTEST_MAIN(PauseKeptTest)
#include "tst_pause_kept.moc"
