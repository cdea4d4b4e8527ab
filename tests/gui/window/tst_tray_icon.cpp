// The main window and its notification-area icon: sent there and brought back every way the
// player can, the icon's menu and its entries, clicks while that menu is open, starting hidden
// there, desktops without a notification area, a later start asking for the window, and the
// clock waiting while the window is away.
#include <QDesktopServices>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "controls/isButton.h"
#include "GameFixture.h"
#include "settings/SettingsStore.h"
#include "window/frmPop.h"

using namespace sv;
using namespace sv::test;
using Activation = TrayIcon::Activation;

namespace {

// Captions of the icon menu's entries. A test queues them in f.menus.choices, one per menu the
// icon opens. An empty QString is also queued as a pick, and the window stays hidden after it.
const QString kShowAgain = QStringLiteral("Réafficher Sudoku Voltane");
const QString kHelp = QStringLiteral("Aide de Sudoku Voltane");
const QString kSite = QStringLiteral("Site de l'auteur");
const QString kQuit = QStringLiteral("Quitter Sudoku Voltane");

// Reads "Tasknook" from the "Settings" section. The tests expect "0" while the window sits in the
// notification area and "1" once it is shown again. They expect a null string when nothing was
// written, as after a minimise.
QString StoredTasknook(const GameFixture& f) {
    return f.store.GetSetting(QStringLiteral("Settings"), QStringLiteral("Tasknook"));
}

// The clock's text once `seconds` more have gone by.
QString ClockAfter(GameFixture& f, int seconds) {
    // Tick lets the game take in the moved clock before its text is read. For example, 12 seconds
    // right after Start read "00:12".
    f.clock.AdvanceSeconds(seconds);
    f.game().Tick();
    return f.game().ClockText();
}

// Catches the addresses handed to the desktop instead of opening a browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Every URL handed to Open, in the order received.
    QList<QUrl> opened;
public slots:
    // setUrlHandler finds this slot by the name "Open" and a QUrl argument, so both must stay as
    // they are.
    void Open(const QUrl& url) { opened << url; }
};

// The ways sentThereAndBack brings the window back: the show-again entry after a click, the same
// entry after a context request, a double click, or the lock's bringBack callback as a later start
// would call it.
enum class WayBack { MenuAfterClick, MenuAfterRightClick, DoubleClick, LaterStart };

} // namespace

// Lets QTest::addColumn and QFETCH carry WayBack values.
Q_DECLARE_METATYPE(WayBack)

class TasknookWindowTest : public QObject {
    Q_OBJECT
private slots:
    void sentThereAndBack_data();
    void sentThereAndBack();
    void menuEntriesLeaveTheWindowHidden();
    void quitFromTheMenu();
    void clicksWhileTheMenuIsOpenAreIgnored();
    void startsWhereItWasLeft_data();
    void startsWhereItWasLeft();
    void minimisedWhereThereIsNoNotificationArea_data();
    void minimisedWhereThereIsNoNotificationArea();
    void laterStartOnAWindowOnScreen();
    void notificationAreaGoneBringsTheWindowBack();
    void authorSiteWithoutABrowserShowsTheAddress();
};

void TasknookWindowTest::sentThereAndBack_data() {
    QTest::addColumn<WayBack>("way");
    QTest::newRow("menu after a left click") << WayBack::MenuAfterClick;
    QTest::newRow("menu after a right click") << WayBack::MenuAfterRightClick;
    QTest::newRow("double click") << WayBack::DoubleClick;
    QTest::newRow("the game started again") << WayBack::LaterStart;
}

