// The options dialog over the real main window: the controls follow the stored settings and run
// their handlers while loading, OK writes the seven settings and applies them (a new grid size
// rebuilds the board with a new puzzle), the close button writes nothing, the colour swatch.
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

#include "controls/BgrColor.h"
#include "controls/isButton.h"
#include "controls/Panel3D.h"
#include "dialogs/FrmOptions.h"
#include "GameFixture.h"

using namespace sv;
using namespace sv::test;

namespace {

// The order here sets the order of StoredOptions and of the expected lists compared with it.
const char* const kKeys[] = {"Griller", "AideResol", "AideButton", "Transparence",
                             "Visible", "EtatColor", "Couleur"};

// The seven "Options" settings as stored; "-" for an absent one.
QStringList StoredOptions(const SettingsStore& store) {
    // "-" marks a setting that is absent, so a test can tell "never written" from any stored
    // value.
    QStringList out;
    for (const char* key : kKeys)
        out << store.GetSetting(QStringLiteral("Options"), QLatin1String(key), QStringLiteral("-"));
    return out;
}

// Opens the options from the main window and lets `use` work the dialog, shown.
void WithOptions(GameFixture& f, const std::function<void(FrmOptions&)>& use) {
    // The fixture calls onModal when the main window opens a modal dialog. Showing it makes
    // visibility, geometry and clicks real. The cast assumes the options dialog is the only modal
    // opened here.
    f.dialogs.onModal = [&](QDialog& d) {
        d.show();
        use(static_cast<FrmOptions&>(d));
    };
    QTest::mouseClick(f.window->btnOptions(), Qt::LeftButton);
    // Cleared because the lambda captures `use` by reference, and `use` does not outlive this
    // call.
    f.dialogs.onModal = nullptr;
}

// A click where the player clicks: on a check box's or option's mark, a button's middle.
void Click(QWidget* w) {
    // Buttons get their click 8 px from the left at mid-height, where a check box's or option's
    // mark sits; other widgets are clicked at their centre.
    if (qobject_cast<QAbstractButton*>(w))
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    else
        QTest::mouseClick(w, Qt::LeftButton);
}

} // namespace

class OptionsTest : public QObject {
    Q_OBJECT
private slots:
    void loadFollowsTheStoredSettings();
    void okWithoutChangesRewritesAndDealsNothing();
    void gridSizeSwitchRebuildsWithANewPuzzle();
    void closeButtonWritesNothing();
    void abandonAndResumeBoxes();
    void colourSwatch();
    void storedValuesTheProgramNeverWrites_data();
    void storedValuesTheProgramNeverWrites();
    void hintStyle_data();
    void hintStyle();
};

void OptionsTest::loadFollowsTheStoredSettings() {
    GameFixture f;
    // "-1" is the stored form for a ticked box, as the checks below show; the stored transparency
    // level 2 gives an opacity of 127/255.
    for (const auto& [key, value] : {std::pair{"AideResol", "-1"},
                                     {"AideButton", "-1"},
                                     {"Transparence", "2"},
                                     {"Visible", "0"},
                                     {"EtatColor", "1"},
                                     {"Couleur", "255"}})
        f.store.SaveSetting(QStringLiteral("Options"), QLatin1String(key), QLatin1String(value));
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    // From the store at start-up, the right-button help too (not only once the dialog opens).
    QVERIFY(g.model().AllowGuessing);
    // The right-click help is read from the store at start-up, before the dialog has ever opened.
    QVERIFY(g.RightClickHelp());
    WithOptions(f, [&](FrmOptions& o) {
        QVERIFY(o.OptGridSize(0)->isChecked());
        QVERIFY(o.chkGeussing()->isChecked());
        QVERIFY(o.chkRightClick()->isChecked());
        QVERIFY(!o.TVisible()->isChecked());
        QVERIFY(o.OptTransp(2)->isChecked());
        QVERIFY(o.OptColor(1)->isChecked());
        QVERIFY(o.BCouleur()->isEnabled());
        QCOMPARE(o.SwatchColour(), QColor(Qt::red));
        QCOMPARE(qRound(o.windowOpacity() * 255), 127);
        // Within the dialog, where a player can reach it.
        QVERIFY(o.chkAutoCreate()->isVisible());
        QVERIFY(o.rect().contains(o.chkAutoCreate()->geometry()));
        QVERIFY(!o.chkAutoCreate()->isChecked());
        // Clicking a box applies it to the game at once; there is no OK here.
        Click(o.chkRightClick());
    });
    QVERIFY(!g.RightClickHelp()); // closed without OK: the box counts for this run
}

