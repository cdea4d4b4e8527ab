// Playing a board: typed symbols and their check, arrows and Delete, the right-button menu,
// and the game commands with their effect on board, buttons, clock and selection.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "controls/isButton.h"
#include "controls/Panel3D.h"
#include "GameFixture.h"
#include "window/CellLooks.h"
#include "window/frmPop.h"

using namespace sv;
using namespace sv::test;

namespace {
// An empty cell and a symbol its row already shows (so typing it is a conflict).
std::pair<int, char> ConflictingEntry(const Board& b) {
    for (int k = 1; k <= b.CellCount(); ++k) {
        if (!b.Text(k).empty()) continue;
        const int rowStart = (k - 1) / b.GridSize() * b.GridSize() + 1;
        for (int j = rowStart; j < rowStart + b.GridSize(); ++j)
            if (!b.Text(j).empty()) return {k, b.Text(j)[0]};
    }
    return {0, 0};
}
// The left one of two empty cells side by side in a row; 0 when there is none.
int EmptyPairStart(const Board& b) {
    for (int k = 1; k < b.CellCount(); ++k)
        if (k % b.GridSize() != 0 && b.Text(k).empty() && b.Text(k + 1).empty()) return k;
    return 0;
}
QStringList Captions(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions())
        if (a->isVisible()) out << a->text();
    return out;
}
QString Cap(const Game& g, int k) {
    return QString::fromStdString(g.board().Text(k));
}
} // namespace

class PlayTest : public QObject {
    Q_OBJECT
private slots:
    void acceptedSymbolStaysAndFocusMoves();
    void sixteenBySixteenEntries();
    void typingWhileTheClockIsStoppedIsIgnored();
    void arrowsAndDelete();
    void rightButtonMenu();
    void hint();
    void solve_data();
    void solve();
    void levelLabelAndCreate();
    void focusGoesToTheFirstTypableCell();
    void selectedCellIsMarkedAndItsUnitsTinted();
    void titleStripButtonsReadOnTheStrip();
    void resetThenClear();
    void backgroundRightClickOffersSkins();
};

void PlayTest::acceptedSymbolStaysAndFocusMoves() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    const std::string solution = f.Solution();
    // Two empty cells side by side, so the focus has somewhere to go; the right one gets the
    // player's entry first.
    const int cell = EmptyPairStart(g.board());
    QVERIFY(cell > 0);
    f.Type(cell + 1, solution[cell]);
    QTest::mouseClick(w.Cell(cell), Qt::LeftButton);
    f.Type(cell, solution[cell - 1]);
    QVERIFY(f.dialogs.shown.empty());
    QCOMPARE(Cap(g, cell), QString(QChar(solution[cell - 1])));
    QCOMPARE(g.Selection(), cell);
    QVERIFY(w.Curseur()->isVisible());
    QCOMPARE(w.Curseur()->pos(), w.Cell(cell)->pos());
    QCOMPARE(QApplication::focusWidget(), w.Cell(cell + 1)); // the next key goes there
    QCOMPARE(f.ViewMismatch(), QString());

    // Delete right away: the symbol the player sees marked goes, the neighbour's stays, and
    // the focus comes back to the emptied cell for the symbol meant instead.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QCOMPARE(Cap(g, cell), QString());
    QCOMPARE(Cap(g, cell + 1), QString(QChar(solution[cell])));
    QCOMPARE(QApplication::focusWidget(), w.Cell(cell));
    QCOMPARE(w.Curseur()->pos(), w.Cell(cell)->pos());

    // No selection (a new deal): Delete empties the focused cell.
    QTest::mouseClick(w.btnReset(), Qt::LeftButton);
    QCOMPARE(g.Selection(), 0);
    const int focused = g.board().FirstTypableCell();
    QCOMPARE(QApplication::focusWidget(), w.Cell(focused));
    g.board().SetText(focused, "5");
    QTest::keyClick(w.Cell(focused), Qt::Key_Delete);
    QCOMPARE(Cap(g, focused), QString());
    QCOMPARE(f.ViewMismatch(), QString());

    // A refused symbol (which ones is the game's table) keeps the focus where it was typed.
    const auto [refused, symbol] = ConflictingEntry(g.board());
    QVERIFY(refused > 0);
    QTest::mouseClick(w.Cell(refused), Qt::LeftButton);
    f.Type(refused, symbol);
    QCOMPARE(f.dialogs.Messages().size(), 1);
    QCOMPARE(Cap(g, refused), QString());
    QCOMPARE(QApplication::focusWidget(), w.Cell(refused));
}