// Runs 12 seconds, sends the window away and lets 300 seconds pass with the text held at 00:12.
// After the row's way back, 3 more seconds give 00:15, so the time away is never counted.
void TasknookWindowTest::sentThereAndBack() {
    QFETCH(WayBack, way);
    GameFixture f;
    frmSOLVER& w = f.Start();
    QCOMPARE(ClockAfter(f, 12), QStringLiteral("00:12"));

    QTest::mouseClick(w.STasknook(), Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QVERIFY(w.InTasknook());
    QVERIFY(f.tray.shown);
    QCOMPARE(f.tray.toolTip, QStringLiteral("Sudoku Voltane"));
    QVERIFY(!f.tray.icon.availableSizes().isEmpty()); // me.ico is missing here: a stand-in
    // "0" is written as soon as the window leaves, so a start now would begin hidden.
    QCOMPARE(StoredTasknook(f), QStringLiteral("0"));
    // Away from the game, its clock waits.
    QCOMPARE(ClockAfter(f, 300), QStringLiteral("00:12"));
    // The clock still reports itself running while its text stays put.
    QVERIFY(f.game().ClockRuns());

    switch (way) {
    case WayBack::MenuAfterClick:
    case WayBack::MenuAfterRightClick:
        // Queued before Activate, so the menu that the activation opens has its answer ready.
        f.menus.choices = {kShowAgain};
        f.tray.Activate(way == WayBack::MenuAfterClick ? Activation::Click
                                                       : Activation::ContextRequest);
        // A left click and a context request both open the same mnuTasknook, exactly once.
        QCOMPARE(f.menus.shown, std::vector<const QMenu*>{w.pop().mnuTasknook});
        break;
    case WayBack::DoubleClick:
        f.tray.Activate(Activation::DoubleClick);
        // A double click brings the window back without any menu.
        QVERIFY(f.menus.shown.empty());
        break;
    case WayBack::LaterStart:
        // Checked first, so a callback the window never registered fails the test instead of being
        // called.
        QVERIFY(f.lock.bringBack);
        f.lock.bringBack();
        break;
    }
    QVERIFY(w.isVisible());
    QVERIFY(!w.isMinimized());
    QVERIFY(!w.InTasknook());
    QVERIFY(!f.tray.shown);
    QCOMPARE(StoredTasknook(f), QStringLiteral("1"));
    // The clock goes on from where it stopped.
    QCOMPARE(ClockAfter(f, 3), QStringLiteral("00:15"));
}

// Three clicks pick help, the author's site and an empty choice in turn. None of them may show the
// window or change the stored "0".
void TasknookWindowTest::menuEntriesLeaveTheWindowHidden() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    QTest::mouseClick(w.STasknook(), Qt::LeftButton);
    UrlCatcher browser;
    // Sends https addresses to browser.Open instead of the desktop. The handler is removed right
    // after the clicks, so later tests find none.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "Open");
    bool hiddenDuringHelp = false;
    // Records, while the help window runs, whether the main window is hidden.
    f.dialogs.onModal = [&](QDialog&) { hiddenDuringHelp = !w.isVisible(); };

    f.menus.choices = {kHelp, kSite, QString()};
    for (int i = 0; i < 3; ++i) f.tray.Activate(Activation::Click);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    QCOMPARE(f.dialogs.Texts(ShownBox::Kind::Modal), QStringList{QStringLiteral("frmHelp")});
    QCOMPARE(f.dialogs.shown.back().title, kHelp);
    QVERIFY(hiddenDuringHelp);
    QCOMPARE(browser.opened,
             QList<QUrl>{QUrl(QStringLiteral("https://sudoku-voltane.example.org/"))});
    // The browser opened it: nothing to say about it.
    QVERIFY(!f.dialogs.Messages().join('\n').contains(QStringLiteral("navigateur")));
    // One menu per click, three in all.
    QCOMPARE(f.menus.shown.size(), size_t(3));
    QVERIFY(w.InTasknook());
    QVERIFY(f.tray.shown);
    QCOMPARE(StoredTasknook(f), QStringLiteral("0"));
}

