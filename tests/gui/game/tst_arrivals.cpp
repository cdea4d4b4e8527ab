// Puzzles that arrive other than from the book: pasted, copied out, typed by the player, chosen
// from a collection file, and saved in the layouts other programs read. Each is checked before
// play, and what cannot be read changes nothing.
#include <map>
#include <QFile>
#include <QTest>

#include "creator/Encoding.h"
#include "game/Game.h"
#include "language/UiText.h"
#include "support/GameRig.h"
#include "support/PuzzleSolution.h"

using namespace sv;
using namespace sv::test;

namespace {

// The puzzle with two symbols swapped: another puzzle of one solution.
std::string Relabelled(std::string grid, char a, char b) {
    // Each cell is mapped on its own, so a and b trade places and every other symbol, zeros
    // included, stays: with a='1' and b='2', "1203" becomes "2103".
    for (char& c : grid) c = c == a ? b : c == b ? a : c;
    return grid;
}

// Empty cells, held as '0', become '.', the single-line layout that the paste tests feed in and
// that BoardLine is compared against: "1030" becomes "1.3.".
std::string Dotted(const std::string& grid) {
    std::string line = grid;
    for (char& c : line)
        if (c == '0') c = '.';
    return line;
}

// Keeps the last chosen index per collection path in `last`, so tests can read back what the game
// stored; a path never stored answers -1.
class Memory : public CollectionMemory {
public:
    std::map<std::string, int> last;
    int LastPlayed(const std::string& path) override {
        const auto it = last.find(path);
        return it == last.end() ? -1 : it->second;
    }
    void StoreLastPlayed(const std::string& path, int index) override { last[path] = index; }
};

// The memory is attached before the first NewPuzzle(0), so the dealt game already has it; a failed
// deal records a QVERIFY failure and leaves the constructor early.
struct Rig : GameRig {
    Memory memory;
    Rig() {
        game.SetCollectionMemory(&memory);
        QVERIFY(game.NewPuzzle(0));
    }
    // Writes the bytes into the rig's folder and returns the full path; a failed open or a short
    // write ends the whole run through qFatal.
    QString File(const QString& name, const QByteArray& bytes) const {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write");
        return path;
    }
    // 20 s into the dealt game, with one entry of the player.
    void PlayTwentySeconds() {
        // find gives the 0-based index of the first empty cell and the +1 turns it into the
        // 1-based cell number that TypeSymbol takes, so solution[k - 1] is the right symbol for
        // that cell.
        const std::string solution = SolutionOf(game.InitialGrid(), 3);
        const int k = static_cast<int>(game.board().GridString().find('0')) + 1;
        QVERIFY(game.TypeSymbol(k, solution[k - 1]));
        // The clock moves only when Tick runs after it is advanced; the tests below rely on this
        // base of 00:20, for example 00:21 after one more second.
        clock.AdvanceSeconds(20);
        game.Tick();
    }
    // Givens typed as the window passes keys on: the symbol, then its check.
    void TypeGivens(const std::string& grid) {
        // Cells are 1-based and only the non-zero givens are typed; CheckCellEntry runs only when
        // TypeSymbol accepted the symbol.
        for (int k = 1; k <= static_cast<int>(grid.size()); ++k)
            if (grid[k - 1] != '0' && game.TypeSymbol(k, grid[k - 1])) game.CheckCellEntry(k);
    }
};

} // namespace

// initTestCase runs before every other slot, and it loads the default interface texts that the
// French captions, messages and questions compared below depend on.
class ArrivalsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetDefaultUiTexts(); }
    void pasteDealsLikeALoad_data();
    void pasteDealsLikeALoad();
    void pasteThatIsRefusedChangesNothing_data();
    void pasteThatIsRefusedChangesNothing();
    void copyTheBoardOrItsGivens();
    void pasteOfSeveralPuzzlesOffersThem();
    void ownPuzzleIsCheckedGradedAndKept();
    void ownPuzzleOfSeveralSolutions();
    void otherPuzzleEndsTheEntry();
    void collectionOffersItsPuzzles();
    void savedFormatsReadBack_data();
    void savedFormatsReadBack();
};