void PlayTest::sixteenBySixteenEntries() {
    GameFixture f;
    f.store.SaveSetting(QStringLiteral("Options"), QStringLiteral("Griller"), 1);
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    const std::string solution = f.Solution();
    int letterCell = 0;
    for (int k : f.EmptyCells())
        if (solution[k - 1] == 'A') letterCell = k;
    QVERIFY(letterCell > 0);
    f.Type(letterCell, 'a');
    QCOMPARE(Cap(g, letterCell), QStringLiteral("A"));

    const int other = f.EmptyCells().front();
    f.Type(other, ':');
    QCOMPARE(Cap(g, other), QString());
    QCOMPARE(g.board().Colour(other), kColourBlue);
    QVERIFY(f.dialogs.shown.empty());
    QCOMPARE(f.ViewMismatch(), QString());
}

// Which keys a cell takes is the game's table; the window adds that nothing is typed while the
// clock stands still.
void PlayTest::typingWhileTheClockIsStoppedIsIgnored() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    const std::string before = g.board().GridString();
    g.StopClock();
    const int cell = f.EmptyCells().front();
    f.Type(cell, f.Solution()[cell - 1]);
    QCOMPARE(g.board().GridString(), before);
    QVERIFY(f.dialogs.shown.empty());
}

void PlayTest::arrowsAndDelete() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    const int cell = f.EmptyCells().at(3);
    // No selection yet: the keys start from the focused cell.
    QTest::keyClick(w.Cell(cell), Qt::Key_Right);
    QCOMPARE(g.Selection(), cell + 1);
    QCOMPARE(QApplication::focusWidget(), w.Cell(cell + 1));

    QTest::mouseClick(w.Cell(cell), Qt::LeftButton);
    QCOMPARE(g.Selection(), cell);
    QVERIFY(w.Curseur()->isVisible());
    QTest::keyClick(w.Cell(cell), Qt::Key_Left);
    QCOMPARE(g.Selection(), cell - 1);
    QCOMPARE(w.Curseur()->pos(), w.Cell(cell - 1)->pos());

    // Delete empties a player's cell...
    f.Type(cell, f.Solution()[cell - 1]);
    QVERIFY(!Cap(g, cell).isEmpty());
    QTest::keyClick(w.Cell(cell), Qt::Key_Delete);
    QCOMPARE(Cap(g, cell), QString());
    // ...but leaves a given, which could never be typed back into its locked cell.
    const int given = f.FirstGiven();
    const QString symbol = Cap(g, given);
    QTest::mouseClick(w.Cell(given), Qt::LeftButton);
    QTest::keyClick(w.Cell(given), Qt::Key_Delete);
    QCOMPARE(Cap(g, given), symbol);
    QCOMPARE(g.board().Colour(given), kColourRed);
    QCOMPARE(f.ViewMismatch(), QString());
}

void PlayTest::rightButtonMenu() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    const int cell = f.EmptyCells().front();
    // Off (as after every start): no symbol menu, the board's own menu instead.
    QTest::mouseClick(w.Cell(cell), Qt::RightButton);
    QCOMPARE(f.menus.shown, std::vector<const QMenu*>{w.pop().mnuBoard});

    g.SetRightClickHelp(true);
    const std::string cand = g.board().CellCandidates(cell);
    const QString first = QString(QChar(cand[0]));
    f.menus.choices = {first, first};
    QTest::mouseClick(w.Cell(cell), Qt::RightButton);
    QCOMPARE(f.menus.shown.back(), w.pop().mnuPopup);
    QCOMPARE(g.PopupCell(), cell);
    for (int k = 0; k <= 9; ++k)
        QCOMPARE(w.pop().PopupEntryVisible(k),
                 k > 0 && cand.find(char('0' + k)) != std::string::npos);
    QCOMPARE(Cap(g, cell), first);
    QCOMPARE(f.ViewMismatch(), QString());

    // The symbol in the cell carries the check mark; choosing it again empties the cell.
    QTest::mouseClick(w.Cell(cell), Qt::RightButton);
    QVERIFY(w.pop().PopupEntryChecked(cand[0] - '0'));
    QCOMPARE(Cap(g, cell), QString());

    // A given (red, locked) can take nothing: no symbol menu and no message, the board's menu.
    const size_t boxesBefore = f.dialogs.shown.size();
    QTest::mouseClick(w.Cell(f.FirstGiven()), Qt::RightButton);
    QCOMPARE(f.menus.shown.size(), size_t(4));
    QCOMPARE(f.menus.shown.back(), w.pop().mnuBoard);
    QCOMPARE(f.dialogs.shown.size(), boxesBefore);

    // A cell whose row, column and block use every symbol gets the two-line error instead.
    Board& b = g.board();
    const int rowStart = (cell - 1) / 9 * 9 + 1;
    std::string used;
    for (int j = rowStart; j < rowStart + 9; ++j) used += b.Text(j);
    int filler = rowStart;
    for (char s = '1'; s <= '9'; ++s) {
        if (used.find(s) != std::string::npos ||
            b.CellCandidates(cell).find(s) == std::string::npos)
            continue;
        while (filler == cell || !b.Text(filler).empty()) ++filler;
        b.SetText(filler, std::string(1, s));
    }
    QVERIFY(b.CellCandidates(cell).empty());
    const size_t menusBefore = f.menus.shown.size();
    QTest::mouseClick(w.Cell(cell), Qt::RightButton);
    QCOMPARE(f.dialogs.Messages(),
             QStringList{QStringLiteral("Vous avez fait une erreur\r\nCeci est impossible")});
    QCOMPARE(f.dialogs.shown.back().icon, MessageIcon::NoIcon);
    QCOMPARE(f.menus.shown.size(), menusBefore);
}