// Quitting asks first. The first answer, No, leaves the window away and the setting untouched. The
// second, Yes, emits QuitRequested once, shows the window, hides the icon and writes "1".
void TasknookWindowTest::quitFromTheMenu() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    QSignalSpy quit(&w, &frmSOLVER::QuitRequested);
    QTest::mouseClick(w.STasknook(), Qt::LeftButton);

    // Consumed in order by the two quit questions: No, then Yes.
    f.dialogs.yesNoAnswers = {false, true};
    f.menus.choices = {kQuit, kQuit};
    f.tray.Activate(Activation::ContextRequest);
    QCOMPARE(quit.count(), 0); // No: still away, nothing stored
    QVERIFY(w.InTasknook());
    QCOMPARE(StoredTasknook(f), QStringLiteral("0"));

    f.tray.Activate(Activation::Click);
    // Both attempts asked the same question.
    QCOMPARE(f.dialogs.Questions(),
             QStringList(2, QStringLiteral("Voulez-vous vraiment quitter Sudoku Voltane ?")));
    QCOMPARE(quit.count(), 1);
    QVERIFY(w.isVisible());
    QVERIFY(!f.tray.shown);
    // The next start shows the window.
    QCOMPARE(StoredTasknook(f), QStringLiteral("1"));
}

// A click and a double click delivered from whileOpen, while the menu is up, must open no second
// menu and must not bring the window back.
void TasknookWindowTest::clicksWhileTheMenuIsOpenAreIgnored() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    QTest::mouseClick(w.STasknook(), Qt::LeftButton);
    f.menus.whileOpen = [&](QMenu&) {
        f.tray.Activate(Activation::Click);
        f.tray.Activate(Activation::DoubleClick);
    };
    f.tray.Activate(Activation::Click);
    QCOMPARE(f.menus.shown.size(), size_t(1));
    QVERIFY(w.InTasknook());
}

// Columns: the value stored before start ("" means none written), whether the desktop has an area,
// whether the window starts hidden, and the value after start. In the last row, "0" without an
// area starts shown and rewrites "1".
void TasknookWindowTest::startsWhereItWasLeft_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("areaAvailable");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QString>("storedAfter");
    QTest::newRow("left in the notification area") << "0" << true << true << "0";
    QTest::newRow("left shown") << "1" << true << false << "1";
    QTest::newRow("first start") << "" << true << false << "";
    QTest::newRow("left there, but this desktop has none") << "0" << false << false << "1";
}

void TasknookWindowTest::startsWhereItWasLeft() {
    QFETCH(QString, stored);
    QFETCH(bool, areaAvailable);
    QFETCH(bool, hidden);
    QFETCH(QString, storedAfter);
    GameFixture f;
    f.tray.available = areaAvailable;
    // An empty row writes nothing, as on a first start, and the value is still "" afterwards.
    if (!stored.isEmpty())
        f.store.SaveSetting(QStringLiteral("Settings"), QStringLiteral("Tasknook"), stored);
    frmSOLVER& w = f.Start();
    QCOMPARE(w.InTasknook(), hidden);
    QCOMPARE(w.isVisible(), !hidden);
    QCOMPARE(f.tray.shown, hidden);
    QCOMPARE(f.tray.toolTip, QStringLiteral("Sudoku Voltane"));
    QCOMPARE(StoredTasknook(f), storedAfter);
    // A puzzle is dealt even when the window starts hidden.
    QVERIFY(f.game().board().HasData());
    // A game dealt while away starts counting when the player comes back.
    QCOMPARE(ClockAfter(f, 40), hidden ? QStringLiteral("00:00") : QStringLiteral("00:40"));
    if (hidden) {
        f.tray.Activate(Activation::DoubleClick);
        QVERIFY(w.isVisible());
        QCOMPARE(ClockAfter(f, 2), QStringLiteral("00:02"));
    }
}

// Without an area, the notification button falls back to minimising, just as the minimise button
// does where an area exists.
void TasknookWindowTest::minimisedWhereThereIsNoNotificationArea_data() {
    QTest::addColumn<bool>("areaAvailable");
    QTest::addColumn<bool>("notificationButton");
    QTest::newRow("no notification area: its button") << false << true;
    QTest::newRow("the minimise button") << true << false;
}

