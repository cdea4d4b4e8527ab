// The notification-area icon: the player's clicks turned into the six events, the double click
// that brings the window back, clicks dropped while an earlier one is still handled, the tool
// tip's length, the icon's picture; and Qt's icon telling a click from a double click.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "support/FakeTrayIcon.h"
#include "tray/QtTrayIcon.h"
#include "tray/WindowTray.h"

using namespace sv;
using namespace sv::test;
using Activation = TrayIcon::Activation;

Q_DECLARE_METATYPE(sv::TrayIcon::Activation)

namespace {

// A window, its icon over a notification area moved by hand, and the icon's events by name in
// the order raised.
struct Rig {
    FakeTrayIcon platform;
    QWidget window;
    CTasknook tasknook{platform};
    QObject context;
    QStringList events;

    Rig() {
        window.resize(200, 100);
        tasknook.SetSourceWindow(&window);
        Record(&CTasknook::LButtonDblClk, "LButtonDblClk");
        Record(&CTasknook::LButtonDown, "LButtonDown");
        Record(&CTasknook::LButtonUp, "LButtonUp");
        Record(&CTasknook::RButtonDblClk, "RButtonDblClk");
        Record(&CTasknook::RButtonDown, "RButtonDown");
        Record(&CTasknook::RButtonUp, "RButtonUp");
    }
    void Record(void (CTasknook::*signal)(), const char* name) {
        QObject::connect(&tasknook, signal, &context, [this, name] { events << name; });
    }
};

} // namespace

class TasknookTest : public QObject {
    Q_OBJECT
private slots:
    void clicksBecomeEvents_data();
    void clicksBecomeEvents();
    void clicksWhileOneIsHandledAreDropped();
    void sendingTheWindowThereAndBack();
    void toolTipKeepsWhatTheAreaHolds_data();
    void toolTipKeepsWhatTheAreaHolds();
    void iconFromFileOrStandIn();
    void qtIconTellsClickFromDoubleClick();
    void qtIconTellsRightDoubleClick();
};

void TasknookTest::clicksBecomeEvents_data() {
    QTest::addColumn<Activation>("activation");
    QTest::addColumn<bool>("defaultDblClk");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("windowBack");
    QTest::newRow("left click") << Activation::Click << true
                                << QStringList{"LButtonDown", "LButtonUp"} << false;
    QTest::newRow("right click") << Activation::ContextRequest << true
                                 << QStringList{"RButtonDown", "RButtonUp"} << false;
    QTest::newRow("right double click, its second press")
        << Activation::ContextDoubleClick << true << QStringList{"RButtonDblClk", "RButtonUp"}
        << false;
    QTest::newRow("double click") << Activation::DoubleClick << true << QStringList{"LButtonDblClk"}
                                  << true;
    QTest::newRow("double click, window left to the owner")
        << Activation::DoubleClick << false << QStringList{"LButtonDblClk"} << false;
}

void TasknookTest::clicksBecomeEvents() {
    QFETCH(Activation, activation);
    QFETCH(bool, defaultDblClk);
    QFETCH(QStringList, events);
    QFETCH(bool, windowBack);
    Rig r;
    QVERIFY(r.tasknook.DefaultDblClk());
    r.tasknook.SetDefaultDblClk(defaultDblClk);
    r.window.showMinimized();
    r.tasknook.MinToTasknook();
    bool windowShownWhenRaised = false;
    connect(&r.tasknook, &CTasknook::LButtonDblClk, &r.context,
            [&] { windowShownWhenRaised = r.window.isVisible(); });

    r.platform.Activate(activation);
    QCOMPARE(r.events, events);
    QCOMPARE(r.window.isVisible(), windowBack);
    QCOMPARE(r.platform.shown, !windowBack);
    if (windowBack) {
        QVERIFY(!r.window.isMinimized());
        QVERIFY(windowShownWhenRaised); // the window is back before the owner hears of it
    }
}

void TasknookTest::clicksWhileOneIsHandledAreDropped() {
    Rig r;
    r.tasknook.MinToTasknook();
    // The owner's handler opens a menu; clicks on the icon meanwhile reach nobody.
    int handled = 0;
    connect(&r.tasknook, &CTasknook::LButtonUp, &r.context, [&] {
        ++handled;
        r.platform.Activate(Activation::Click);
        r.platform.Activate(Activation::ContextRequest);
        r.platform.Activate(Activation::DoubleClick);
    });
    r.platform.Activate(Activation::Click);
    QCOMPARE(handled, 1);
    QCOMPARE(r.events, (QStringList{"LButtonDown", "LButtonUp"}));
    QVERIFY(!r.window.isVisible());
    QVERIFY(r.platform.shown);

    // Once the handler has returned, clicks count again.
    r.platform.Activate(Activation::Click);
    QCOMPARE(handled, 2);
}