void PlayTest::hint() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    const std::string solution = f.Solution();
    const QString before = QString::fromStdString(g.board().GridString());

    f.dialogs.yesNoAnswers = {false, true};
    QTest::mouseClick(w.btnHint(), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(g.board().GridString()), before);

    QTest::mouseClick(w.btnHint(), Qt::LeftButton);
    const int k = g.Selection();
    QVERIFY(k > 0);
    QCOMPARE(g.board().Text(k), std::string(1, solution[k - 1]));
    QCOMPARE(w.Curseur()->pos(), w.Cell(k)->pos());
    QCOMPARE(QApplication::focusWidget(), w.Cell(k)); // the next key lands on the board
    const QString question = QStringLiteral("Ligne %1 Colonne %2 devrait être %3\r\n\r\n"
                                            "Placer ce numéro ?")
                                 .arg((k - 1) / 9 + 1)
                                 .arg((k - 1) % 9 + 1)
                                 .arg(QChar(solution[k - 1]));
    QCOMPARE(f.dialogs.Questions(), QStringList(2, question));
    QVERIFY(g.ClockRuns());
    QVERIFY(w.SB()->isHidden());
    QCOMPARE(f.ViewMismatch(), QString());
}

void PlayTest::solve_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("guessing");
    QTest::addColumn<QString>("message"); // empty: solved
    const QString failed = QStringLiteral("Puzzle non résolu ...\r\n\r\n");
    QTest::newRow("solved") << 0 << false << "";
    QTest::newRow("needs guessing, guessing off")
        << 4 << false
        << failed + "Réessayer en utilisant l'option : Utiliser l'aide lors de la résolution";
    QTest::newRow("needs guessing, guessing on") << 4 << true << "";
    QTest::newRow("too hard even with guessing")
        << 5 << true << failed + "Ce puzzle est trop compliqué !";
}

void PlayTest::solve() {
    QFETCH(int, level);
    QFETCH(bool, guessing);
    QFETCH(QString, message);
    GameFixture f;
    f.store.SaveSetting(QStringLiteral("Niveau"), QStringLiteral("Level"), level);
    if (guessing) f.store.SaveSetting(QStringLiteral("Options"), QStringLiteral("AideResol"), -1);
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    const std::string givens = g.board().GridString();
    // A player's entry first: it goes, and the solution comes back blue.
    const int typed = f.EmptyCells().front();
    g.board().SetText(typed, "1");
    f.clock.AdvanceSeconds(30);
    g.Tick();

    // The entry makes a game in progress: Résoudre asks before abandoning it.
    f.dialogs.yesNoAnswers = {true};
    QTest::mouseClick(w.cmdSOLVE(), Qt::LeftButton);
    QCOMPARE(f.dialogs.Questions(), QStringList{QStringLiteral("Abandonner la partie en cours ?")});
    QCOMPARE(f.dialogs.Messages(), message.isEmpty() ? QStringList() : QStringList{message});
    bool allFilled = true;
    for (int k = 1; k <= g.board().CellCount(); ++k) {
        const bool given = givens[k - 1] != '0';
        QCOMPARE(g.board().Colour(k), given ? kColourRed : kColourBlue);
        if (given) QCOMPARE(g.board().Text(k), std::string(1, givens[k - 1]));
        allFilled = allFilled && !g.board().Text(k).empty();
    }
    QCOMPARE(allFilled, message.isEmpty());
    if (message.isEmpty()) QCOMPARE(g.board().GridString(), f.Solution());
    QVERIFY(!g.ClockRuns());
    QCOMPARE(g.ClockText(), QStringLiteral("00:00"));
    QCOMPARE(g.Selection(), 0);
    QVERIFY(g.Playable());
    QVERIFY(f.ScoreLines(level).isEmpty());
    QCOMPARE(f.ViewMismatch(), QString());
}