void TasknookWindowTest::minimisedWhereThereIsNoNotificationArea() {
    QFETCH(bool, areaAvailable);
    QFETCH(bool, notificationButton);
    GameFixture f;
    f.tray.available = areaAvailable;
    frmSOLVER& w = f.Start();
    QCOMPARE(ClockAfter(f, 5), QStringLiteral("00:05"));
    QTest::mouseClick(notificationButton ? w.STasknook() : w.Minimiser(), Qt::LeftButton);
    QVERIFY(w.isMinimized());
    QVERIFY(!f.tray.shown);
    // Minimising writes nothing, unlike going to the notification area, which writes "0".
    QVERIFY(StoredTasknook(f).isNull());
    // 60 seconds minimised leave the clock at 00:05.
    QCOMPARE(ClockAfter(f, 60), QStringLiteral("00:05"));

    // The player restores it from the taskbar, or starts the game again.
    w.showNormal();
    QCOMPARE(ClockAfter(f, 1), QStringLiteral("00:06"));
    w.showMinimized();
    // bringBack also un-minimises the window, and the clock goes on to 00:07.
    QVERIFY(f.lock.bringBack);
    f.lock.bringBack();
    QVERIFY(!w.isMinimized());
    QCOMPARE(ClockAfter(f, 1), QStringLiteral("00:07"));
}

// bringBack on a window already on screen keeps it shown, writes nothing and leaves the clock
// running: 9 seconds read 00:09.
void TasknookWindowTest::laterStartOnAWindowOnScreen() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    const QString before = StoredTasknook(f);
    f.lock.bringBack();
    QVERIFY(w.isVisible());
    QVERIFY(!f.tray.shown);
    QCOMPARE(StoredTasknook(f), before); // nothing to come back from, nothing stored
    QCOMPARE(ClockAfter(f, 9), QStringLiteral("00:09"));
}

void TasknookWindowTest::notificationAreaGoneBringsTheWindowBack() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    QCOMPARE(ClockAfter(f, 4), QStringLiteral("00:04"));
    QTest::mouseClick(w.STasknook(), Qt::LeftButton);
    QVERIFY(w.InTasknook());
    QCOMPARE(ClockAfter(f, 30), QStringLiteral("00:04"));

    // AreaGoes calls onAreaGone only when the icon was shown, as here. The window then comes back
    // on its own, and the clock resumes from 00:04, giving 00:06 after 2 seconds.
    f.tray.AreaGoes();
    QVERIFY(w.isVisible());
    QVERIFY(!w.isMinimized());
    QVERIFY(!f.tray.shown);
    QCOMPARE(StoredTasknook(f), QStringLiteral("1")); // the next start shows the window
    QCOMPARE(ClockAfter(f, 2), QStringLiteral("00:06"));
    // Without an area, the notification button now minimises.
    QTest::mouseClick(w.STasknook(), Qt::LeftButton);
    QVERIFY(w.isMinimized());
    QVERIFY(!f.tray.shown);
}

void TasknookWindowTest::authorSiteWithoutABrowserShowsTheAddress() {
    // No address handler and the offscreen desktop: nothing can open a web page.
    GameFixture f;
    frmSOLVER& w = f.Start();
    const QString box = QStringLiteral("Aucun navigateur ne peut ouvrir cette adresse :\r\n"
                                       "https://sudoku-voltane.example.org/");
    // With nothing able to open the page, the window's own link button shows the address in a
    // message box.
    QTest::mouseClick(w.BtnUrl(), Qt::LeftButton);
    QCOMPARE(f.dialogs.Messages(), QStringList{box});
    QCOMPARE(f.dialogs.shown.back().title, QStringLiteral("Sudoku Voltane"));

    // The same from the icon's menu, the window staying hidden.
    QTest::mouseClick(w.STasknook(), Qt::LeftButton);
    f.menus.choices = {kSite};
    f.tray.Activate(Activation::Click);
    // The menu's site entry shows the same box again, so Messages now holds it twice.
    QCOMPARE(f.dialogs.Messages(), QStringList(2, box));
    QVERIFY(w.InTasknook());
}

// Builds the application and runs each private slot in turn. The moc include below is needed
// because both Q_OBJECT classes are declared in this file.
QTEST_MAIN(TasknookWindowTest)
#include "tst_tray_icon.moc"
