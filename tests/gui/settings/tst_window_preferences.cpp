// The player's stored look applied to a window: transparency and stay-on-top, read from the
// settings store at the moment they are applied.
#include <QTemporaryDir>
#include <QTest>

#include "settings/SettingsStore.h"
#include "settings/WindowPreferences.h"

using namespace sv;

// Every data row gets its own .ini file named after the row's tag, so the rows share no stored
// values and no init is needed to clear them.
class WindowPreferencesTest : public QObject {
    Q_OBJECT
    QTemporaryDir tmp_;

private slots:
    // Absent, "0", an out-of-range "9" and a non-number "x" all leave the window fully opaque
    // (255); only levels 1 to 3 make it more transparent, down to 64 at level 3.
    void alphaOfEachLevel_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("alpha");
        QTest::newRow("absent") << QString() << 255;
        QTest::newRow("none") << "0" << 255;
        QTest::newRow("25 %") << "1" << 191;
        QTest::newRow("50 %") << "2" << 127;
        QTest::newRow("75 %") << "3" << 64;
        QTest::newRow("out of range") << "9" << 255;
        QTest::newRow("not a number") << "x" << 255;
    }
    void alphaOfEachLevel() {
        QFETCH(QString, stored);
        QFETCH(int, alpha);
        SettingsStore store(tmp_.filePath(QTest::currentDataTag()) + ".ini");
        // A null string stands for leaving the key absent, which is different from saving an empty
        // string.
        if (!stored.isNull()) store.SaveSetting(setting::Transparence, stored);
        QWidget window;
        ApplyTransparency(&window, store);
        // windowOpacity is a fraction between 0 and 1, so it is scaled back to 0–255 and rounded
        // to compare with the table.
        QCOMPARE(qRound(window.windowOpacity() * 255), alpha);
    }

    void stayOnTopFollowsTheStore_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("onTop");
        QTest::newRow("absent: on top") << QString() << true;
        QTest::newRow("ticked") << "-1" << true;
        QTest::newRow("clear") << "0" << false;
    }
    void stayOnTopFollowsTheStore() {
        QFETCH(QString, stored);
        QFETCH(bool, onTop);
        SettingsStore store(tmp_.filePath(QTest::currentDataTag()) + ".ini");
        if (!stored.isNull()) store.SaveSetting(setting::Visible, stored);
        QWidget window;
        // The flag starts as the opposite of the expected result, so the test passes only if
        // RendreVisible actually set or cleared it.
        window.setWindowFlag(Qt::WindowStaysOnTopHint, !onTop);
        // The window is shown before the call so that the last check can confirm it is still
        // visible after its flags change.
        window.show();
        RendreVisible(&window, store);
        QCOMPARE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
        QVERIFY(window.isVisible()); // changing the flag must not hide a shown window
    }
};

QTEST_MAIN(WindowPreferencesTest)
#include "tst_window_preferences.moc"