void PlayTest::levelLabelAndCreate() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    f.clock.AdvanceSeconds(40);

    QTest::mouseClick(w.Cell(f.EmptyCells().front()), Qt::LeftButton); // a selection to clear
    f.menus.choices = {QStringLiteral("Moyen")};
    QTest::mouseClick(w.LevLabel(), Qt::LeftButton);
    QCOMPARE(f.menus.shown.back(), w.pop().mnuLevel);
    QCOMPARE(g.CurrentLevel(), 2);
    QCOMPARE(g.LevelCaption(), QStringLiteral("Niveau : Moyen"));
    QCOMPARE(f.store.GetInt(QStringLiteral("Niveau"), QStringLiteral("Level"), -1), 2);
    QCOMPARE(g.board().GridString().find_first_not_of("0") != std::string::npos, true);
    g.Tick();
    QCOMPARE(g.ClockText(), QStringLiteral("00:00")); // the clock began again
    QCOMPARE(g.Selection(), 0);                       // nothing of the old puzzle stays marked
    QVERIFY(!w.Curseur()->isVisible());
    QCOMPARE(f.ViewMismatch(), QString());

    // Dismissed: nothing created, and the game goes on: same board, same running clock, the
    // keyboard still on the board.
    const std::string board = g.board().GridString();
    QWidget* focused = QApplication::focusWidget();
    QCOMPARE(focused, w.Cell(g.board().FirstTypableCell()));
    f.clock.AdvanceSeconds(40);
    QTest::mouseClick(w.LevLabel(), Qt::LeftButton);
    QCOMPARE(g.board().GridString(), board);
    QCOMPARE(QApplication::focusWidget(), focused);
    QVERIFY(g.ClockRuns());
    f.clock.AdvanceSeconds(2);
    g.Tick();
    QCOMPARE(g.ClockText(), QStringLiteral("00:42"));

    // Créer: a new puzzle of the current level, no menu, no selection.
    const size_t menus = f.menus.shown.size();
    QTest::mouseClick(w.Cell(f.EmptyCells().front()), Qt::LeftButton);
    QTest::mouseClick(w.BtnCreate(), Qt::LeftButton);
    QCOMPARE(f.menus.shown.size(), menus);
    QCOMPARE(g.CurrentLevel(), 2);
    QCOMPARE(g.Selection(), 0);
    QVERIFY(!w.Curseur()->isVisible());

    // A label naming no level: Créer asks for one. Dismissed, nothing changes.
    g.SetLevelLine(QStringLiteral("Niveau : ")); // as a puzzle file with no level leaves it
    const std::string loaded = g.board().GridString();
    f.clock.AdvanceSeconds(9);
    QTest::mouseClick(w.BtnCreate(), Qt::LeftButton);
    QCOMPARE(f.menus.shown.back(), w.pop().mnuLevel);
    QCOMPARE(g.board().GridString(), loaded);
    g.Tick();
    QCOMPARE(g.ClockText(), QStringLiteral("00:09"));
    f.menus.choices = {QStringLiteral("Facile")};
    QTest::mouseClick(w.BtnCreate(), Qt::LeftButton);
    QCOMPARE(f.menus.shown.back(), w.pop().mnuLevel);
    QCOMPARE(g.CurrentLevel(), 0);
    QVERIFY(g.ClockRuns());
    QCOMPARE(f.ViewMismatch(), QString());
}

