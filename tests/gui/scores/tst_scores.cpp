// The score files (appended lines, the order they are listed in, files that are not ours, the
// fallback folder) and the scores window.
#include <limits>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

#include "language/UiText.h"
#include "scores/FrmScore.h"
#include "scores/Scores.h"
#include "settings/SettingsStore.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

using namespace sv;
using sv::test::ScriptedDialogs;

// init runs before each test slot and removes the settings file and the score folder, so every
// slot starts with no scores.
class ScoresTest : public QObject {
    Q_OBJECT
    QTemporaryDir tmp_;
    QString Ini() const { return tmp_.filePath("store.ini"); }
    QString Folder() const { return tmp_.filePath("score"); }
    // Goes through the shared test helper with the path in the file system's encoding, so the
    // bytes land in the same file Qt reads.
    static void WriteFile(const QString& path, const QByteArray& bytes) {
        test::WriteFile(QFile::encodeName(path).toStdString(), bytes.toStdString());
    }

private slots:
    void initTestCase() {
        SetDefaultUiTexts();
        // Points the XDG configuration folder into the temporary folder, so nothing a test saves
        // reaches the user's own configuration.
        qputenv("XDG_CONFIG_HOME", tmp_.filePath("config").toUtf8());
    }
    void init() {
        QFile::remove(Ini());
        QDir(Folder()).removeRecursively();
    }