void OptionsTest::okWithoutChangesRewritesAndDealsNothing() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    const std::string puzzle = g.InitialGrid();
    const std::string board = g.board().GridString();
    // Start-up alone writes none of the seven settings.
    QCOMPARE(StoredOptions(f.store), QStringList(7, QStringLiteral("-")));
    WithOptions(f, [](FrmOptions& o) { Click(o.btnOK()); });
    // OK with nothing changed writes all seven with their defaults. "Visible" is -1 (ticked), and
    // Couleur 16777215 is 0xFFFFFF.
    QCOMPARE(StoredOptions(f.store), (QStringList{"0", "0", "0", "0", "-1", "0", "16777215"}));
    // The puzzle and the board are unchanged: no new puzzle is dealt when the size stays the same.
    QCOMPARE(g.InitialGrid(), puzzle);
    QCOMPARE(g.board().GridString(), board);
    QCOMPARE(g.board().CellCount(), 81);
}

void OptionsTest::gridSizeSwitchRebuildsWithANewPuzzle() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    // Picks "Moyen" from the level label's menu and runs the clock 20 s, so the "00:00" checked
    // later shows that the size switch restarted the clock while keeping the level.
    f.menus.choices = {QStringLiteral("Moyen")};
    Click(w.LevLabel());
    f.clock.AdvanceSeconds(20);
    g.Tick();

    WithOptions(f, [](FrmOptions& o) {
        Click(o.OptGridSize(1));
        Click(o.btnOK());
    });
    // 16x16 means 256 cells; the board is rebuilt, filled with a new puzzle, and Griller is stored
    // as 1.
    QCOMPARE(g.board().CellCount(), 256);
    QVERIFY(w.Cell(256) != nullptr);
    QCOMPARE(g.InitialGrid().size(), size_t(256));
    QVERIFY(g.board().HasData());
    QCOMPARE(g.CurrentLevel(), 2);
    QCOMPARE(g.LevelCaption(), QStringLiteral("Niveau : Moyen"));
    QVERIFY(g.Playable());
    QVERIFY(g.ClockRuns());
    QCOMPARE(g.ClockText(), QStringLiteral("00:00"));
    QCOMPARE(f.store.GetInt(QStringLiteral("Options"), QStringLiteral("Griller"), -1), 1);
    QCOMPARE(f.ViewMismatch(), QString());

    // Switching back rebuilds the 81-cell board and stores Griller 0.
    WithOptions(f, [](FrmOptions& o) {
        QVERIFY(o.OptGridSize(1)->isChecked());
        Click(o.OptGridSize(0));
        Click(o.btnOK());
    });
    QCOMPARE(g.board().CellCount(), 81);
    QCOMPARE(g.InitialGrid().size(), size_t(81));
    QVERIFY(g.board().HasData());
    QCOMPARE(f.store.GetInt(QStringLiteral("Options"), QStringLiteral("Griller"), -1), 0);
    QCOMPARE(f.ViewMismatch(), QString());
}

void OptionsTest::closeButtonWritesNothing() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    const std::string board = g.board().GridString();
    // Guessing is off before the dialog, so the ticked state seen later comes from the dialog.
    QVERIFY(!g.model().AllowGuessing);
    WithOptions(f, [](FrmOptions& o) {
        Click(o.OptGridSize(1));
        Click(o.chkGeussing());
        Click(o.chkAutoCreate());
        Click(o.OptTransp(3));
        // Quitter closes the dialog without OK: no setting is stored, the grid size is not
        // applied, and the opacity stays at 255.
        Click(o.Quitter());
    });
    QCOMPARE(StoredOptions(f.store), QStringList(7, QStringLiteral("-")));
    QCOMPARE(g.board().CellCount(), 81);
    QCOMPARE(g.board().GridString(), board);
    QCOMPARE(qRound(w.windowOpacity() * 255), 255);
    // The ticked boxes last for this run only: the next start reads the store again.
    QVERIFY(g.model().AllowGuessing);
    QVERIFY(g.creator().AutoCreate);
    // Dropping the window and starting again reads the store, where nothing was written.
    f.window.reset();
    QVERIFY(!f.Start().game().model().AllowGuessing);
    QVERIFY(!f.game().creator().AutoCreate);
}