void PlayTest::focusGoesToTheFirstTypableCell() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    const auto focusIsOnFirstTypable = [&] {
        const int first = g.board().FirstTypableCell();
        return first > 0 && QApplication::focusWidget() == w.Cell(first);
    };
    QVERIFY(focusIsOnFirstTypable()); // the first deal, at start-up
    // Créer deals the puzzle shuffled anew: go on until cell 1 is a given.
    bool givenInCellOne = g.board().IsLocked(1);
    for (int deal = 0; deal < 20 && !givenInCellOne; ++deal) {
        QTest::mouseClick(w.BtnCreate(), Qt::LeftButton);
        QVERIFY(focusIsOnFirstTypable());
        givenInCellOne = g.board().IsLocked(1);
    }
    QVERIFY(givenInCellOne);

    const int last = f.EmptyCells().back();
    QTest::mouseClick(w.Cell(last), Qt::LeftButton);
    QTest::mouseClick(w.btnReset(), Qt::LeftButton);
    QVERIFY(focusIsOnFirstTypable());

    QTest::mouseClick(w.Cell(last), Qt::LeftButton);
    f.menus.choices = {QStringLiteral("Assez facile")};
    QTest::mouseClick(w.LevLabel(), Qt::LeftButton);
    QCOMPARE(g.CurrentLevel(), 1);
    QVERIFY(focusIsOnFirstTypable());
}

void PlayTest::selectedCellIsMarkedAndItsUnitsTinted() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    const int centre = 41; // row 5, column 5, the middle block
    const auto sameUnit = [](int a, int b) {
        const int ra = (a - 1) / 9, ca = (a - 1) % 9, rb = (b - 1) / 9, cb = (b - 1) % 9;
        return ra == rb || ca == cb || (ra / 3 == rb / 3 && ca / 3 == cb / 3);
    };
    // What the eye sees in the middle of a cell's left edge, inside its border.
    const auto edgePixel = [&](int k, int x) {
        const QRect r = w.Cell(k)->geometry();
        return w.grab(r).toImage().pixelColor(x, r.height() / 2);
    };
    const auto checkLooks = [&](int selected) {
        // The cells holding the selected cell's symbol are lit, framed in their own colour.
        const std::string symbol = selected > 0 ? g.board().Text(selected) : std::string();
        for (int k = 1; k <= 81; ++k) {
            const isButton* cell = w.Cell(k);
            if (k == selected) {
                QVERIFY(cell->FrameColor().isValid());
                QVERIFY(cell->BackColor().isValid());
            } else if (!symbol.empty() && g.board().Text(k) == symbol) {
                QCOMPARE(cell->FrameColor(), cell_look::kLitFrame);
                QCOMPARE(cell->BackColor(), cell_look::kLitFace);
            } else {
                QVERIFY2(!cell->FrameColor().isValid(), qPrintable(QString::number(k)));
                QCOMPARE(cell->BackColor().isValid(), selected > 0 && sameUnit(k, selected));
            }
        }
    };
    checkLooks(0); // nothing selected after a deal

    QTest::mouseClick(w.Cell(centre), Qt::LeftButton);
    QCOMPARE(g.Selection(), centre);
    checkLooks(centre);
    const QColor frame = edgePixel(centre, 1);
    QVERIFY2(frame.red() > 200 && frame.blue() < 100, qPrintable(frame.name()));
    const QColor tinted = edgePixel(centre - 4, 4); // same row
    const QColor plain = edgePixel(1, 4);           // row 1, column 1: another block
    QVERIFY2(tinted.blue() - tinted.red() > plain.blue() - plain.red() + 10,
             qPrintable(tinted.name() + ' ' + plain.name()));
    // The symbols keep their colours: red givens, black entries.
    QCOMPARE(f.ViewMismatch(), QString());

    QTest::keyClick(w.Cell(centre), Qt::Key_Up);
    checkLooks(centre - 9);
    QTest::mouseClick(w.BtnCreate(), Qt::LeftButton);
    checkLooks(0);
}

void PlayTest::titleStripButtonsReadOnTheStrip() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    const auto look = [&](const isButton* b) {
        return w.grab(QRect(b->mapTo(&w, QPoint()), b->size())).toImage();
    };
    for (const isButton* b : {w.Minimiser(), w.Quitter()}) {
        // Light glyph pixels on the dark strip.
        const QImage image = look(b);
        int light = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) light += qGray(image.pixel(x, y)) > 170;
        QVERIFY2(light >= 3, qPrintable(b->Caption()));
        QVERIFY(b->focusPolicy() == Qt::NoFocus); // clicking them leaves the board its keys
    }

    isButton* b = w.Minimiser();
    const QPoint face(3, b->height() / 2);
    const int plain = qGray(look(b).pixel(face));
    QEnterEvent enter{QPointF(face), QPointF(face), QPointF(b->mapToGlobal(face))};
    QApplication::sendEvent(b, &enter);
    const int hovered = qGray(look(b).pixel(face));
    QTest::mousePress(b, Qt::LeftButton, {}, face);
    const int pressed = qGray(look(b).pixel(face));
    QVERIFY2(hovered > plain + 20 && pressed < plain - 10,
             qPrintable(QStringLiteral("%1 %2 %3").arg(plain).arg(hovered).arg(pressed)));

    // Released on it: the window goes to the task bar under the mouse, and comes back
    // without the hover look.
    QTest::mouseRelease(b, Qt::LeftButton, {}, face);
    QVERIFY(w.isMinimized());
    w.showNormal();
    QCOMPARE(qGray(look(b).pixel(face)), plain);
}

