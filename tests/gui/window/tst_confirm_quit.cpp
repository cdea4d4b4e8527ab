// The quit question: Yes stores the main window's place in twips, No changes nothing.
#include <QTemporaryDir>
#include <QTest>

#include "language/UiText.h"
#include "settings/SettingsStore.h"
#include "support/ScriptedDialogs.h"
#include "window/ConfirmQuit.h"

using namespace sv;
using sv::test::ScriptedDialogs;

class ConfirmQuitTest : public QObject {
    Q_OBJECT
    QTemporaryDir tmp_;
    QString Ini() const { return tmp_.filePath("store.ini"); }

private slots:
    void initTestCase() { SetDefaultUiTexts(); }
    // Deleting the ini before each row gives every row an empty store, so the "no" row cannot read
    // the place the "yes" row stored.
    void init() { QFile::remove(Ini()); }

    void confirmQuit_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes stores the place in twips") << true;
        QTest::newRow("no changes nothing") << false;
    }
    void confirmQuit() {
        QFETCH(bool, yes);
        SettingsStore store(Ini());
        ScriptedDialogs dialogs;
        // The single scripted answer replies to the only question ConfirmQuit asks.
        dialogs.yesNoAnswers = {yes};
        QWidget window;
        // At 15 twips per pixel, x 100 becomes 1500 and y 40 becomes 600, the values checked
        // below.
        window.move(100, 40);
        QCOMPARE(ConfirmQuit(&window, dialogs, store), yes);
        QCOMPARE(dialogs.Questions(), QStringList{"Voulez vous vraiment quitter Sudoku Voltane ?"});
        QCOMPARE(dialogs.shown.front().title, QString("Sudoku Voltane"));
        // An empty string means the "no" answer left Left and Top unwritten.
        QCOMPARE(store.GetSetting(setting::Left), yes ? QString("1500") : QString());
        QCOMPARE(store.GetSetting(setting::Top), yes ? QString("600") : QString());
    }
};

QTEST_MAIN(ConfirmQuitTest)
#include "tst_confirm_quit.moc"
