// Conseiller's detailed and progressive hints without a window: the steps the board is told to
// show while the box is up, what each answer of the box does, the candidates a step is drawn
// with, and the three presses of a progressive hint.
#include <QSignalSpy>
#include <QTest>

#include "creator/SeedSolutions.h"
#include "game/Game.h"
#include "game/HintStepCandidates.h"
#include "host/HeadlessSeam.h"
#include "language/UiText.h"
#include "support/BoardGrid.h"
#include "support/GameRig.h"

using namespace sv;
using namespace sv::test;

Q_DECLARE_METATYPE(std::vector<HintAnswer>)
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<bool>)

namespace {

// Its hint (Ligne 6 Colonne 4 devrait être 9, cell 49) rests on three steps: an intersection
// in column 4 and block 5, a hidden pair in row 6, then the hidden single.
const std::string kThreeSteps =
    "008400030000300000900001574790008000000007005140000020009060002050000400000090056";
constexpr int kHintCell = 49;

struct Rig : GameRig {
    explicit Rig(HintStyle style, int blockSize = 3) : GameRig(blockSize) {
        GameOptions options = game.Options();
        options.hintStyle = style;
        game.ApplyOptions(options);
    }
    void Put(const std::string& grid) { PutGrid(game.board(), grid); }
};

// The chain the solver gives for `grid`.
HintChain ChainOf(const std::string& grid) {
    HeadlessSeam seam;
    Sudoku model(&seam);
    model.BlockSize = grid.size() == 256 ? 4 : 3;
    model.SetupGeometry();
    model.FillFromGridString(grid);
    HintChain chain;
    model.GetHint(chain);
    return chain;
}

} // namespace

class HintsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetDefaultUiTexts(); }
    void detailedBox_data();
    void detailedBox();
    void boxTextNamesTheStep();
    void nothingToPlaceIsToldAsBefore_data();
    void nothingToPlaceIsToldAsBefore();
    void candidatesFollowTheChain();
    void progressiveHintTakesThreePresses();
    void progressiveHintStartsAgainOnAnotherBoard();
    void sixteenBySixteen();
};

void HintsTest::detailedBox_data() {
    QTest::addColumn<std::vector<HintAnswer>>("answers");
    QTest::addColumn<std::vector<int>>("shown");        // HintStepChanged, in order
    QTest::addColumn<std::vector<bool>>("couldGoBack"); // per box
    QTest::addColumn<bool>("placed");
    using A = HintAnswer;
    QTest::newRow("Placer") << std::vector<A>{A::Place} << std::vector<int>{2, -1}
                            << std::vector<bool>{true} << true;
    QTest::newRow("Annuler") << std::vector<A>{A::Cancel} << std::vector<int>{2, -1}
                             << std::vector<bool>{true} << false;
    QTest::newRow("Pourquoi back to the first step, then Placer")
        << std::vector<A>{A::Why, A::Why, A::Place} << std::vector<int>{2, 1, 0, -1}
        << std::vector<bool>{true, true, false} << true;
    QTest::newRow("Pourquoi, then Annuler")
        << std::vector<A>{A::Why, A::Cancel} << std::vector<int>{2, 1, -1}
        << std::vector<bool>{true, true} << false;
}

void HintsTest::detailedBox() {
    QFETCH(std::vector<HintAnswer>, answers);
    QFETCH(std::vector<int>, shown);
    QFETCH(std::vector<bool>, couldGoBack);
    QFETCH(bool, placed);
    Rig r(HintStyle::Detailed);
    r.Put(kThreeSteps);
    r.ui.hintAnswers.assign(answers.begin(), answers.end());
    std::vector<int> steps;
    std::vector<size_t> chainSizes;
    QObject::connect(&r.game, &Game::HintStepChanged, [&](int step) {
        steps.push_back(step);
        chainSizes.push_back(r.game.HintSteps().steps.size());
        QCOMPARE(r.game.HintStepShown(), step);
    });

    QCOMPARE(r.game.GiveHint(), placed ? kHintCell : 0);
    QCOMPARE(steps, shown);
    // The chain is there while a step is shown, and gone with the box.
    for (size_t i = 0; i < chainSizes.size(); ++i)
        QCOMPARE(chainSizes[i], shown[i] < 0 ? size_t{0} : size_t{3});
    QCOMPARE(r.ui.couldGoBack, couldGoBack);
    QVERIFY(r.ui.questions.isEmpty()); // the plain question is never asked
    QCOMPARE(r.game.board().Text(kHintCell), placed ? std::string("9") : std::string());
    QCOMPARE(r.game.Selection(), placed ? kHintCell : 0);
    QCOMPARE(r.game.HintStepShown(), -1);
}

void HintsTest::boxTextNamesTheStep() {
    Rig r(HintStyle::Detailed);
    r.Put(kThreeSteps);
    r.ui.hintAnswers = {HintAnswer::Why, HintAnswer::Cancel};
    r.game.GiveHint();
    QCOMPARE(r.ui.hintBoxes,
             QStringList({"Étape 3 sur 3\r\nSingleton caché dans la ligne 6 : Ligne 6 Colonne 4 "
                          "devrait être 9\r\n\r\nPlacer ce nunméro ?",
                          "Étape 2 sur 3\r\nPaire cachée dans la ligne 6 : Ligne 6 Colonne 7 ne "
                          "peut pas être 3, Ligne 6 Colonne 7 ne peut pas être 6, Ligne 6 Colonne "
                          "7 ne peut pas être 9, Ligne 6 Colonne 9 ne peut pas être 3, Ligne 6 "
                          "Colonne 9 ne peut pas être 9\r\n\r\nLigne 6 Colonne 4 devrait être "
                          "9\r\nPlacer ce nunméro ?"}));
}