// The same puzzle in four layouts: one dotted line, that line with blanks and a CRLF around it,
// nine lines of nine, and framed rows with a separator before 0-based rows 3 and 6, between the
// blocks.
void ArrivalsTest::pasteDealsLikeALoad_data() {
    QTest::addColumn<QByteArray>("text");
    const QByteArray line = QByteArray::fromStdString(Dotted(kRigPuzzle));
    QTest::newRow("one line, dots") << line;
    QTest::newRow("one line, a line end and blanks around") << "  " + line + "\r\n";
    QByteArray rows;
    for (int r = 0; r < 9; ++r) rows += line.mid(r * 9, 9) + "\n";
    QTest::newRow("nine rows") << rows;
    QByteArray framed = "*-----------*\n";
    for (int r = 0; r < 9; ++r) {
        if (r == 3 || r == 6) framed += "|---+---+---|\n";
        framed += "|" + line.mid(r * 9, 3) + "|" + line.mid(r * 9 + 3, 3) + "|" +
                  line.mid(r * 9 + 6, 3) + "|\n";
    }
    QTest::newRow("framed rows") << framed + "*-----------*\n";
}

// A level is chosen and 20 s are played first, so the checks show that the paste replaces the
// caption with the grade it finds (Facile, score level 0) and restarts the clock at 00:00.
void ArrivalsTest::pasteDealsLikeALoad() {
    QFETCH(QByteArray, text);
    Rig r;
    r.game.ChooseLevel(1); // another level's caption first
    r.PlayTwentySeconds();
    QVERIFY(r.game.PastePuzzle(text.toStdString()));
    QVERIFY(r.ui.messages.isEmpty());
    QCOMPARE(r.game.InitialGrid(), kRigPuzzle);
    QCOMPARE(r.game.board().GridString(), kRigPuzzle);
    QCOMPARE(r.game.board().Colour(1), kColourBlue);
    QCOMPARE(r.game.LevelCaption(), QStringLiteral("Niveau : Facile")); // graded
    QCOMPARE(r.game.ScoreLevel(), 0);
    QVERIFY(r.game.Playable());
    QVERIFY(r.game.ClockRuns());
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:00"));
}

// Each refused text must give exactly one message. The first four hold no 9x9 grid: nothing, a
// word, 80 of the 81 cells, and 256 cells, the size of a 16x16 line. The last puts '6' in cell 1,
// which the expected message reports as two equal symbols.
void ArrivalsTest::pasteThatIsRefusedChangesNothing_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    const QString noGrid =
        QStringLiteral("Le presse-papiers ne contient aucune grille de cette taille");
    QTest::newRow("empty") << QByteArray() << noGrid;
    QTest::newRow("words") << QByteArray("Bonjour\n") << noGrid;
    QTest::newRow("a grid cut short")
        << QByteArray::fromStdString(kRigPuzzle.substr(0, 80)) << noGrid;
    QTest::newRow("a 16x16 line") << QByteArray(256, '.') << noGrid;
    QByteArray clash = QByteArray::fromStdString(kRigPuzzle);
    clash[0] = '6';
    QTest::newRow("two equal givens")
        << clash << "Deux symboles égaux dans une même ligne, colonne ou bloc";
}

// After the refusal the board is the same, and the clock goes on from 00:20 to 00:21, so it was
// neither reset nor stopped.
void ArrivalsTest::pasteThatIsRefusedChangesNothing() {
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    Rig r;
    r.PlayTwentySeconds();
    const std::string board = r.game.board().GridString();
    QVERIFY(!r.game.PastePuzzle(text.toStdString()));
    QCOMPARE(r.ui.messages, QStringList{message});
    QCOMPARE(r.game.board().GridString(), board);
    r.clock.AdvanceSeconds(1);
    r.game.Tick();
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:21"));
}

// BoardLine(false) gives the whole board, including the player's entry. BoardLine(true) gives only
// the givens. Both are compared in the dotted layout.
void ArrivalsTest::copyTheBoardOrItsGivens() {
    Rig r;
    r.PlayTwentySeconds();
    const std::string board = r.game.board().GridString();
    QCOMPARE(r.game.BoardLine(false), Dotted(board));
    QCOMPARE(r.game.BoardLine(true), Dotted(r.game.InitialGrid()));
    // What is copied pastes back as the same puzzle.
    const std::string givens = r.game.BoardLine(true);
    QVERIFY(r.game.PastePuzzle(givens));
    QCOMPARE(Dotted(r.game.InitialGrid()), givens);
}