void TasknookTest::sendingTheWindowThereAndBack() {
    Rig r;
    r.window.show();
    QVERIFY(!r.tasknook.IconShown());
    r.tasknook.MinToTasknook();
    QVERIFY(r.tasknook.IconShown());
    QVERIFY(!r.window.isVisible());
    r.tasknook.RemoveFromTasknook();
    QVERIFY(!r.tasknook.IconShown());
    QVERIFY(!r.window.isVisible()); // bringing the window back is the owner's part
    r.tasknook.IconInTasknook();
    QVERIFY(r.platform.shown);

    // Without a window to stand for, the icon still comes and goes.
    CTasknook alone(r.platform);
    alone.MinToTasknook();
    QVERIFY(r.platform.shown);
    r.platform.Activate(Activation::DoubleClick);
    QVERIFY(!r.platform.shown);
}

void TasknookTest::toolTipKeepsWhatTheAreaHolds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const QString a63(63, QLatin1Char('a'));
    QTest::newRow("short") << "Sudoku Voltane"
                           << "Sudoku Voltane";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("63 characters: all of it") << a63 << a63;
    QTest::newRow("64 characters: the last is cut") << a63 + "b" << a63;
    QTest::newRow("far longer") << QString(300, QLatin1Char('z')) << QString(63, QLatin1Char('z'));
    // A character in two UTF-16 units across the limit goes whole.
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E");
    QTest::newRow("two-unit character across the limit")
        << QString(62, QLatin1Char('a')) + clef << QString(62, QLatin1Char('a'));
}

void TasknookTest::toolTipKeepsWhatTheAreaHolds() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    Rig r;
    r.tasknook.SetToolTip(text);
    QCOMPARE(r.tasknook.ToolTip(), text);
    QCOMPARE(r.platform.toolTip, shown);
}

void TasknookTest::iconFromFileOrStandIn() {
    Rig r;
    r.tasknook.ChangeIcon(QStringLiteral(SV_SOURCE_DIR "/data/me.ico"));
    QVERIFY(!r.platform.icon.availableSizes().isEmpty());
    const qint64 shipped = r.platform.icon.cacheKey();
    // A missing icon file still leaves a picture to click on.
    r.tasknook.ChangeIcon(QStringLiteral(SV_SOURCE_DIR "/data/no-such.ico"));
    QVERIFY(!r.platform.icon.availableSizes().isEmpty());
    QVERIFY(r.platform.icon.cacheKey() != shipped);
}

void TasknookTest::qtIconTellsClickFromDoubleClick() {
    QApplication::setDoubleClickInterval(50);
    QtTrayIcon icon;
    QList<Activation> reported;
    icon.onActivated = [&](Activation a) { reported << a; };

    icon.Activated(QSystemTrayIcon::Context);
    QCOMPARE(reported, QList<Activation>{Activation::ContextRequest});
    reported.clear();

    // A click is reported once the double-click interval has gone by without a second one.
    icon.Activated(QSystemTrayIcon::Trigger);
    QVERIFY(reported.isEmpty());
    QTRY_COMPARE(reported, QList<Activation>{Activation::Click});
    reported.clear();

    // The first press of a double click is not a click of its own; a middle click is nothing.
    icon.Activated(QSystemTrayIcon::Trigger);
    icon.Activated(QSystemTrayIcon::DoubleClick);
    icon.Activated(QSystemTrayIcon::MiddleClick);
    QCOMPARE(reported, QList<Activation>{Activation::DoubleClick});
    // A click held back when the icon goes away is dropped.
    icon.Activated(QSystemTrayIcon::Trigger);
    icon.SetShown(false);
    QTest::qWait(200);
    QCOMPARE(reported, QList<Activation>{Activation::DoubleClick});
}

void TasknookTest::qtIconTellsRightDoubleClick() {
    QtTrayIcon icon;
    QList<Activation> reported;
    icon.onActivated = [&](Activation a) { reported << a; };

    // Two right clicks well within the interval are a double click; a third begins anew.
    QApplication::setDoubleClickInterval(60000);
    icon.Activated(QSystemTrayIcon::Context);
    icon.Activated(QSystemTrayIcon::Context);
    icon.Activated(QSystemTrayIcon::Context);
    QCOMPARE(reported,
             (QList<Activation>{Activation::ContextRequest, Activation::ContextDoubleClick,
                                Activation::ContextRequest}));
    reported.clear();

    // Right clicks further apart than the interval are single clicks.
    QApplication::setDoubleClickInterval(1);
    QTest::qWait(20);
    icon.Activated(QSystemTrayIcon::Context);
    QTest::qWait(20);
    icon.Activated(QSystemTrayIcon::Context);
    QCOMPARE(reported, (QList<Activation>{Activation::ContextRequest, Activation::ContextRequest}));
}

QTEST_MAIN(TasknookTest)
#include "tst_tray.moc"
