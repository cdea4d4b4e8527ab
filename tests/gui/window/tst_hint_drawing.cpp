// Detailed hints in the main window: while the hint's box is up, the step it explains is drawn
// over the whole board (both grid sizes), the box offers "Pourquoi ?" only where there is a step
// before, and the drawing goes with the box. With SV_HINT_PICTURES set to a folder, each case
// also leaves a picture of the board there (how the pictures in docs/ are made).
#include <algorithm>
#include <QTest>

#include "controls/isButton.h"
#include "creator/SeedSolutions.h"
#include "game/Game.h"
#include "game/HintStepCandidates.h"
#include "solver/CellUnits.h"
#include "GameFixture.h"
#include "support/BoardGrid.h"
#include "window/HintOverlay.h"

using namespace sv;
using namespace sv::test;

namespace {

std::string Sixteen() {
    std::string grid(kSeedSolutions16[1]);
    for (const int k : {0, 17, 34, 51, 68, 85, 102, 119, 200, 255}) grid[k] = '0';
    return grid;
}

// The part of a 9x9 board a step needs to be read, whole blocks: its houses, its pattern, the
// cells it changes and the hinted cell (the units of a lone cell).
QRect StepArea(const frmSOLVER& w, const ChainStep& step) {
    const Board& board = w.game().board();
    std::vector<int> cells = CellsTouched(step);
    cells.push_back(w.game().HintSteps().steps.back().places.cell);
    int top = 8, bottom = 0, left = 8, right = 0;
    auto take = [&](int k) {
        top = std::min(top, (k - 1) / 9);
        bottom = std::max(bottom, (k - 1) / 9);
        left = std::min(left, (k - 1) % 9);
        right = std::max(right, (k - 1) % 9);
    };
    for (const int k : cells) take(k);
    for (int k = 1; k <= board.CellCount(); ++k) {
        const CellUnits units = UnitsOfCell(k - 1, 3);
        for (const House& h : step.houses)
            if ((h.kind == HouseKind::Row && h.index == units.row) ||
                (h.kind == HouseKind::Column && h.index == units.column) ||
                (h.kind == HouseKind::Block && h.index == units.block))
                take(k);
        if (step.houses.empty() && board.SharesUnit(k, cells.front())) take(k);
    }
    top -= top % 3, left -= left % 3, bottom += 2 - bottom % 3, right += 2 - right % 3;
    const QRect first = w.Cell(top * 9 + left + 1)->geometry();
    const QRect last = w.Cell(bottom * 9 + right + 1)->geometry();
    return first.united(last).adjusted(-4, -4, 4, 4);
}

const QString kWhy = QStringLiteral("&Pourquoi ?");
const QString kPlace = QStringLiteral("P&lacer");
const QString kCancel = QStringLiteral("&Annuler");

} // namespace

class HintDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void stepOnTheBoard_data();
    void stepOnTheBoard();
};

void HintDrawingTest::stepOnTheBoard_data() {
    QTest::addColumn<int>("blockSize");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("whys");          // "Pourquoi ?" pressed before the picture
    QTest::addColumn<QStringList>("first"); // the first box's buttons
    QTest::newRow("single")
        << 3 << "000003017015009008060000000100007000009000200000500004000000020500600340340200000"
        << 0 << QStringList{kPlace, kCancel};
    QTest::newRow("pair")
        << 3 << "300001590800000006100000020035000000078090040014000000781243000400815372523000481"
        << 1 << QStringList{kWhy, kPlace, kCancel};
    QTest::newRow("forcing")
        << 3 << "487312090003600271126090384735000162010200800000001009001076923300120450000053018"
        << 0 << QStringList{kPlace, kCancel};
    QTest::newRow("16x16") << 4 << QString::fromStdString(Sixteen()) << 0
                           << QStringList{kPlace, kCancel};
    // One board for each technique the pair, the forcing and the single above leave out, each
    // drawn at the step of its technique.
    QTest::newRow("naked single")
        << 3 << "003020600900305001001806400008102900700000008006708200002609500800203009005010300"
        << 0 << QStringList{kPlace, kCancel};
    QTest::newRow("hidden single")
        << 3 << "200080300060070084030560209000105408000000000402706000301007040720040060004010003"
        << 0 << QStringList{kPlace, kCancel};
    QTest::newRow("line to block")
        << 3 << "100923000524017039090004271050348162030192000412765090260409010001236945040071026"
        << 1 << QStringList{kWhy, kPlace, kCancel};
    QTest::newRow("block to line")
        << 3 << "407009805030000000000700000020000060000080400040010000000603070503201000104000000"
        << 1 << QStringList{kWhy, kPlace, kCancel};
    QTest::newRow("hidden pair")
        << 3 << "001900003905703160030015007050000009004302600200000070600100730042007006500006800"
        << 1 << QStringList{kWhy, kPlace, kCancel};
    QTest::newRow("rectangle")
        << 3 << "147398256602475190509612740378249561915867324264531987796154832853726419421983675"
        << 1 << QStringList{kWhy, kPlace, kCancel};
}