// The second puzzle is a relabelling, so the two lines are different puzzles and the chooser lists
// both; choice 1 is "Grille 2". A paste has no file path, so nothing is remembered.
void ArrivalsTest::pasteOfSeveralPuzzlesOffersThem() {
    Rig r;
    const std::string second = Relabelled(kRigPuzzle, '1', '2');
    const std::string both = Dotted(kRigPuzzle) + "\n" + Dotted(second) + "\n";
    r.ui.choices = {1};
    QVERIFY(r.game.PastePuzzle(both));
    QCOMPARE(r.ui.chooserEntries, (QStringList{"Grille 1", "Grille 2"}));
    QCOMPARE(r.game.InitialGrid(), second);
    QVERIFY(r.memory.last.empty()); // no file to remember it for
    // Closed without a choice: nothing changes.
    r.PlayTwentySeconds();
    const std::string board = r.game.board().GridString();
    // kNoPuzzleChosen answers the chooser as if it were closed: PastePuzzle returns false, and the
    // board and messages stay as they were.
    r.ui.choices = {GameUi::kNoPuzzleChosen};
    QVERIFY(!r.game.PastePuzzle(both));
    QCOMPARE(r.game.board().GridString(), board);
    QVERIFY(r.ui.messages.isEmpty());
}

// Entering a puzzle stops the clock and shows 00:00, clears the board, turns off play while still
// allowing typing, and reports no level to create (-1).
void ArrivalsTest::ownPuzzleIsCheckedGradedAndKept() {
    Rig r;
    r.PlayTwentySeconds();
    r.game.BeginEntry();
    QVERIFY(r.game.Entering());
    QVERIFY(!r.game.ClockRuns());
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:00"));
    QVERIFY(!r.game.Playable());
    QVERIFY(r.game.TypingAllowed());
    QVERIFY(!r.game.board().HasData());
    QCOMPARE(r.game.LevelCaption(), QStringLiteral("Saisir une grille"));
    QCOMPARE(r.game.LevelToCreate(), -1);
    // A given its row already holds is refused, as in play.
    QVERIFY(r.game.TypeSymbol(1, '6'));
    QVERIFY(r.game.TypeSymbol(2, '6'));
    QVERIFY(!r.game.CheckCellEntry(2));
    QCOMPARE(r.ui.messages.size(), 1);
    // Cell 1 is cleared so that the givens typed next start without the clash just made.
    r.game.DeleteSymbol(1);
    const std::string own = Relabelled(kRigPuzzle, '1', '2');
    r.TypeGivens(own);
    QCOMPARE(r.game.board().GridString(), own);
    QCOMPARE(r.game.board().Colour(3), kColourEntry);

    // The last game's moves are not the entry's to undo.
    QVERIFY(!r.game.CanUndo());
    QVERIFY(!r.game.Undo());
    QCOMPARE(r.game.board().GridString(), own);

    // Playing the entry asks first about abandoning the running game and then about adding the
    // grid to the book, in that order. The typed givens then take the red, locked look.
    QVERIFY(r.game.PlayEntry());
    QVERIFY(!r.game.Entering());
    QCOMPARE(r.ui.questions, (QStringList{"Abandonner la partie en cours ?",
                                          "Ajouter cette grille au livre de puzzles ?"}));
    QCOMPARE(r.game.InitialGrid(), own);
    QCOMPARE(r.game.board().Colour(3), kColourRed);
    QVERIFY(r.game.board().IsLocked(3));
    QCOMPARE(r.game.LevelCaption(), QStringLiteral("Niveau : Facile"));
    QVERIFY(r.game.Playable());
    QVERIFY(r.game.ClockRuns());
    // Kept in the book under the level found.
    QVERIFY(r.game.creator().PuzzleInBook(EncodePuzzle(own, "123456789"), 0));
}

// Only row 1 is given, so the grid has many solutions. The answer false to "play anyway" keeps the
// entry open. The second PlayEntry asks the same question once more and no book question, so two
// questions are recorded in all.
void ArrivalsTest::ownPuzzleOfSeveralSolutions() {
    Rig r;
    r.game.BeginEntry();
    r.TypeGivens("123456789");
    r.ui.answers = {false};
    QVERIFY(!r.game.PlayEntry());
    QCOMPARE(r.ui.questions,
             QStringList{"Cette grille a plusieurs solutions\r\n\r\nJouer quand même ?"});
    QVERIFY(r.game.Entering()); // back to the entry
    QVERIFY(!r.game.ClockRuns());
    // Played anyway: no offer to keep it in the book.
    QVERIFY(r.game.PlayEntry());
    QCOMPARE(r.ui.questions.size(), 2);
    QVERIFY(r.game.ClockRuns());
    QCOMPARE(r.game.InitialGrid().substr(0, 9), std::string("123456789"));
}

// Both NewPuzzle and EmptyBoard end an entry; once it has ended, PlayEntry refuses and typing is
// no longer allowed.
void ArrivalsTest::otherPuzzleEndsTheEntry() {
    Rig r;
    r.game.BeginEntry();
    QVERIFY(r.game.NewPuzzle(0));
    QVERIFY(!r.game.Entering());
    QVERIFY(!r.game.PlayEntry());
    r.game.BeginEntry();
    r.game.EmptyBoard();
    QVERIFY(!r.game.Entering());
    QVERIFY(!r.game.TypingAllowed());
}

