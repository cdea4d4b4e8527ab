// The window's side of puzzles that arrive other than from the book: the board's menu and its
// keys, the clipboard seam, the collection chooser and the save dialog's formats.
#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "controls/isButton.h"
#include "dialogs/FrmChoosePuzzle.h"
#include "GameFixture.h"
#include "shell/Dialogs.h"
#include "window/frmSOLVER.h"

using namespace sv;
using namespace sv::test;

// Each test builds its own fixture, so settings, files and scripted answers never carry over
// between tests.
class ArrivalsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void pasteAndCopy();
    void ownPuzzleFromTheMenu();
    void collectionChooser();
    void saveDialogOffersTheFormats();
};

void ArrivalsWindowTest::pasteAndCopy() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    const std::string puzzle = BookPuzzle9(2);
    // The trailing newline checks that paste accepts a line as a clipboard would carry it.
    f.clipboard.text = QString::fromStdString(DottedLine(puzzle)) + "\n";
    QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(g.InitialGrid(), puzzle);
    QVERIFY(g.ClockRuns());
    QCOMPARE(f.ViewMismatch(), QString());
    const int k = f.EmptyCells().front();
    // One symbol is typed first, so the two copy entries give different text: the board as played
    // versus the puzzle as it arrived.
    f.Type(k, f.Solution()[k - 1]);
    BoardEntry(w, QStringLiteral("Copier la grille"))->trigger();
    QCOMPARE(f.clipboard.text.toStdString(), DottedLine(g.board().GridString()));
    BoardEntry(w, QStringLiteral("Copier les données"))->trigger();
    QCOMPARE(f.clipboard.text.toStdString(), DottedLine(puzzle));
    // Nothing readable: the box, and the game as it was.
    f.clipboard.text = QStringLiteral("Bonjour");
    BoardEntry(w, QStringLiteral("Coller une grille"))->trigger();
    // The failed paste must leave the earlier puzzle in place.
    QCOMPARE(f.dialogs.Messages().last(),
             QStringLiteral("Le presse-papiers ne contient aucune grille de cette taille"));
    QCOMPARE(g.InitialGrid(), puzzle);
}

void ArrivalsWindowTest::ownPuzzleFromTheMenu() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    QAction* play = BoardEntry(w, QStringLiteral("Jouer"));
    // "Jouer" is only enabled while a puzzle is being entered.
    QVERIFY(!play->isEnabled());
    BoardEntry(w, QStringLiteral("Saisir une grille"))->trigger();
    QVERIFY(g.Entering());
    QVERIFY(play->isEnabled());
    QVERIFY(!w.btnHint()->isEnabled());
    const std::string own = BookPuzzle9(1);
    for (int k = 1; k <= 81; ++k)
        if (own[k - 1] != '0') f.Type(k, own[k - 1]);
    QCOMPARE(g.board().GridString(), own);
    // The answer is consumed by the question `play` asks before the puzzle starts.
    f.dialogs.yesNoAnswers = {false}; // not kept in the book
    play->trigger();
    QVERIFY(!g.Entering());
    QVERIFY(!play->isEnabled());
    QCOMPARE(g.InitialGrid(), own);
    QVERIFY(g.ClockRuns());
    QVERIFY(w.btnHint()->isEnabled());
    QCOMPARE(f.ViewMismatch(), QString());
    // An entry another puzzle ends takes "Jouer" with it.
    BoardEntry(w, QStringLiteral("Saisir une grille"))->trigger();
    // Choosing a level from the level label's menu starts a book puzzle, which must end the entry
    // and disable "Jouer" again.
    f.menus.choices = {QStringLiteral("Facile")};
    QTest::mouseClick(w.LevLabel(), Qt::LeftButton);
    QVERIFY(!g.Entering());
    QVERIFY(!play->isEnabled());
}

void ArrivalsWindowTest::collectionChooser() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    const QString file = f.dir.filePath(QStringLiteral("recueil.sdm"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    for (int level = 0; level < 3; ++level)
        out.write(DottedLine(BookPuzzle9(level)).c_str()), out.write("\n");
    out.close();
    QStringList listed;
    // Runs when the chooser opens modally: it records the listed captions, then plays row 2, the
    // third line, which is `BookPuzzle9(2)`.
    f.dialogs.onModal = [&](QDialog& d) {
        auto* chooser = qobject_cast<FrmChoosePuzzle*>(&d);
        QVERIFY(chooser);
        for (int i = 0; i < chooser->List()->count(); ++i)
            listed << chooser->List()->item(i)->text();
        chooser->List()->setCurrentRow(2);
        chooser->PlayButton()->click();
    };
    // The queued name answers the open dialog that `btnLoad` shows before the chooser.
    f.dialogs.fileNames = {file};
    QTest::mouseClick(w.btnLoad(), Qt::LeftButton);
    QCOMPARE(listed, (QStringList{"Grille 1", "Grille 2", "Grille 3"}));
    QCOMPARE(g.InitialGrid(), BookPuzzle9(2));
    QCOMPARE(f.ViewMismatch(), QString());
}

void ArrivalsWindowTest::saveDialogOffersTheFormats() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    QCOMPARE(QtFileFilter(w.SaveFileFilter()),
             QStringLiteral("Fichiers de Sudoku Voltane (*.suf);;Grilles en ligne (*.txt);;"
                            "Grilles encadrées (*.ss)"));
    const QString file = f.dir.filePath(QStringLiteral("grille.txt"));
    f.dialogs.fileNames = {file};
    // The ".txt" name picks the line format, so the file holds the dotted board with a CRLF
    // ending.
    QTest::mouseClick(w.BtnSave(), Qt::LeftButton);
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll().toStdString(), DottedLine(w.game().board().GridString()) + "\r\n");
}

QTEST_MAIN(ArrivalsWindowTest)
#include "tst_arrivals.moc"