void HintsTest::nothingToPlaceIsToldAsBefore_data() {
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("message");
    QTest::newRow("no technique applies")
        << QString(81, QLatin1Char('0')) << QStringLiteral("Désolé, conseil impossible");
    std::string mistaken = kRigPuzzle;
    mistaken[37] = '1'; // fits its row, column and block, but is wrong
    QTest::newRow("a mistake on the board")
        << QString::fromStdString(mistaken)
        << QStringLiteral("Vous avez fait une erreur\r\nCeci est impossible");
}

void HintsTest::nothingToPlaceIsToldAsBefore() {
    QFETCH(QString, grid);
    QFETCH(QString, message);
    for (const HintStyle style : {HintStyle::Detailed, HintStyle::Progressive}) {
        Rig r(style);
        r.Put(grid.toStdString());
        QSignalSpy shown(&r.game, &Game::HintStepChanged);
        QCOMPARE(r.game.GiveHint(), 0);
        QCOMPARE(r.ui.messages, QStringList{message});
        QVERIFY(r.ui.hintBoxes.isEmpty());
        QVERIFY(r.ui.questions.isEmpty());
        QCOMPARE(shown.count(), 0);
        QCOMPARE(r.game.board().GridString(), grid.toStdString());
    }
}

// Each step is drawn with the candidates it found: what it removes is still there, and gone
// once it has acted; what it places is among them.
void HintsTest::candidatesFollowTheChain() {
    const std::string pair =
        "300001590800000006100000020035000000078090040014000000781243000400815372523000481";
    for (const std::string& grid : {kThreeSteps, pair}) {
        Rig r(HintStyle::Detailed);
        r.Put(grid);
        const HintChain chain = ChainOf(grid);
        QVERIFY(chain.steps.size() >= 2);
        const std::string& symbols = r.game.board().SymbolSet();
        auto has = [&](const std::vector<NoteMask>& m, const CellSymbol& cs) {
            return (m[cs.cell] >> symbols.find(cs.symbol)) & 1u;
        };
        for (int i = 0; i < static_cast<int>(chain.steps.size()); ++i) {
            const ChainStep& step = chain.steps[i];
            const auto before = CandidatesBeforeStep(r.game.board(), chain, i);
            const auto after = CandidatesBeforeStep(r.game.board(), chain, i + 1);
            for (const CellSymbol& removed : step.removes) {
                QVERIFY(has(before, removed));
                QVERIFY(!has(after, removed));
            }
            if (step.places.cell) {
                QVERIFY(has(before, step.places));
                QCOMPARE(after[step.places.cell], NoteMask(1u << symbols.find(step.places.symbol)));
            }
            for (const int cell : CellsTouched(step)) QVERIFY(before[cell] != 0);
        }
    }
}

void HintsTest::progressiveHintTakesThreePresses() {
    Rig r(HintStyle::Progressive);
    r.Put(kThreeSteps);
    QSignalSpy shown(&r.game, &Game::HintStepChanged);
    // First the house of the last step, nothing else.
    QCOMPARE(r.game.GiveHint(), 0);
    QCOMPARE(r.ui.messages, QStringList{"Regardez la ligne 6"});
    QCOMPARE(r.ui.icons, std::vector<MessageIcon>{MessageIcon::Information});
    QVERIFY(r.ui.hintBoxes.isEmpty());
    QCOMPARE(shown.count(), 0);
    // Then the detailed box; cancelled, it places nothing.
    QCOMPARE(r.game.GiveHint(), 0);
    QCOMPARE(r.ui.hintBoxes.size(), 1);
    QCOMPARE(shown.count(), 2);
    // Then the symbol, without a box.
    QCOMPARE(r.game.GiveHint(), kHintCell);
    QCOMPARE(r.game.board().Text(kHintCell), std::string("9"));
    QCOMPARE(r.ui.hintBoxes.size(), 1);
    QCOMPARE(r.ui.messages.size(), 1);
    // The next hint starts with its house again.
    QCOMPARE(r.game.GiveHint(), 0);
    QCOMPARE(r.ui.messages.size(), 2);
}

void HintsTest::progressiveHintStartsAgainOnAnotherBoard() {
    Rig r(HintStyle::Progressive);
    r.Put(kThreeSteps);
    r.ui.hintAnswers = {HintAnswer::Place};
    QCOMPARE(r.game.GiveHint(), 0);
    r.Put(kRigPuzzle); // another board meanwhile
    QCOMPARE(r.game.GiveHint(), 0);
    QCOMPARE(r.ui.messages.size(), 2);
    QVERIFY(r.ui.hintBoxes.isEmpty());
    // Placer in the second press's box places at once.
    QVERIFY(r.game.GiveHint() > 0);
    QCOMPARE(r.ui.hintBoxes.size(), 1);
}

void HintsTest::sixteenBySixteen() {
    // A solved 16x16 board with two cells of one row emptied: a single each.
    std::string grid(kSeedSolutions16[0]);
    const std::string solution = grid;
    grid[0] = grid[255] = '0';
    Rig r(HintStyle::Detailed, 4);
    r.Put(grid);
    r.ui.hintAnswers = {HintAnswer::Place};
    std::vector<int> shown;
    QObject::connect(&r.game, &Game::HintStepChanged, [&](int step) { shown.push_back(step); });
    const int k = r.game.GiveHint();
    QVERIFY(k == 1 || k == 256);
    QCOMPARE(r.game.board().Text(k), solution.substr(k - 1, 1));
    QCOMPARE(shown, (std::vector<int>{0, -1}));
    QCOMPARE(r.ui.couldGoBack, std::vector<bool>{false});
}

QTEST_GUILESS_MAIN(HintsTest)
#include "tst_hints.moc"