// The question before a game is abandoned, and the kept game at start-up: both ticked at first,
// both stored by OK; a size change the player refuses to abandon the game for keeps the size,
// in the game and in the store.
void OptionsTest::abandonAndResumeBoxes() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    // Typing one right symbol puts a game in progress, so a size change must ask before abandoning
    // it; the answer given is "no".
    const int cell = f.EmptyCells().front();
    f.Type(cell, f.Solution()[cell - 1]);
    f.dialogs.yesNoAnswers = {false};
    WithOptions(f, [](FrmOptions& o) {
        for (QCheckBox* box : {o.chkAskAbandon(), o.chkResumeKept()}) {
            QVERIFY(box->isChecked());
            QVERIFY(box->isVisible());
            QVERIFY(o.rect().contains(box->geometry()));
        }
        QVERIFY(!o.chkAskAbandon()->geometry().intersects(o.btnOK()->geometry()));
        Click(o.OptGridSize(1));
        Click(o.btnOK());
    });
    // The question is asked once. Refusing keeps the 81-cell board, and OK stores the kept size,
    // 0, not the one clicked.
    QCOMPARE(f.dialogs.Questions(), QStringList{QStringLiteral("Abandonner la partie en cours ?")});
    QCOMPARE(g.board().CellCount(), 81);
    QCOMPARE(f.store.GetInt(QStringLiteral("Options"), QStringLiteral("Griller"), -1), 0);

    WithOptions(f, [](FrmOptions& o) {
        Click(o.chkAskAbandon());
        Click(o.chkResumeKept());
        Click(o.btnOK());
    });
    // The fallback 9 tells an absent key apart from the 0 that unticking stores.
    QCOMPARE(f.store.GetInt(QStringLiteral("Options"), QStringLiteral("Abandon"), 9), 0);
    QCOMPARE(f.store.GetInt(QStringLiteral("Options"), QStringLiteral("Reprendre"), 9), 0);
    QVERIFY(!g.Options().askBeforeAbandon);
    // With the question turned off, creating a new grid asks nothing.
    f.dialogs.shown.clear();
    Click(w.BtnCreate());
    QVERIFY(f.dialogs.Questions().isEmpty());
}

void OptionsTest::colourSwatch() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    // The colour dialog answers from this queue in order: the first opening gives the colour, the
    // second is cancelled.
    f.dialogs.colours = {QColor(10, 20, 30), std::nullopt};
    WithOptions(f, [&](FrmOptions& o) {
        QVERIFY(o.OptColor(0)->isChecked());
        QVERIFY(!o.BCouleur()->isEnabled());
        Click(o.OptColor(1));
        QVERIFY(o.BCouleur()->isEnabled());
        Click(o.BCouleur());
        QCOMPARE(o.SwatchColour(), QColor(10, 20, 30));
        Click(o.BCouleur()); // cancelled: the colour stays
        QCOMPARE(o.SwatchColour(), QColor(10, 20, 30));
        Click(o.OptTransp(1));
        Click(o.btnOK());
    });
    // Both openings of the colour dialog are recorded, the cancelled one too.
    QCOMPARE(f.dialogs.Texts(ShownBox::Kind::Colour).size(), 2);
    QCOMPARE(f.store.GetInt(QStringLiteral("Options"), QStringLiteral("EtatColor"), -1), 1);
    // The colour is stored in the ToBgr form, not as a QColor value.
    QCOMPARE(f.store.GetInt(QStringLiteral("Options"), QStringLiteral("Couleur"), -1),
             ToBgr(QColor(10, 20, 30)));
    QCOMPARE(w.palette().color(QPalette::Window), QColor(10, 20, 30));
    // Transparency level 1 gives an opacity of 191/255.
    QCOMPARE(qRound(w.windowOpacity() * 255), 191);
}

void OptionsTest::storedValuesTheProgramNeverWrites_data() {
    QTest::addColumn<QString>("transparence");
    QTest::addColumn<QString>("etatColor");
    QTest::addColumn<int>("transparencyOption");
    QTest::addColumn<int>("colourOption");
    // Out-of-range or negative numbers select the first transparency option; for EtatColor, any
    // number other than 0 selects colour mode.
    QTest::newRow("out of range") << "7"
                                  << "2" << 0 << 1;
    QTest::newRow("negative") << "-1"
                              << "-1" << 0 << 1;
    // Values that are not numbers select the first option of both groups.
    QTest::newRow("not numbers") << "x"
                                 << "y" << 0 << 0;
}

