// The board's rules without widgets: candidates, key maps, moves; and the clock text.
#include <QTest>

#include "game/Board.h"
#include "game/GameClock.h"
#include "game/GameHistory.h"

using namespace sv;

namespace {
// Fills `board` from a GridString ("0" empty) with every symbol red.
void Fill(Board& board, const std::string& grid) {
    // Cells are numbered from 1, so character k-1 fills cell k, and the grid must hold at least
    // CellCount() characters; '0' becomes an empty text.
    for (int k = 1; k <= board.CellCount(); ++k)
        board.SetText(k, grid[k - 1] == '0' ? std::string() : std::string(1, grid[k - 1]));
}
} // namespace

// QTest calls each _data slot first to build the named rows, then runs the matching slot once per
// row, reading the columns with QFETCH.
class BoardTest : public QObject {
    Q_OBJECT
private slots:
    void acceptedKeys_data();
    void acceptedKeys();
    void moves_data();
    void moves();
    void candidates_data();
    void candidates();
    void clockText_data();
    void clockText();
    void stateRoundTrip();
    void historyWalksAndDropsTheRedoBranch();
};

void BoardTest::acceptedKeys_data() {
    QTest::addColumn<int>("blockSize");
    QTest::addColumn<char>("typed");
    QTest::addColumn<char>("stored"); // 0: ignored
    QTest::newRow("9x9 digit") << 3 << '5' << '5';
    QTest::newRow("9x9 nine") << 3 << '9' << '9';
    QTest::newRow("9x9 zero") << 3 << '0' << '\0';
    QTest::newRow("9x9 letter") << 3 << 'A' << '\0';
    QTest::newRow("9x9 colon") << 3 << ':' << '\0';
    QTest::newRow("16x16 digit") << 4 << '1' << '1';
    QTest::newRow("16x16 capital") << 4 << 'G' << 'G';
    // On a 16x16 board a small letter is stored as its capital, so 'a' gives 'A' and 'g' gives
    // 'G'.
    QTest::newRow("16x16 small letter") << 4 << 'a' << 'A';
    QTest::newRow("16x16 small g") << 4 << 'g' << 'G';
    // ':' comes right after '9' and '@' right before 'A' in ASCII; AcceptedKey hands both back
    // unchanged on 16x16, so it does not stop them itself.
    QTest::newRow("16x16 colon (refused later)") << 4 << ':' << ':';
    QTest::newRow("16x16 at sign (refused later)") << 4 << '@' << '@';
    // On 16x16 the letters run only up to G, so H and h come back as '\0'.
    QTest::newRow("16x16 H") << 4 << 'H' << '\0';
    QTest::newRow("16x16 h") << 4 << 'h' << '\0';
    QTest::newRow("16x16 zero") << 4 << '0' << '\0';
}

void BoardTest::acceptedKeys() {
    QFETCH(int, blockSize);
    QFETCH(char, typed);
    QFETCH(char, stored);
    QCOMPARE(Board(blockSize).AcceptedKey(typed), stored);
}

void BoardTest::moves_data() {
    QTest::addColumn<int>("blockSize");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    // The enumerators are stored as ints because that is the column type, and moves() turns them
    // back with BoardKey(key).
    const int L = int(BoardKey::Left), U = int(BoardKey::Up), R = int(BoardKey::Right),
              D = int(BoardKey::Down), X = int(BoardKey::Delete);
    QTest::newRow("left") << 3 << 5 << L << 4;
    QTest::newRow("left from cell 1 stays") << 3 << 1 << L << 1;
    // Cells run row by row, 9 to a row on 9x9, so cell 10 opens row 2 and Left goes to cell 9 at
    // the end of row 1.
    QTest::newRow("left wraps to row above") << 3 << 10 << L << 9;
    QTest::newRow("right wraps to next row") << 3 << 9 << R << 10;
    QTest::newRow("right from last cell stays") << 3 << 81 << R << 81;
    QTest::newRow("up from first row stays") << 3 << 5 << U << 5;
    // Up goes back one row width: 14 - 9 = 5.
    QTest::newRow("up") << 3 << 14 << U << 5;
    QTest::newRow("down from last row stays") << 3 << 75 << D << 75;
    // Down goes forward one row width: 72 + 9 = 81.
    QTest::newRow("down to the last cell") << 3 << 72 << D << 81;
    QTest::newRow("delete keeps the selection") << 3 << 40 << X << 40;
    // A 16x16 row is 16 cells wide: 240 + 16 = 256.
    QTest::newRow("16x16 down") << 4 << 240 << D << 256;
    QTest::newRow("16x16 up from row 2") << 4 << 17 << U << 1;
    QTest::newRow("16x16 right from last cell stays") << 4 << 256 << R << 256;
}

void BoardTest::moves() {
    QFETCH(int, blockSize);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    QCOMPARE(Board(blockSize).MoveSelection(from, BoardKey(key)), to);
}

