// The settings store: its file, numbers that fall back to their default, text that survives a
// restart.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

#include "language/UiText.h"
#include "settings/SettingsStore.h"
#include "support/TempDir.h"

using namespace sv;

// Each test works on store.ini inside tmp_, a directory that is deleted along with the test
// object, so nothing is left behind between runs.
class SettingsTest : public QObject {
    Q_OBJECT
    QTemporaryDir tmp_;
    QString Ini() const { return tmp_.filePath("store.ini"); }
    // Writes the bytes straight to disk without the store, so a test can start from a file as a
    // person might have edited it; the path goes through the local file-name encoding.
    static void WriteFile(const QString& path, const QByteArray& bytes) {
        test::WriteFile(QFile::encodeName(path).toStdString(), bytes.toStdString());
    }

private slots:
    void initTestCase() {
        SetDefaultUiTexts();
        // Points the per-user configuration directory into tmp_ before any default-constructed
        // store exists, so realStoreIsNamedAfterTheProgram finds the store under tmp_/config
        // instead of the user's own configuration.
        qputenv("XDG_CONFIG_HOME", tmp_.filePath("config").toUtf8());
    }
    // init runs before every test function and before every data row, so each row starts with no
    // file and reads only what it saved itself.
    void init() { QFile::remove(Ini()); }

    // A store built without a path takes its file name from the XDG_CONFIG_HOME set in
    // initTestCase, with both the folder and the file named after the program.
    void realStoreIsNamedAfterTheProgram() {
        QCOMPARE(SettingsStore().FileName(),
                 tmp_.filePath("config/Sudoku Voltane/Sudoku Voltane.ini"));
    }

    // Only text that is a whole integer, with blanks allowed around it, reads back as that number;
    // "3" gives 3 and " 2 " gives 2, while "x", "1.5", "" and "3abc" all give the default 7 passed
    // to GetInt.
    void numbersReadBackOrFallToTheDefault_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("number") << "3" << 3;
        QTest::newRow("ticked check box") << "-1" << -1;
        QTest::newRow("blanks around") << " 2 " << 2;
        QTest::newRow("letters") << "x" << 7;
        QTest::newRow("not whole") << "1.5" << 7;
        QTest::newRow("empty") << "" << 7;
        QTest::newRow("number then text") << "3abc" << 7;
    }
    void numbersReadBackOrFallToTheDefault() {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        SettingsStore store(Ini());
        store.SaveSetting("Options", "Griller", stored);
        QCOMPARE(store.GetInt("Options", "Griller", 7), expected);
    }

    // With no file on disk, each typed setting returns its own default; Left has none, so it comes
    // back as an empty optional, and an unknown section and key give a null string.
    void absentKeysGiveTheirDefaults() {
        SettingsStore store(Ini());
        QVERIFY(store.Get(setting::Visible));
        QCOMPARE(store.Get(setting::Couleur), 16777215);
        QCOMPARE(store.Get(setting::Tasknook), 1);
        QVERIFY(!store.Get(setting::AideResol));
        QCOMPARE(store.Get(setting::NomJoueur), QString());
        QVERIFY(!store.Get(setting::Left).has_value());
        QCOMPARE(store.GetSetting("NoSuchSection", "Key"), QString());
    }

    // Any integer other than 0 counts as ticked, so "1" written by hand is ticked like "-1". Text
    // that is not a number falls back to Visible's default, which absentKeysGiveTheirDefaults
    // shows is ticked.
    void checkBoxesReadAnyNumberButZeroAsTicked_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("as written, ticked") << "-1" << true;
        QTest::newRow("as written, clear") << "0" << false;
        QTest::newRow("hand-edited 1") << "1" << true;
        QTest::newRow("not a number: the fallback") << "yes" << true;
    }
    void checkBoxesReadAnyNumberButZeroAsTicked() {
        QFETCH(QString, stored);
        QFETCH(bool, ticked);
        SettingsStore store(Ini());
        store.SaveSetting(setting::Visible, stored);
        QCOMPARE(store.Get(setting::Visible), ticked);
    }

    void valuesSurviveARestartAsText() {
        {
            // The first store lives only inside this block, so it is destroyed before the second
            // store opens the same file and has to read the values from disk.
            SettingsStore store(Ini());
            store.SaveSetting(setting::NomJoueur, QString("Zoé, Nord"));
            store.Save(setting::AideResol, true);
            store.Save(setting::AideButton, false);
            store.Save(setting::Level, 6);
        }
        SettingsStore again(Ini());
        QCOMPARE(again.GetSetting(setting::NomJoueur), QString("Zoé, Nord"));
        // A boolean is written as "-1" when true and "0" when false, and Get reads that text back
        // as the boolean.
        QCOMPARE(again.GetSetting(setting::AideResol), QString("-1"));
        QCOMPARE(again.GetSetting(setting::AideButton), QString("0"));
        QVERIFY(again.Get(setting::AideResol));
        QCOMPARE(again.Get(setting::Level), 6);
    }

    void theSameValueLeavesTheFileAlone() {
        SettingsStore store(Ini());
        store.Save(setting::Level, 3);
        // stat fills a zero-initialised struct, so if the file is missing the inode read is 0
        // rather than garbage.
        const auto inode = [this] {
            struct stat info {};
            ::stat(QFile::encodeName(Ini()).constData(), &info);
            return info.st_ino;
        };
        // Each write replaces the file with a new one; a value saved again is no write.
        const auto first = inode();
        store.Save(setting::Level, 3);
        QCOMPARE(inode(), first);
        store.Save(setting::Level, 4);
        QVERIFY(inode() != first);
        // A new store reopens the file to confirm that the changed value 4 really reached disk.
        QCOMPARE(SettingsStore(Ini()).Get(setting::Level), 4);
    }

    void handEditedListReadsAsText() {
        // An unquoted comma would otherwise come back as a list and read as empty.
        WriteFile(Ini(), "[Settings]\nNomJoueur=Nord, Sud\n");
        // The file is written by hand with no quotes around the value, so the comma reaches the
        // store's reader exactly as typed.
        QCOMPARE(SettingsStore(Ini()).GetSetting(setting::NomJoueur), QString("Nord, Sud"));
    }
};

QTEST_MAIN(SettingsTest)
#include "tst_settings.moc"
