// The settings store: its file, numbers that fall back to their default, text that survives a
// restart.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "language/UiText.h"
#include "settings/SettingsStore.h"

using namespace sv;

class SettingsTest : public QObject {
    Q_OBJECT
    QTemporaryDir tmp_;
    QString Ini() const { return tmp_.filePath("store.ini"); }
    void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void initTestCase() {
        SetDefaultUiTexts();
        qputenv("XDG_CONFIG_HOME", tmp_.filePath("config").toUtf8());
    }
    void init() { QFile::remove(Ini()); }

    void realStoreIsNamedAfterTheProgram() {
        QCOMPARE(SettingsStore().FileName(),
                 tmp_.filePath("config/Sudoku Voltane/Sudoku Voltane.ini"));
    }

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

    void absentKeysGiveTheirDefaults() {
        SettingsStore store(Ini());
        QCOMPARE(store.GetInt(setting::Visible, kDefaultVisible), 1);
        QCOMPARE(store.GetSetting(setting::NomJoueur, "Nouveau"), QString("Nouveau"));
        QCOMPARE(store.GetSetting("NoSuchSection", "Key"), QString());
    }

    void valuesSurviveARestartAsText() {
        {
            SettingsStore store(Ini());
            store.SaveSetting(setting::NomJoueur, QString("Zoé, Nord"));
            store.SaveCheck(setting::AideResol, true);
            store.SaveCheck(setting::AideButton, false);
            store.SaveSetting(setting::Level, 6);
        }
        SettingsStore again(Ini());
        QCOMPARE(again.GetSetting(setting::NomJoueur), QString("Zoé, Nord"));
        QCOMPARE(again.GetSetting(setting::AideResol), QString("-1"));
        QCOMPARE(again.GetSetting(setting::AideButton), QString("0"));
        QVERIFY(again.GetBool(setting::AideResol, false));
        QCOMPARE(again.GetInt(setting::Level, 0), 6);
    }

    void handEditedListReadsAsText() {
        // An unquoted comma would otherwise come back as a list and read as empty.
        WriteFile(Ini(), "[Settings]\nNomJoueur=Nord, Sud\n");
        QCOMPARE(SettingsStore(Ini()).GetSetting(setting::NomJoueur), QString("Nord, Sud"));
    }
};

QTEST_MAIN(SettingsTest)
#include "tst_settings.moc"