void BoardTest::candidates_data() {
    QTest::addColumn<int>("blockSize");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("expected");
    const QString puzzle =
        "003020600900305001001806400008102900700000008006708200002609500800203009005010300";
    QTest::newRow("row, column and block") << 3 << puzzle << 1 << "45";
    // Cell 3 is a given; its own symbol 3 stays among its candidates.
    QTest::newRow("own symbol not removed") << 3 << puzzle << 3 << "347";
    QTest::newRow("empty board") << 3 << QString(81, '0') << 41 << "123456789";
    // Cells 1 to 8 hold 1 to 8 and cell 9 is empty; index 17 is cell 18, which holds 9.
    QString full = QString(81, '0');
    const QString row = "123456780";
    full.replace(0, 9, row);
    full[17] = '9'; // column 9, row 2: same block and column as cell 9
    QTest::newRow("nothing left") << 3 << full << 9 << "";
    // Index 1 is cell 2, index 16 is cell 17 and index 17 is cell 18, all seen from cell 1; the
    // result lists the symbols left in order, digits then letters.
    QString sixteen(256, '0');
    sixteen[1] = 'G';  // same row
    sixteen[16] = 'A'; // same column
    sixteen[17] = 'A'; // same block, shown twice: removed once
    QTest::newRow("16x16") << 4 << sixteen << 1 << "123456789BCDEF";
}

void BoardTest::candidates() {
    QFETCH(int, blockSize);
    QFETCH(QString, grid);
    QFETCH(int, cell);
    QFETCH(QString, expected);
    Board board(blockSize);
    Fill(board, grid.toStdString());
    QCOMPARE(QString::fromStdString(board.CellCandidates(cell)), expected);
}

void BoardTest::clockText_data() {
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "00:00";
    // 999 ms shows as 00:00, so the time is cut down to whole seconds rather than rounded.
    QTest::newRow("under a second") << qint64(999) << "00:00";
    QTest::newRow("2 min 7 s") << qint64(127'000) << "02:07";
    QTest::newRow("59:59") << qint64(3599'000) << "59:59";
    // 3930 s is 65 min 30 s; minutes are never carried into hours.
    QTest::newRow("past the hour, no wrap") << qint64(3930'000) << "65:30";
    // 6000 s is 100 minutes, so the minutes field grows past two digits.
    QTest::newRow("100 minutes") << qint64(6000'000) << "100:00";
}

void BoardTest::clockText() {
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(ClockText(ms), text);
}

void BoardTest::stateRoundTrip() {
    Board board(3);
    board.SetText(5, "7");
    board.SetColour(5, kColourBlue);
    board.SetNotes(9, 0b101);
    const BoardState kept = board.State();
    board.Clear();
    QCOMPARE(board.Notes(9), NoteMask(0));

    std::vector<int> announced;
    // The callback is set only after Clear(), so it records just the calls made by Restore: cells
    // 5 and 9, in that order.
    board.onCellChanged = [&](int i) { announced.push_back(i); };
    QVERIFY(board.Restore(kept));
    QCOMPARE(board.Text(5), std::string("7"));
    QCOMPARE(board.Colour(5), kColourBlue);
    QCOMPARE(board.Notes(9), NoteMask(0b101));
    QCOMPARE(announced, (std::vector<int>{5, 9})); // only the cells that changed

    Board big(4);
    QVERIFY(!big.Restore(kept)); // another size is refused
    // After the refused Restore, the board still equals a freshly built Board(4).
    QCOMPARE(big.State(), Board(4).State());
}

void BoardTest::historyWalksAndDropsTheRedoBranch() {
    // Each call builds a new 9x9 board whose only content is cell 5, so two calls with the same
    // text give equal states.
    auto state = [](const char* five) {
        Board b(3);
        b.SetText(5, five);
        return b.State();
    };
    GameHistory history;
    history.Start(state(""));
    QVERIFY(!history.CanUndo());
    QVERIFY(history.Record(state("1")));
    // Record returns false when the state equals the current one, and no step is added.
    QVERIFY(!history.Record(state("1"))); // no change, no step
    QVERIFY(history.Record(state("2")));
    QCOMPARE(*history.Undo(), state("1"));
    QCOMPARE(*history.Undo(), state(""));
    // At the first state, Undo gives back something that tests false.
    QVERIFY(!history.Undo());
    QCOMPARE(*history.Redo(), state("1"));
    QVERIFY(history.Record(state("3"))); // a new step after undo: "2" can no longer come back
    QVERIFY(!history.CanRedo());
    QCOMPARE(*history.Undo(), state("1"));
    QCOMPARE(*history.Redo(), state("3"));

    GameHistory copy;
    // A position equal to the number of states is refused; the history's own Position() is
    // accepted.
    QVERIFY(!copy.Adopt(history.States(), history.States().size()));
    QVERIFY(copy.Adopt(history.States(), history.Position()));
    // The copy keeps the adopted position, so its first Undo goes from "3" back to "1".
    QCOMPARE(*copy.Undo(), state("1"));
}

// The test runs without widgets; the .moc include is needed because the Q_OBJECT class is declared
// in this file.
QTEST_GUILESS_MAIN(BoardTest)
#include "tst_board.moc"