void PlayTest::resetThenClear() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    const std::string givens = g.board().GridString();
    const int cell = f.EmptyCells().front();
    f.Type(cell, f.Solution()[cell - 1]);
    f.clock.AdvanceSeconds(75);
    g.Tick();

    QTest::mouseClick(w.btnReset(), Qt::LeftButton);
    QCOMPARE(g.board().GridString(), givens);
    for (int k = 1; k <= 81; ++k)
        QCOMPARE(g.board().Colour(k), givens[k - 1] != '0' ? kColourRed : kColourBlue);
    QCOMPARE(g.ClockText(), QStringLiteral("00:00"));
    QVERIFY(g.ClockRuns());
    QCOMPARE(g.Selection(), 0);
    QCOMPARE(f.ViewMismatch(), QString());

    QTest::mouseClick(w.cmdCLEAR(), Qt::LeftButton);
    QVERIFY(!g.board().HasData());
    for (int k = 1; k <= 81; ++k) QVERIFY(g.board().IsLocked(k));
    QVERIFY(!g.Playable());
    QCOMPARE(f.ViewMismatch(), QString());
    QVERIFY(w.BtnCreate()->isEnabled());
    // The focus leaves the button it disabled, but not for the name box: a key typed next
    // must not rename the player.
    QVERIFY(QApplication::focusWidget() != w.NomJoueur());
    QTest::keyClicks(QApplication::focusWidget(), "5");
    QCOMPARE(w.NomJoueur()->text(), QStringLiteral("tester"));
    QVERIFY(!g.ClockRuns());
    QCOMPARE(g.ClockText(), QStringLiteral("00:00"));
    w.pop().mnuPrintThis->trigger(); // "Ce puzzle" of the print menu
    QCOMPARE(f.dialogs.Messages(), QStringList{QStringLiteral("Il n'y a rien à imprimer")});
    QCOMPARE(f.dialogs.shown.back().icon, MessageIcon::NoIcon);
}

void PlayTest::backgroundRightClickOffersSkins() {
    GameFixture f;
    QDir().mkpath(f.programDir + "/skins");
    QImage picture(747, 582, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(f.programDir + "/skins/Fond_Zadude_Test.png"));
    frmSOLVER& w = f.Start();

    QVERIFY(picture.save(f.programDir + "/skins/Fond_Zadude_Azur.jpg"));
    // The menu names the skins, and checks the one shown when it opens.
    QStringList checked;
    f.menus.whileOpen = [&](QMenu& menu) {
        checked.clear();
        for (const QAction* a : menu.actions())
            if (a->isVisible() && a->isChecked()) checked << a->text();
    };
    f.menus.choices = {QStringLiteral("Test")};
    QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(60, 570)); // below the left column
    QCOMPARE(f.menus.shown, std::vector<const QMenu*>{w.pop().MnuSkins});
    QCOMPARE(Captions(w.pop().MnuSkins), (QStringList{"Azur", "Test"}));
    QCOMPARE(checked, QStringList());
    QCOMPARE(f.store.GetSetting(QStringLiteral("SkinsMain"), QStringLiteral("skins")),
             QStringLiteral("Fond_Zadude_Test.png"));
    QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(60, 570));
    QCOMPARE(checked, QStringList{"Test"});
    // On a control it is the control's own click: no skins menu (a cell has the board's).
    QTest::mouseClick(w.SB(), Qt::RightButton);
    QTest::mouseClick(w.Cell(1), Qt::RightButton);
    QCOMPARE(f.menus.shown.size(), size_t(3));
    QCOMPARE(f.menus.shown.back(), w.pop().mnuBoard);
}

QTEST_MAIN(PlayTest)
#include "tst_play.moc"