void HintDrawingTest::stepOnTheBoard() {
    QFETCH(int, blockSize);
    QFETCH(QString, grid);
    QFETCH(int, whys);
    QFETCH(QStringList, first);
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    GameOptions options = g.Options();
    options.hintStyle = HintStyle::Detailed;
    options.blockSize = blockSize;
    g.ApplyOptions(options);
    PutGrid(g.board(), grid.toStdString());
    const std::string before = g.board().GridString();
    // A note of the player's, which the step's candidates stand in for while the box is up.
    const int noted = static_cast<int>(before.find('0')) + 1;
    g.board().SetNotes(noted, g.board().NoteBit(g.board().SymbolSet()[0]));

    for (int i = 0; i < whys; ++i) f.dialogs.choices.push_back(kWhy);
    int boxes = 0;
    f.dialogs.onChoose = [&](const ShownBox& box) {
        if (boxes++ == 0) QCOMPARE(box.buttons, first);
        HintOverlay* drawing = w.HintDrawing();
        QVERIFY(drawing->isVisible());
        const QRect board = drawing->geometry();
        QVERIFY(board.contains(w.Cell(1)->geometry()));
        QVERIFY(board.contains(w.Cell(g.board().CellCount())->geometry()));
        QCOMPARE(g.HintStepShown(), static_cast<int>(g.HintSteps().steps.size()) - 1 - (boxes - 1));
        // Every empty cell's notes are the candidates at this point of the chain; the ones the
        // step removes are drawn wrong.
        const ChainStep& step = g.HintSteps().steps[static_cast<size_t>(g.HintStepShown())];
        const std::vector<NoteMask> candidates =
            CandidatesBeforeStep(g.board(), g.HintSteps(), g.HintStepShown());
        for (int k = 1; k <= g.board().CellCount(); ++k)
            if (g.board().Text(k).empty()) QCOMPARE(w.Cell(k)->Marks().shown, candidates[k]);
        for (const CellSymbol& removed : step.removes)
            QVERIFY(w.Cell(removed.cell)->Marks().wrong & g.board().NoteBit(removed.symbol));
        const QString folder = qEnvironmentVariable("SV_HINT_PICTURES");
        if (boxes == whys + 1 && !folder.isEmpty())
            w.grab(board.adjusted(-6, -6, 6, 6))
                .save(folder + QStringLiteral("/hint-%1.png").arg(QTest::currentDataTag()));
        const QString helpFolder = qEnvironmentVariable("SV_HELP_PICTURES");
        if (boxes == whys + 1 && !helpFolder.isEmpty() && blockSize == 3)
            w.grab(StepArea(w, step))
                .save(helpFolder + QStringLiteral("/technique-%1.png")
                                       .arg(static_cast<int>(step.technique)));
    };
    // Once the "Pourquoi ?" run out, the box is closed by Escape: nothing is placed.
    QTest::mouseClick(w.btnHint(), Qt::LeftButton);
    f.dialogs.onChoose = nullptr;
    QCOMPARE(boxes, whys + 1);
    QVERIFY(f.dialogs.Questions().isEmpty());
    QVERIFY(w.HintDrawing()->isHidden());
    QCOMPARE(g.board().GridString(), before);
    QCOMPARE(f.ViewMismatch(), QString()); // the player's notes are back

    // Placer puts the hint's symbol in.
    f.dialogs.choices = {kPlace};
    QTest::mouseClick(w.btnHint(), Qt::LeftButton);
    const int k = g.Selection();
    QVERIFY(k > 0);
    QVERIFY(before[k - 1] == '0');
    QCOMPARE(g.board().Text(k), f.Solution().substr(k - 1, 1));
    QVERIFY(w.HintDrawing()->isHidden());
    QCOMPARE(f.ViewMismatch(), QString());
}

QTEST_MAIN(HintDrawingTest)
#include "tst_hint_drawing.moc"
