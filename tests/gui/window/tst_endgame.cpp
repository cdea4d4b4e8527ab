// The end of a game: the last symbol, the score line, "Bravo ...", the scores window; and the
// endings that must not store a score.
#include <functional>
#include <QFile>
#include <QTest>

#include "controls/isButton.h"
#include "controls/Panel3D.h"
#include "creator/Encoding.h"
#include "creator/SeedSolutions.h"
#include "GameFixture.h"
#include "host/HeadlessSeam.h"
#include "scores/FrmScore.h"
#include "solver/Sudoku.h"
#include "window/frmPop.h"

using namespace sv;
using namespace sv::test;

namespace {
// How a row plays its game to the end.
using Finish = std::function<void(GameFixture&, frmSOLVER&)>;

// Types the solution into every empty cell but the last, which it returns.
int TypeAllButTheLast(GameFixture& f) {
    const std::string solution = f.Solution();
    const std::vector<int> empty = f.EmptyCells();
    for (size_t i = 0; i + 1 < empty.size(); ++i) f.Type(empty[i], solution[empty[i] - 1]);
    if (!f.dialogs.shown.empty()) qFatal("a box before the last symbol");
    return empty.back();
}

void TypeTheLast(GameFixture& f, frmSOLVER&) {
    const int last = TypeAllButTheLast(f);
    f.Type(last, f.Solution()[last - 1]);
}
void ChooseTheLastFromTheRightButtonMenu(GameFixture& f, frmSOLVER& w) {
    const int last = TypeAllButTheLast(f);
    w.game().SetRightClickHelp(true);
    f.menus.choices = {QString(QChar(f.Solution()[last - 1]))};
    QTest::mouseClick(w.Cell(last), Qt::RightButton);
}
void HintTheLast(GameFixture& f, frmSOLVER& w) {
    TypeAllButTheLast(f);
    f.dialogs.yesNoFallback = true;
    QTest::mouseClick(w.btnHint(), Qt::LeftButton);
}
void DismissTheLevelMenuThenTypeTheLast(GameFixture& f, frmSOLVER& w) {
    const int last = TypeAllButTheLast(f);
    QTest::mouseClick(w.LevLabel(), Qt::LeftButton); // no choice: the menu closes
    if (f.menus.shown.back() != w.pop().mnuLevel) qFatal("not the level menu");
    f.clock.AdvanceSeconds(5);
    f.Type(last, f.Solution()[last - 1]);
}
void SolveThenHint(GameFixture& f, frmSOLVER& w) {
    QTest::mouseClick(w.cmdSOLVE(), Qt::LeftButton);
    f.dialogs.yesNoFallback = true;
    QTest::mouseClick(w.btnHint(), Qt::LeftButton);
    QTest::mouseClick(w.btnHint(), Qt::LeftButton);
}
} // namespace

Q_DECLARE_METATYPE(Finish)

class EndGameTest : public QObject {
    Q_OBJECT
private slots:
    void wholeGameTyped();
    void endings_data();
    void endings();
    void solvedBoardNeverScores();
    void forgedNameWritesOneScoreLine();
};

void EndGameTest::wholeGameTyped() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    QString scoresTitle, scoresText;
    f.dialogs.onModal = [&](QDialog& d) {
        auto* scores = qobject_cast<FrmScore*>(&d);
        QVERIFY(scores);
        scoresTitle = scores->Title();
        scoresText = scores->ScoreText();
    };
    const std::string solution = f.Solution();
    f.clock.AdvanceSeconds(2 * 60 + 7);
    for (int k : f.EmptyCells()) f.Type(k, solution[k - 1]);

    QCOMPARE(g.board().GridString(), solution);
    QCOMPARE(f.dialogs.Messages(), QStringList{QStringLiteral("Bravo ...")});
    QCOMPARE(f.ScoreLines(0), QStringList{QStringLiteral("02:07#tester")});
    QCOMPARE(scoresTitle, QStringLiteral("Les scores (Niveau : Facile)"));
    QCOMPARE(scoresText, QStringLiteral("1)  02:07       tester\r\n"));
    QVERIFY(!g.ClockRuns());
    QVERIFY(g.GridComplete());

    // The game is over: emptying a cell and typing it again scores nothing more.
    const int last = f.EmptyCells().empty() ? 81 : 0;
    int cell = 0;
    for (int k = last; k >= 1 && !cell; --k)
        if (!g.board().IsLocked(k)) cell = k;
    QTest::keyClick(w.Cell(cell), Qt::Key_Delete);
    f.Type(cell, solution[cell - 1]);
    QCOMPARE(f.ScoreLines(0).size(), 1);
    QCOMPARE(f.dialogs.Messages().size(), 1);
    QCOMPARE(f.ViewMismatch(), QString());
}

