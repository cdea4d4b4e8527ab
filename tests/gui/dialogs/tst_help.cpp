// The help window: where it opens, its texts, the shipped document, the files it refuses, and
// the layout of the RTF it reads.
#include <sys/stat.h>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QTextList>
#include <QUrl>
#include <QWheelEvent>

#include "dialogs/frmHelp.h"
#include "dialogs/RtfTextDocument.h"
#include "language/RtfReader.h"
#include "language/UiText.h"
#include "settings/SettingsStore.h"
#include "support/ScriptedDialogs.h"

using namespace sv;
using sv::test::ScriptedDialogs;
using Kind = sv::test::ShownBox::Kind;

namespace {

// The character format at the end of the first occurrence of `text`.
QTextCharFormat FormatOf(const QTextDocument& doc, const QString& text) {
    // A null cursor means the text was not found; the default format then makes the check fail
    // instead of reading from an invalid cursor.
    const QTextCursor found = doc.find(text);
    return found.isNull() ? QTextCharFormat() : found.charFormat();
}

QTextBlock BlockWith(const QTextDocument& doc, const QString& text) {
    return doc.find(text).block();
}

// The width of the ink left of where the text of the document's one list item starts (its
// bullet), with the document laid out at `scale`.
int BulletInkWidth(double scale) {
    QTextDocument doc;
    // One bullet item (\pnlvlblt) indented by 720 twips at \fs24, which is 12 points because \fs
    // counts half-points. The scale is handed to FillTextDocument so the bullet can grow with it.
    FillTextDocument(doc, ReadRtf(R"({\rtf1{\*\pn\pnlvlblt}\li720\fs24 Point\par})"), scale);
    // The layout width matches the page image, so painting and layout use the same line breaks.
    doc.setTextWidth(400);
    QImage page(400, 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    doc.drawContents(&painter);
    painter.end();
    const QTextBlock item = doc.firstBlock();
    // The block's position plus its first line's x is where the text starts, so any ink to the
    // left of it is the bullet.
    const int textLeft = int(item.layout()->position().x() + item.layout()->lineAt(0).x());
    // Starting left at textLeft and right at -1 makes a page with no dark pixel return 0. Ink in
    // columns 30 to 35 returns 6.
    int left = textLeft, right = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < textLeft; ++x)
            if (qGray(page.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < left ? 0 : right - left + 1;
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT
    QTemporaryDir tmp_;
    QString ProgramDir() const { return tmp_.filePath("program"); }
    // Truncate replaces whatever an earlier call wrote, so each call leaves exactly the given
    // bytes.
    void WriteHelp(const QByteArray& bytes) {
        QFile f(HelpFilePath(ProgramDir()));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

private slots:
    void initTestCase() {
        SetDefaultUiTexts();
        // Points XDG_CONFIG_HOME into the temporary folder, so settings written during the tests
        // stay there.
        qputenv("XDG_CONFIG_HOME", tmp_.filePath("config").toUtf8());
    }
    void init() {
        // Runs before every test and data row. A help file, folder or pipe left by the previous
        // row would otherwise change what the next one reads.
        QDir(ProgramDir()).removeRecursively();
        QDir().mkpath(ProgramDir());
    }

    void shippedHelpOpensOverTheMainWindowsCorner() {
        SettingsStore store(tmp_.filePath("store.ini"));
        // With this saved value the window opacity must come out as 127 of 255 (checked below).
        store.SaveSetting(setting::Transparence, 2);
        QWidget main;
        main.setGeometry(100, 50, 747, 582);
        ScriptedDialogs dialogs;
        // The data folder of the sources holds the shipped help document.
        frmHelp help(&main, store, dialogs, QStringLiteral(SV_SOURCE_DIR "/data"));

        // No message means the shipped file was accepted.
        QVERIFY(dialogs.shown.empty());
        QCOMPARE(help.Title(), QString("Aide de Sudoku Voltane"));
        QCOMPARE(help.windowTitle(), help.Title());
        QCOMPARE(help.findChild<QWidget*>("Quitter")->toolTip(), QString("Fermer"));
        // Same place as the main window, not centred on it.
        QCOMPARE(help.pos(), QPoint(100, 50));
        QCOMPARE(help.size(), QSize(747, 582));
        QCOMPARE(qRound(help.windowOpacity() * 255), 127);
        QVERIFY(help.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(help.rtbHelp()->isReadOnly());
        const QString text = help.rtbHelp()->toPlainText();
        for (const char* words :
             {"Règles du jeu", "Très très dur", "Conseiller", "Résoudre", "zone de notification",
              "Sudoku.par",
              // The hints' options and their eight techniques.
              "Indices détaillés", "Indices progressifs", "Singleton nu", "Singleton caché",
              "Réduction ligne-bloc", "Réduction bloc-ligne", "Sous-ensemble caché", "Rectangle",
              "Paire nue", "Forçage par essais"})
            QVERIFY2(text.contains(QString::fromUtf8(words)), words);
        // A picture for each of the eight techniques, every one of them readable.
        QTextDocument* doc = help.rtbHelp()->document();
        // Walks every fragment of every block. Each image fragment's name must resolve to a
        // non-null image among the document's resources.
        int pictures = 0;
        for (QTextBlock b = doc->firstBlock(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat()) {
                    const QString name = it.fragment().charFormat().toImageFormat().name();
                    QVERIFY(!doc->resource(QTextDocument::ImageResource, QUrl(name))
                                 .value<QImage>()
                                 .isNull());
                    ++pictures;
                }
        QCOMPARE(pictures, 8);
    }

    void zoomEnlargesTheTextAndTheViewerHasTheKeys() {
        SettingsStore store(tmp_.filePath("store.ini"));
        ScriptedDialogs dialogs;
        frmHelp help(nullptr, store, dialogs, QStringLiteral(SV_SOURCE_DIR "/data"));
        // Point size of the first fragment of the first block, read afresh on every call.
        auto firstSize = [&] {
            return help.rtbHelp()
                ->document()
                ->begin()
                .begin()
                .fragment()
                .charFormat()
                .fontPointSize();
        };
        const double written = firstSize();
        QVERIFY(written > 0);
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        help.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&help));
        // The viewer must hold the focus so that Ctrl+0 and the wheel reach it.
        QCOMPARE(QApplication::focusWidget(), help.rtbHelp());

        // Ctrl + wheel up two notches: every run grows, not only the list bullets.
        QWidget* viewport = help.rtbHelp()->viewport();
        const QPoint middle = viewport->rect().center();
        // An angle delta of 240 is two notches of 120. The Control modifier turns scrolling into
        // zoom.
        QWheelEvent up(middle, viewport->mapToGlobal(middle), QPoint(), QPoint(0, 240),
                       Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &up);
        QVERIFY(help.TextScale() > 1.2);
        // The size of the run is exactly the written size times the scale, so the zoom rescales
        // the document's own runs.
        QCOMPARE(firstSize(), written * help.TextScale());
        // Ctrl + 0 brings the written size back; the wheel alone only scrolls.
        QTest::keyClick(help.rtbHelp(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(help.TextScale(), 1.0);
        QCOMPARE(firstSize(), written);
        // One notch down without a modifier, which must scroll and leave the scale at 1.0.
        QWheelEvent plain(middle, viewport->mapToGlobal(middle), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &plain);
        QCOMPARE(help.TextScale(), 1.0);
    }

    // Every kind of bad file must give the same single message and an empty viewer.
    void badHelpFilesGiveTheMessageAndAnEmptyViewer_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("a folder by that name") << "folder";
        QTest::newRow("a pipe by that name") << "pipe"; // reading it would block for ever
        QTest::newRow("not RTF") << "text";
        QTest::newRow("absurdly large") << "large";
    }
    void badHelpFilesGiveTheMessageAndAnEmptyViewer() {
        QFETCH(QString, kind);
        const QString path = HelpFilePath(ProgramDir());
        if (kind == "folder") QVERIFY(QDir().mkpath(path));
        // Opening a named pipe for reading waits for a writer. The test expects the message here,
        // so the file must be turned down before it is read.
        if (kind == "pipe") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == "text") WriteHelp("Aide : appuyez sur Créer.");
        // The file starts as valid RTF, so only its size of 9 << 20 bytes (9 MiB) makes it bad.
        if (kind == "large") {
            WriteHelp("{\\rtf1 Aide}");
            QFile f(path);
            QVERIFY(f.resize(qint64(9) << 20)); // sparse: costs no disk
        }
        SettingsStore store(tmp_.filePath("store.ini"));
        ScriptedDialogs dialogs;
        frmHelp help(nullptr, store, dialogs, ProgramDir());

        // Exactly one Information message under the program's title, with the window title still
        // set.
        QCOMPARE(dialogs.shown.size(), size_t(1));
        QCOMPARE(dialogs.shown[0].kind, Kind::Message);
        QCOMPARE(dialogs.shown[0].text, QString("Fichier d'aide non valable"));
        QCOMPARE(dialogs.shown[0].title, QString("Sudoku Voltane"));
        QCOMPARE(dialogs.shown[0].icon, MessageIcon::Information);
        QVERIFY(help.rtbHelp()->toPlainText().isEmpty());
        QCOMPARE(help.Title(), QString("Aide de Sudoku Voltane"));
    }

    void helpIsReadAgainAtEveryOpeningAndClosesWithQuitter() {
        SettingsStore store(tmp_.filePath("store.ini"));
        ScriptedDialogs dialogs;
        QStringList seen;
        QList<int> results;
        // Runs when the help is shown modally. It records the viewer's text, presets Accepted and
        // then clicks Quitter. Both recorded results must be Rejected, so Quitter closes with
        // Rejected whatever result was set before.
        dialogs.onModal = [&](QDialog& window) {
            seen << window.findChild<QTextBrowser*>("rtbHelp")->toPlainText();
            window.setResult(QDialog::Accepted);
            QTest::mouseClick(window.findChild<QWidget*>("Quitter"), Qt::LeftButton);
            results << window.result();
        };
        // The RTF hex escape \'e8 must come out as è, as the expected text shows.
        WriteHelp("{\\rtf1 Premi\\'e8re version}");
        ShowHelp(nullptr, store, dialogs, ProgramDir());
        WriteHelp("{\\rtf1 Seconde version}");
        ShowHelp(nullptr, store, dialogs, ProgramDir());

        QCOMPARE(seen, QStringList({"Première version", "Seconde version"}));
        QCOMPARE(results, QList<int>({QDialog::Rejected, QDialog::Rejected}));
        // Each opening shows one modal window named frmHelp, so the file is read again every time.
        QCOMPARE(dialogs.Texts(Kind::Modal), QStringList({"frmHelp", "frmHelp"}));
        QVERIFY(dialogs.Messages().isEmpty());
    }

    void titleFollowsTheLanguageFile() {
        // The default texts are restored right after construction, yet the English title remains,
        // so the title is taken when the window is built.
        UiText[static_cast<int>(Text::HelpOf)] = "Help of";
        SettingsStore store(tmp_.filePath("store.ini"));
        ScriptedDialogs dialogs;
        WriteHelp("{\\rtf1 x}");
        frmHelp help(nullptr, store, dialogs, ProgramDir());
        SetDefaultUiTexts();
        QCOMPARE(help.Title(), QString("Help of Sudoku Voltane"));
    }

    // A trailing slash is not doubled, and the root folder gives "/SudokuVoltaneHelp.rtf".
    void helpFileIsBesideTheProgram_data() {
        QTest::addColumn<QString>("programDir");
        QTest::addColumn<QString>("path");
        QTest::newRow("folder") << "/opt/sv"
                                << "/opt/sv/SudokuVoltaneHelp.rtf";
        QTest::newRow("folder with its slash") << "/opt/sv/"
                                               << "/opt/sv/SudokuVoltaneHelp.rtf";
        QTest::newRow("root folder") << "/"
                                     << "/SudokuVoltaneHelp.rtf";
    }
    void helpFileIsBesideTheProgram() {
        QFETCH(QString, programDir);
        QFETCH(QString, path);
        QCOMPARE(HelpFilePath(programDir), path);
    }

    void listBulletsGrowWithTheZoom() {
        // At scale 2 the bullet must be at least one and a half times as wide, so 6 px at scale 1
        // needs 9 px or more.
        const int written = BulletInkWidth(1.0);
        QVERIFY(written > 0);
        QVERIFY2(
            BulletInkWidth(2.0) >= written * 3 / 2,
            qPrintable(
                QStringLiteral("%1 px at 1x, %2 px at 2x").arg(written).arg(BulletInkWidth(2.0))));
    }

    // A PNG picture of the file stands in its paragraph at the size the file asks for, and
    // grows with the zoom; its data is the document's image.
    void picturesAreShownAtTheirSize() {
        // A 10 by 6 red picture, PNG-encoded and written as hex into \pict. Goal sizes of 300 and
        // 150 twips must show as 20 by 10, which is a fifteenth, times the zoom.
        QImage drawn(10, 6, QImage::Format_RGB32);
        drawn.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && drawn.save(&buffer, "PNG"));
        const QByteArray rtf = "{\\rtf1 avant{\\pict\\pngblip\\picwgoal300\\pichgoal150 " +
                               png.toHex() + "}apr\\'e8s{\\pict\\pngblip 00ff}}";
        for (const double zoom : {1.0, 2.0}) {
            QTextDocument doc;
            FillTextDocument(doc, ReadRtf(rtf.toStdString()), zoom);
            QList<QTextImageFormat> images;
            for (auto it = doc.firstBlock().begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat())
                    images << it.fragment().charFormat().toImageFormat();
            QCOMPARE(images.size(), 1);               // the second is no PNG: nothing shows
            QCOMPARE(images[0].width(), 20.0 * zoom); // 300 twips
            QCOMPARE(images[0].height(), 10.0 * zoom);
            const QImage held =
                doc.resource(QTextDocument::ImageResource, QUrl(images[0].name())).value<QImage>();
            QCOMPARE(held.size(), QSize(10, 6));
            // U+FFFC is the object replacement character that stands for the image inside the
            // block's text.
            QCOMPARE(doc.firstBlock().text(), QStringLiteral("avant\uFFFCaprès"));
        }
    }

    void rtfIsLaidOutAsTheFileSays() {
        // The colour table's first entry is empty, so \cf1 is (200, 0, 0) and \cf0 goes back to
        // the default. \fs32 is 16 points, \sa120 is 8 and \li300 is 20. \line must become U+2028.
        // \fmodern marks font 1 as fixed pitch, and \pndec asks for a decimal list.
        const char* rtf = R"({\rtf1{\fonttbl{\f0 Sans;}{\f1\fmodern Mono;}})"
                          R"({\colortbl;\red200\green0\blue0;})"
                          R"(\qc\fs32\b Titre\b0\par)"
                          R"(\pard\sa120\li300 Texte {\i pench\'e9} \cf1 rouge\cf0  {\f1 1 2 3})"
                          R"({\ul soulign\'e9}\line suite\tab fin\par)"
                          R"({\*\pn\pnlvlblt}\li720 Un\par Deux\par)"
                          R"(\pard{\*\pn\pnlvlbody\pndec}Premier\par})";
        QTextDocument doc;
        FillTextDocument(doc, ReadRtf(rtf));

        // The title, the body, the two bullet items and Premier make five blocks.
        QCOMPARE(doc.blockCount(), 5);
        const QTextBlock title = doc.firstBlock();
        QCOMPARE(title.text(), QString("Titre"));
        QCOMPARE(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(FormatOf(doc, "Titre").fontWeight(), int(QFont::Bold));
        QCOMPARE(FormatOf(doc, "Titre").fontPointSize(), 16.0);

        const QTextBlock body = title.next();
        QCOMPARE(body.text(), QString("Texte penché rouge 1 2 3souligné\u2028suite\tfin"));
        QCOMPARE(body.blockFormat().leftMargin(), 20.0); // 300 twips
        QCOMPARE(body.blockFormat().bottomMargin(), 8.0);
        QVERIFY(FormatOf(doc, "penché").fontItalic());
        QCOMPARE(FormatOf(doc, "penché").fontWeight(), int(QFont::Normal));
        QCOMPARE(FormatOf(doc, "rouge").foreground().color(), QColor(200, 0, 0));
        // A brush style of zero (Qt::NoBrush) means no colour of its own, so the viewer's colour
        // shows.
        QVERIFY(!FormatOf(doc, "1 2 3").foreground().style()); // back to the viewer's colour
        QVERIFY(FormatOf(doc, "1 2 3").fontFixedPitch());
        QVERIFY(!FormatOf(doc, "Texte").fontFixedPitch());
        QVERIFY(FormatOf(doc, "souligné").fontUnderline());
        QVERIFY(body.textList() == nullptr);

        const QTextBlock un = BlockWith(doc, "Un");
        const QTextBlock deux = BlockWith(doc, "Deux");
        const QTextBlock premier = BlockWith(doc, "Premier");
        QVERIFY(un.textList() != nullptr);
        QCOMPARE(un.textList(), deux.textList()); // one list of two items
        QCOMPARE(un.textList()->format().style(), QTextListFormat::ListDisc);
        QVERIFY(premier.textList() != nullptr);
        // \pard ends the bullet list, so Premier must start a separate decimal list.
        QVERIFY(premier.textList() != un.textList());
        QCOMPARE(premier.textList()->format().style(), QTextListFormat::ListDecimal);
    }
};

// QTEST_MAIN supplies main(), and the moc include is needed because HelpTest is declared in this
// .cpp file.
QTEST_MAIN(HelpTest)
#include "tst_help.moc"