// The file mixes a '#' line and a remark after the second grid, yet three grids are offered. With
// nothing remembered the chooser first offers index 0; once index 1 is stored, the next load
// offers 2.
void ArrivalsTest::collectionOffersItsPuzzles() {
    Rig r;
    const std::string second = Relabelled(kRigPuzzle, '1', '2');
    const std::string third = Relabelled(kRigPuzzle, '3', '4');
    const QString path = r.File(
        QStringLiteral("recueil.txt"),
        QByteArray::fromStdString("# trois grilles\n" + Dotted(kRigPuzzle) + "\n" + Dotted(second) +
                                  " une remarque\n" + Dotted(third) + "\n"));
    // The player takes the second; the choice is remembered for that file.
    r.ui.choices = {1};
    r.game.LoadPuzzle(path.toStdString());
    QCOMPARE(r.ui.chooserEntries, (QStringList{"Grille 1", "Grille 2", "Grille 3"}));
    QCOMPARE(r.ui.chooserNext, 0);
    QCOMPARE(r.game.InitialGrid(), second);
    QCOMPARE(r.memory.last[path.toStdString()], 1);
    // Next time the one after it is offered, and taken.
    r.ui.choices = {GameUi::kRandomPuzzle};
    r.game.LoadPuzzle(path.toStdString());
    QCOMPARE(r.ui.chooserNext, 2);
    const std::string drawn = r.game.InitialGrid();
    QVERIFY(drawn == kRigPuzzle || drawn == second || drawn == third);
    // Closed without a choice: nothing changes.
    r.PlayTwentySeconds();
    const std::string board = r.game.board().GridString();
    r.ui.choices = {GameUi::kNoPuzzleChosen};
    r.game.LoadPuzzle(path.toStdString());
    QCOMPARE(r.game.board().GridString(), board);
    // Tick with no time advanced still shows 00:20, so closing the chooser left the running game's
    // clock as it was.
    r.game.Tick();
    QCOMPARE(r.game.ClockText(), QStringLiteral("00:20"));
    QVERIFY(r.ui.messages.isEmpty());
}

// Sauvegarder writes the layout the name (the dialog's filter) asks for; each reads back as the
// same board.
void ArrivalsTest::savedFormatsReadBack_data() {
    // The layout follows the file's extension, case aside (GRILLE.SS is framed). Only the ".suf"
    // file stores the caption, so it reads back as Moyen, while the others read back with the
    // grade found, Facile.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("layout"); // "suf", "line" or "framed"
    QTest::addColumn<QString>("caption"); // after loading it back
    QTest::newRow("suf") << "grille.suf" << "suf" << "Niveau : Moyen";
    QTest::newRow("line") << "grille.txt" << "line" << "Niveau : Facile";
    QTest::newRow("framed rows") << "grille.ss" << "framed" << "Niveau : Facile";
    QTest::newRow("framed rows, upper case") << "GRILLE.SS" << "framed" << "Niveau : Facile";
}

void ArrivalsTest::savedFormatsReadBack() {
    QFETCH(QString, name);
    QFETCH(QString, layout);
    QFETCH(QString, caption);
    Rig r;
    r.PlayTwentySeconds();
    // The level is chosen after playing, so the saved board holds the player's entry and the
    // caption is Moyen. The ".suf" bytes are the board with zeros, a CRLF, the caption and a CRLF.
    r.game.ChooseLevel(2); // "Moyen": only a ".suf" file keeps it
    const std::string board = r.game.board().GridString();
    const QString path = r.dir.filePath(name);
    std::string reason;
    QVERIFY(r.game.SavePuzzleFile(path.toStdString(), reason));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    if (layout == "suf")
        QCOMPARE(bytes, QByteArray::fromStdString(board + "\r\nNiveau : Moyen\r\n"));
    else if (layout == "line")
        QCOMPARE(bytes, QByteArray::fromStdString(Dotted(board) + "\r\n"));
    else
        QVERIFY(bytes.startsWith("*-----------*\r\n|"));

    // A fresh rig loads the file, so nothing from the saving game can show up in what is read
    // back.
    Rig back;
    back.game.LoadPuzzle(path.toStdString());
    QCOMPARE(back.game.InitialGrid(), board);
    QCOMPARE(back.game.LevelCaption(), caption);
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, and the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(ArrivalsTest)
#include "tst_arrivals.moc"