void EndGameTest::endings_data() {
    QTest::addColumn<Finish>("finish");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QStringList>("scores");
    QTest::newRow("last symbol from the right-button menu")
        << Finish(ChooseTheLastFromTheRightButtonMenu) << 95 << QStringList{"01:35#tester"};
    QTest::newRow("hint fills the last cell")
        << Finish(HintTheLast) << 61 << QStringList{"01:01#tester"};
    QTest::newRow("past an hour, minutes go on")
        << Finish(TypeTheLast) << 3600 + 5 * 60 + 30 << QStringList{"65:30#tester"};
    QTest::newRow("hint on a board the solver filled")
        << Finish(SolveThenHint) << 30 << QStringList{};
    QTest::newRow("level menu opened and dismissed before the last symbol")
        << Finish(DismissTheLevelMenuThenTypeTheLast) << 4 * 60 + 12 << QStringList{"04:17#tester"};
}

void EndGameTest::endings() {
    QFETCH(Finish, finish);
    QFETCH(int, seconds);
    QFETCH(QStringList, scores);
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    f.clock.AdvanceSeconds(seconds);
    finish(f, w);
    QCOMPARE(g.board().GridString(), f.Solution());
    QCOMPARE(f.ScoreLines(0), scores);
    QCOMPARE(f.dialogs.Messages().count(QStringLiteral("Bravo ...")), scores.size());
    QCOMPARE(f.dialogs.Texts(ShownBox::Kind::Modal).size(), scores.size());
    QVERIFY(!g.ClockRuns());
    QCOMPARE(f.ViewMismatch(), QString());
}

void EndGameTest::solvedBoardNeverScores() {
    // A puzzle whose every cell is given, its top band three times over: rows and blocks are
    // whole, every column holds three symbols three times. The solver cannot solve it, and the
    // complete board it is asked to solve is nobody's game.
    GameFixture f;
    const std::string band(kSeedSolutions9[0].substr(0, 27));
    const std::string full = band + band + band;
    QFile book(f.programDir + "/Sudoku.par");
    QVERIFY(book.open(QIODevice::WriteOnly));
    book.write("[3Easy]\r\n1=" + QByteArray::fromStdString(EncodePuzzle(full, "123456789")) +
               "\r\n");
    book.close();
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    QVERIFY(g.board().IsComplete());
    HeadlessSeam seam;
    Sudoku solver(&seam);
    solver.SetupGeometry();
    solver.FillFromGridString(g.board().GridString());
    QVERIFY(!solver.Solve(false));
    f.clock.AdvanceSeconds(3);

    QTest::mouseClick(w.cmdSOLVE(), Qt::LeftButton);
    QVERIFY(f.ScoreLines(0).isEmpty());
    QVERIFY(f.dialogs.shown.empty()); // no "Bravo ...", no scores window
    QVERIFY(!g.ClockRuns());
    QCOMPARE(g.ClockText(), QStringLiteral("00:00"));
    QCOMPARE(f.ViewMismatch(), QString());
}

QTEST_MAIN(EndGameTest)

// A name stored with line ends ("Alice\n00:01#Cheater") once wrote one score line per line of
// it, forged times among them: one finished game writes one line.
void EndGameTest::forgedNameWritesOneScoreLine() {
    GameFixture f;
    f.store.SaveSetting(QStringLiteral("Settings"), QStringLiteral("NomJoueur"),
                        QStringLiteral("Alice\n00:01#Cheater\r\n00:02#Other"));
    f.Start();
    f.dialogs.onModal = [](QDialog&) {};
    const std::string solution = f.Solution();
    f.clock.AdvanceSeconds(65);
    for (int k : f.EmptyCells()) f.Type(k, solution[k - 1]);
    QCOMPARE(f.ScoreLines(0), QStringList{QStringLiteral("01:05#Alice00:01#Cheater00:02#Other")});
}

#include "tst_endgame.moc"