    // The name is trimmed on both sides, an empty name still gets its '#', and each line ends with
    // CR LF.
    void scoreLinesAreAppendedTrimmed() {
        QVERIFY(SaveScore(Folder(), 2, "02:07", "  Nord "));
        QVERIFY(SaveScore(Folder(), 2, "65:30", ""));
        QFile f(Folder() + "/score_2.txt");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("02:07#Nord\r\n65:30#\r\n"));
    }

    // Rows for LireScore. Times sort by their value, not as text, and equal times sort by name
    // without regard to case. Blank lines are dropped, and lines with no readable time go last. An
    // 8-bit byte such as 0xE9 reads as é, and a missing file gives an empty string.
    void scoresAreListedFastestFirst_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two lines") << QByteArray("05:10#Sud\r\n03:41#Nord\r\n")
                                   << "1)  03:41       Nord\r\n2)  05:10       Sud\r\n";
        // From 100 minutes on, shorter times take a leading space so the names stay in line.
        QTest::newRow("minutes past 59 by value, names in one column")
            << QByteArray("100:00#C\r\n65:30#B\r\n59:59#A\r\n1000:01#D\r\n")
            << "1)    59:59       A\r\n2)    65:30       B\r\n3)   100:00       C\r\n"
               "4)  1000:01       D\r\n";
        QTest::newRow("equal times by name, any case")
            << QByteArray("03:00#bob\r\n03:00#Carl\r\n03:00#alice\r\n")
            << "1)  03:00       alice\r\n2)  03:00       bob\r\n3)  03:00       Carl\r\n";
        QTest::newRow("every # becomes seven spaces")
            << QByteArray("01:02#A#B\r\n") << "1)  01:02       A       B\r\n";
        QTest::newRow("a blank line hides nothing")
            << QByteArray("04:00#D\r\n\r\n   \r\n01:00#E\r\n")
            << "1)  01:00       E\r\n2)  04:00       D\r\n";
        QTest::newRow("lines without a time go last")
            << QByteArray("junk\r\n09:00#F\r\n") << "1)  09:00       F\r\n2)  junk\r\n";
        QTest::newRow("8-bit file")
            << QByteArray("03:41#Zo\xe9\r\n") << QString::fromUtf8("1)  03:41       Zoé\r\n");
        QTest::newRow("no file") << QByteArray() << QString();
        // 1:75 counts as 60 + 75 = 135 seconds, so it comes after 2:00 (120). Both eight-digit
        // times pass 2147483647 seconds, and the 23-digit one is larger than 64 bits can hold, yet
        // it still sorts last.
        QTest::newRow("absurd times keep their order")
            << QByteArray("99999999999999999999999:00#E\r\n35791395:00#D\r\n35791394:59#C\r\n"
                          "1:75#B\r\n2:00#A\r\n")
            // Shorter times are padded on the left to the longest (26 characters).
            << "1)  " + QString(22, ' ') + "2:00       A\r\n2)  " + QString(22, ' ') +
                   "1:75       B\r\n3)  " + QString(15, ' ') + "35791394:59       C\r\n4)  " +
                   QString(15, ' ') +
                   "35791395:00       D\r\n5)  99999999999999999999999:00       E\r\n";
        QTest::newRow("8-bit last line without a line end")
            << QByteArray("05:00#Nord\r\n03:41#Zo\xe9")
            << QString::fromUtf8("1)  03:41       Zoé\r\n2)  05:00       Nord\r\n");
        QTest::newRow("a lone CR ends a line") << QByteArray("05:10#Sud\r03:41#Nord\r")
                                               << "1)  03:41       Nord\r\n2)  05:10       Sud\r\n";
    }
    // The file is written only when the row has bytes, so the "no file" row reads a folder without
    // score_0.txt.
    void scoresAreListedFastestFirst() {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        QDir().mkpath(Folder());
        if (!file.isEmpty()) WriteFile(Folder() + "/score_0.txt", file);
        QCOMPARE(LireScore(Folder(), 0), expected);
    }

    // A last line without CR LF gets one before the new line is added, so 05:10#Sud and 03:41#Nord
    // stay on separate lines.
    void aLastLineWithoutItsEndIsNotJoined() {
        QDir().mkpath(Folder());
        WriteFile(Folder() + "/score_3.txt", "05:10#Sud");
        QVERIFY(SaveScore(Folder(), 3, "03:41", "Nord"));
        QFile f(Folder() + "/score_3.txt");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("05:10#Sud\r\n03:41#Nord\r\n"));
    }

    // A FIFO named like the score file: reading returns an empty list, saving fails, and the path
    // is still not a regular file afterwards.
    void aPipeByTheFilesNameIsLeftAlone() {
        QDir().mkpath(Folder());
        const QByteArray pipe = QFile::encodeName(Folder() + "/score_5.txt");
        QCOMPARE(::mkfifo(pipe.constData(), 0644), 0);
        QCOMPARE(LireScore(Folder(), 5), QString());
        QVERIFY(!SaveScore(Folder(), 5, "01:00", "Nord"));
        QVERIFY(QFileInfo(Folder() + "/score_5.txt").isFile() == false);
    }

    void scoreLineSecondsCountIn64Bits() {
        // 35791395 minutes is 2147483700 seconds, past the 32-bit maximum of 2147483647. Minutes
        // too large for 64 bits give the qint64 maximum, and a line with no time gives -1.
        QCOMPARE(ScoreLineSeconds("35791395:00#D"), Q_INT64_C(2147483700));
        QCOMPARE(ScoreLineSeconds("99999999999999999999999:00#E"),
                 std::numeric_limits<qint64>::max());
        QCOMPARE(ScoreLineSeconds("junk"), Q_INT64_C(-1));
    }

    // Ranks pad to one width. With 10 scores, "9)" takes two spaces and "10)" one, both 4
    // characters. From 100 scores on, every rank pads to the 5 characters of "100) ".
    void ranksKeepTheTimesInOneColumn() {
        for (int i = 10; i >= 1; --i)
            SaveScore(Folder(), 4, QString("00:%1").arg(i, 2, 10, QChar('0')), "P");
        QStringList lines = LireScore(Folder(), 4).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines[8], QString("9)  00:09       P"));
        QCOMPARE(lines[9], QString("10) 00:10       P"));

        // From the hundredth score on, every rank takes the width of the widest.
        for (int i = 11; i <= 100; ++i)
            SaveScore(Folder(), 4, QString("01:%1").arg(i % 60, 2, 10, QChar('0')), "P");
        lines = LireScore(Folder(), 4).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 100);
        QCOMPARE(lines[0], QString("1)   00:01       P"));
        QCOMPARE(lines[9], QString("10)  00:10       P"));
        QCOMPARE(lines[99].left(6), QString("100) 0"));
    }

    // With a program folder that can hold files, the scores go in its score subfolder. A program
    // path below a plain file can never be created, so ScoreFolder falls back to a folder under
    // XDG_DATA_HOME. Saving and reading there must then work.
    void scoreFolderFallsBackToTheUserDataFolder() {
        const QString home = tmp_.filePath("data");
        qputenv("XDG_DATA_HOME", home.toUtf8());
        QCOMPARE(ScoreFolder(tmp_.path()), tmp_.filePath("score"));
        // A program folder below a plain file can never be written to, even by root.
        WriteFile(tmp_.filePath("plainfile"), "x");
        const QString folder = ScoreFolder(tmp_.filePath("plainfile/program"));
        QCOMPARE(folder, home + "/Sudoku Voltane/score");
        QVERIFY(SaveScore(folder, 1, "01:00", "Nord"));
        QCOMPARE(LireScore(folder, 1), QString("1)  01:00       Nord\r\n"));
    }

    // Only level 1's score is shown, and the title wraps the level label. The window is centred on
    // its parent's 747x582 box at (100, 50), Transparence 2 gives an opacity of 127 out of 255,
    // and it stays on top.
    void scoresWindowShowsOneLevel() {
        SaveScore(Folder(), 1, "03:41", "Nord");
        SaveScore(Folder(), 2, "01:00", "Other level");
        SettingsStore store(Ini());
        store.SaveSetting(setting::Transparence, 2);
        QWidget main;
        main.setGeometry(100, 50, 747, 582);
        FrmScore scores(&main, store, Folder(), 1, "Niveau : Assez facile");
        QCOMPARE(scores.Title(), QString("Les scores (Niveau : Assez facile)"));
        QCOMPARE(scores.ScoreText(), QString("1)  03:41       Nord\r\n"));
        QCOMPARE(scores.findChild<QWidget*>("Quitter")->toolTip(), QString("Fermer"));
        QCOMPARE(scores.pos(),
                 QPoint(100 + (747 - scores.width()) / 2, 50 + (582 - scores.height()) / 2));
        QCOMPARE(qRound(scores.windowOpacity() * 255), 127);
        QVERIFY(scores.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        // ScriptedDialogs runs the window modally and records it; its first entry must name
        // FrmScore.
        ScriptedDialogs dialogs;
        dialogs.RunModal(scores);
        QCOMPARE(dialogs.shown.front().text, QString("FrmScore"));
    }
};

// QTEST_MAIN builds the application and runs every private slot in order. The moc include supplies
// the Q_OBJECT code for a class defined in a .cpp file.
QTEST_MAIN(ScoresTest)
#include "tst_scores.moc"