void OptionsTest::storedValuesTheProgramNeverWrites() {
    QFETCH(QString, transparence);
    QFETCH(QString, etatColor);
    QFETCH(int, transparencyOption);
    QFETCH(int, colourOption);
    GameFixture f;
    f.store.SaveSetting(QStringLiteral("Options"), QStringLiteral("Transparence"), transparence);
    f.store.SaveSetting(QStringLiteral("Options"), QStringLiteral("EtatColor"), etatColor);
    f.Start();
    WithOptions(f, [&](FrmOptions& o) {
        QVERIFY(o.OptTransp(transparencyOption)->isChecked());
        QVERIFY(o.OptColor(colourOption)->isChecked());
        Click(o.btnOK());
    });
    // OK stores the option the dialog showed, which replaces the value that was never written by
    // the program.
    QCOMPARE(f.store.GetInt(QStringLiteral("Options"), QStringLiteral("Transparence"), -9),
             transparencyOption);
    QCOMPARE(f.store.GetInt(QStringLiteral("Options"), QStringLiteral("EtatColor"), -9),
             colourOption);
}

// "Indices détaillés" and its second choice "Indices progressifs": read at start-up, shown,
// chosen, stored by OK and applied to the game.
void OptionsTest::hintStyle_data() {
    // The number stored is the HintStyle as an int: 0 off, 1 detailed, 2 progressive.
    QTest::addColumn<QString>("stored"); // "IndicesDetailles" before start-up; "" for none
    QTest::addColumn<int>("atStart");    // the game's HintStyle once started
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("chosen"); // the game's HintStyle after OK, and what is stored
    const QString detailed = QStringLiteral("chkDetailedHints");
    const QString progressive = QStringLiteral("chkProgressiveHints");
    QTest::newRow("off by default") << "" << 0 << QStringList{} << 0;
    QTest::newRow("detailed") << "" << 0 << QStringList{detailed} << 1;
    QTest::newRow("progressive under detailed")
        << "" << 0 << QStringList{detailed, progressive} << 2;
    // The progressive box is disabled while the detailed one is unticked, so clicking it changes
    // nothing.
    QTest::newRow("progressive alone cannot be ticked") << "" << 0 << QStringList{progressive} << 0;
    // Unticking the detailed box with progressive stored brings the style back to 0, not 1.
    QTest::newRow("stored progressive, detailed unticked")
        << "2" << 2 << QStringList{detailed} << 0;
    QTest::newRow("stored detailed kept") << "1" << 1 << QStringList{} << 1;
    // A stored value with no matching style starts the game at 0.
    QTest::newRow("a number never written") << "7" << 0 << QStringList{} << 0;
}

void OptionsTest::hintStyle() {
    QFETCH(QString, stored);
    QFETCH(int, atStart);
    QFETCH(QStringList, clicks);
    QFETCH(int, chosen);
    GameFixture f;
    if (!stored.isEmpty())
        f.store.SaveSetting(QStringLiteral("Options"), QStringLiteral("IndicesDetailles"), stored);
    frmSOLVER& w = f.Start();
    QCOMPARE(static_cast<int>(w.game().Options().hintStyle), atStart);
    WithOptions(f, [&](FrmOptions& o) {
        QCOMPARE(o.chkDetailedHints()->isChecked(), atStart != 0);
        QCOMPARE(o.chkProgressiveHints()->isChecked(), atStart == 2);
        QCOMPARE(o.chkProgressiveHints()->isEnabled(), atStart != 0);
        // The clicks reach the boxes by object name, in the order given.
        for (const QString& name : clicks) Click(o.findChild<QCheckBox*>(name));
        // After any clicks, the progressive box is enabled exactly when the detailed box is
        // ticked.
        QCOMPARE(o.chkProgressiveHints()->isEnabled(), o.chkDetailedHints()->isChecked());
        Click(o.btnOK());
    });
    QCOMPARE(static_cast<int>(w.game().Options().hintStyle), chosen);
    QCOMPARE(f.store.GetInt(QStringLiteral("Options"), QStringLiteral("IndicesDetailles"), -9),
             chosen);
}

QTEST_MAIN(OptionsTest)
#include "tst_options.moc"
