// The print dialog and "Ce puzzle", headless: the dialog's rules, the values typed outside the
// lists, where the pages go (a PDF through the save dialog on a system without printers), and
// real PDF files read back with pdftotext.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "controls/isButton.h"
#include "controls/Panel3D.h"
#include "creator/Creator.h"
#include "host/HeadlessSeam.h"
#include "language/UiTextQt.h"
#include "printdialog/frmPrint.h"
#include "printdialog/PrintCommands.h"
#include "printdialog/PrintOutput.h"
#include "printing/PdfOutput.h"
#include "printing/PrintFeedback.h"
#include "printing/PrintJob.h"
#include "settings/SettingsStore.h"
#include "solver/Sudoku.h"
#include "support/ScriptedDialogs.h"

using namespace sv;
using test::ScriptedDialogs;
using test::ShownBox;

namespace {

// Given to every Game's PrintJob; the end-to-end test expects this text exactly once on each PDF
// page.
constexpr const char* kAddress = "https://sudoku-voltane.example.org/";

// Keeps the folder each save dialog opened on, and can play a player choosing a page in the
// printer setup.
class PrintDialogs : public ScriptedDialogs {
public:
    // Holds the dir argument of each save dialog in the order they opened. Tests use its size to
    // count save dialogs and its entries to check the proposed default path. An empty list means
    // the pages went elsewhere or printing stopped before asking.
    QStringList saveDirs;
    // Optional; it runs only after a setup the script answered with true, on the printer the
    // dialog was given, and plays the player's choice of page, orientation, file or copies.
    std::function<void(QPrinter&)> onPrintSetup;
    // Records the folder, then hands over to the base so the scripted file names still answer;
    // with none scripted the base's answer is what the tests call a cancelled save dialog.
    QString SaveFileName(QWidget* parent, const QString& title, const QString& dir,
                         const QString& filter) override {
        saveDirs << dir;
        return ScriptedDialogs::SaveFileName(parent, title, dir, filter);
    }
    // The base decides OK or cancel from the scripted answers. The printer is edited only on OK,
    // so a cancelled setup leaves it exactly as it was, which the cancel-then-OK test checks.
    bool PrintSetup(QWidget* parent, QPrinter* printer) override {
        const bool ok = ScriptedDialogs::PrintSetup(parent, printer);
        if (ok && onPrintSetup) onPrintSetup(*printer);
        return ok;
    }
};

// What the main window shows while printing, change by change.
struct RecordingFeedback : PrintFeedback {
    // One text per change ("status …", "hide status", "progress d/n", "hide progress"). Tests
    // compare the whole list, so order and repeats count.
    QStringList events;
    QString status; // shown now; empty when hidden
    void ShowStatus(const std::string& text) override {
        // Showing the text already shown records nothing, so only real changes reach events.
        if (status == QString::fromStdString(text)) return;
        status = QString::fromStdString(text);
        events << "status " + status;
    }
    void HideStatus() override {
        status.clear();
        events << QStringLiteral("hide status");
    }
    void ShowProgress(int done, int count) override {
        events << QStringLiteral("progress %1/%2").arg(done).arg(count);
    }
    void HideProgress() override { events << QStringLiteral("hide progress"); }
    // Does nothing, so the feedback itself never runs the event loop during a print.
    void LetEventsThrough() override {}
};

// The text of each page of a PDF (pdftotext from poppler-utils).
QStringList PdfPages(const QString& pdf) {
    // findExecutable searches PATH; without pdftotext, qFatal ends the whole test run rather than
    // failing one test.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) qFatal("pdftotext is missing: scripts/deps.sh installs poppler-utils");
    QProcess p;
    // -layout keeps the page's spacing and "-" sends the text to stdout. pdftotext ends each page
    // with a form feed, so splitting leaves one empty piece after the last page; that piece is
    // dropped so a 3-page PDF gives 3 entries.
    p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Waits up to 30 seconds and does not check the result; whatever was read by then is split.
    p.waitForFinished(30000);
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.pop_back();
    return pages;
}

// "Page size: 595 x 842 pts (A4)" and the like, from pdfinfo.
QString PdfPageSize(const QString& pdf) {
    // If pdfinfo is not found or prints no "Page size:" line, the function returns an empty
    // string, which fails any comparison.
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {pdf});
    p.waitForFinished(30000);
    // simplified() collapses pdfinfo's padding to single spaces, so the line matches the
    // single-spaced strings the tests expect.
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith(QStringLiteral("Page size:"))) return line.simplified();
    return {};
}

} // namespace

// Every slot builds its own Game, so no settings, files or job values carry over between tests.
class PrintDialogTest : public QObject {
    Q_OBJECT

    // One game's worth of printing: the model and creator over the shipped book, a settings
    // store in a temporary folder, scripted boxes and a system without printers.
    struct Game {
        // Members are built in declaration order, not initializer order. tmp comes first so the
        // settings file path exists, and model comes before creator. session is last, so every
        // member it holds a reference to already exists. PrintOutput gets the scripted dialogs and
        // a callback that always answers false.
        explicit Game(int blockSize = 3)
            : store(tmp.filePath(QStringLiteral("settings.ini"))), creator(model, seam, random),
              output(dialogs, [] { return false; }), session{job,     creator, output,     feedback,
                                                             dialogs, store,   &mainWindow} {
            // Loads the default texts, so the French messages and captions compared below are the
            // ones shown.
            SetDefaultUiTexts();
            // BlockSize must be set before SetupGeometry, which works from it: 3 gives 9x9 and 4
            // gives 16x16.
            model.BlockSize = blockSize;
            model.SetupGeometry();
            creator.InitLevelLabels();
            creator.BookPath = SV_SHIPPED_BOOK;
            // A fixed 760x600 frame at (100, 80) gives the centring check known numbers.
            mainWindow.setGeometry(100, 80, 760, 600);
        }
        // Every file a test writes lives in tmp, which QTemporaryDir removes when the Game goes.
        QString File(const QString& name) const { return tmp.filePath(name); }

        QTemporaryDir tmp;
        SettingsStore store;
        HeadlessSeam seam;
        Sudoku model{&seam};
        // A fixed seed, so each run draws the same sequence.
        SeededRandom random{11};
        Creator creator;
        PrintDialogs dialogs;
        PrintOutput output;
        RecordingFeedback feedback;
        PrintJob job{kAddress};
        QWidget mainWindow;
        PrintSession session;
    };

    // Each character is a level digit whose box is flipped, so naming a digit twice unticks it.
    // setChecked emits toggled, not clicked, so the dialog's click handler is called directly to
    // apply its rules.
    static void Tick(frmPrint& dialog, const QString& levels) {
        for (QChar level : levels) {
            QCheckBox* box = dialog.chkPuzzlev(level.digitValue());
            box->setChecked(!box->isChecked());
            dialog.chkPuzzlev_Click();
        }
    }

private slots:
    // Job values from an earlier print and stored "-1" flags (the ticked form; "0" is unticked, as
    // the later tests show) must fill the dialog as it opens.
    void opensWithTheLastJobAndTheStoredChoices() {
        Game game;
        game.job.PageCount = 7;
        game.job.PerPage = 2;
        game.store.SaveSetting(setting::PrintRandom, QStringLiteral("-1"));
        game.store.SaveSetting(setting::PrintShowName, QStringLiteral("-1"));
        frmPrint dialog(game.session);
        QCOMPARE(dialog.cmbPuzNum()->currentText(), QStringLiteral("7"));
        QCOMPARE(dialog.cmbPuzPage()->currentText(), QStringLiteral("2"));
        // The page-count list offers 1 to 500, one item each.
        QCOMPARE(dialog.cmbPuzNum()->count(), 500);
        QCOMPARE(dialog.cmbPuzNum()->itemText(499), QStringLiteral("500"));
        // Ticked as stored, but off until two levels are ticked.
        QVERIFY(dialog.chkDoRandom()->isChecked());
        QVERIFY(!dialog.chkDoRandom()->isEnabled());
        QVERIFY(dialog.chkShowNames()->isChecked());
        QVERIFY(game.job.ShowLevel);
        // Centred over the main window.
        const QRect main = game.mainWindow.frameGeometry();
        // Integer division, so an odd difference between the two widths or heights rounds down by
        // half a pixel.
        QCOMPARE(dialog.x(), main.left() + (main.width() - dialog.width()) / 2);
        QCOMPARE(dialog.y(), main.top() + (main.height() - dialog.height()) / 2);
    }

    // The per-page list offers 4 grids only for 9x9; 16x16 stops at 2.
    void fourGridsOfferedOnlyOnNineByNine_data() {
        QTest::addColumn<int>("blockSize");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("9x9") << 3 << QStringList{"1", "2", "4"};
        QTest::newRow("16x16") << 4 << QStringList{"1", "2"};
    }
    void fourGridsOfferedOnlyOnNineByNine() {
        QFETCH(int, blockSize);
        QFETCH(QStringList, offered);
        Game game(blockSize);
        frmPrint dialog(game.session);
        QStringList items;
        // The whole item list is compared, so order counts and an extra "4" on 16x16 would fail.
        for (int i = 0; i < dialog.cmbPuzPage()->count(); ++i)
            items << dialog.cmbPuzPage()->itemText(i);
        QCOMPARE(items, offered);
    }

    // Random order needs two ticked levels. Each click on either check box writes "-1" or "0" to
    // the store at once, not on print.
    void randomOrderOnlyWithTwoLevelsAndBothChecksStored() {
        Game game;
        frmPrint dialog(game.session);
        Tick(dialog, "3");
        QCOMPARE(dialog.LevelSelection(), std::string("3"));
        QVERIFY(!dialog.chkDoRandom()->isEnabled());
        Tick(dialog, "1");
        QCOMPARE(dialog.LevelSelection(), std::string("13"));
        QVERIFY(dialog.chkDoRandom()->isEnabled());
        QTest::mouseClick(dialog.chkDoRandom(), Qt::LeftButton);
        QCOMPARE(game.store.GetSetting(setting::PrintRandom), QStringLiteral("-1"));
        QTest::mouseClick(dialog.chkDoRandom(), Qt::LeftButton);
        QCOMPARE(game.store.GetSetting(setting::PrintRandom), QStringLiteral("0"));
        // A third click leaves it ticked ("-1"); unticking level 3 then leaves one level, which
        // disables the box but keeps the stored "-1".
        QTest::mouseClick(dialog.chkDoRandom(), Qt::LeftButton);
        Tick(dialog, "3"); // back to one level: off again, the stored choice stays
        QVERIFY(!dialog.chkDoRandom()->isEnabled());
        QCOMPARE(game.store.GetSetting(setting::PrintRandom), QStringLiteral("-1"));

        // Nothing stored ShowName here, so the box starts unticked and this click turns ShowLevel
        // on.
        QTest::mouseClick(dialog.chkShowNames(), Qt::LeftButton);
        QVERIFY(game.job.ShowLevel);
        QCOMPARE(game.store.GetSetting(setting::PrintShowName), QStringLiteral("-1"));
        QTest::mouseClick(dialog.chkShowNames(), Qt::LeftButton);
        QVERIFY(!game.job.ShowLevel);
        QCOMPARE(game.store.GetSetting(setting::PrintShowName), QStringLiteral("0"));
    }

    // The level check runs before anything else: one Information box, no save dialog, no status
    // text, and the dialog stays open.
    void noLevelTickedSaysSoAndStaysOpen() {
        Game game;
        frmPrint dialog(game.session);
        dialog.show();
        dialog.btnPrint_Click();
        QCOMPARE(game.dialogs.Messages(), QStringList{"Renseigner le niveau à imprimer"});
        QCOMPARE(game.dialogs.shown.back().icon, MessageIcon::Information);
        QVERIFY(game.dialogs.Texts(ShownBox::Kind::SaveFile).isEmpty());
        QVERIFY(dialog.isVisible());
        QVERIFY(game.feedback.events.isEmpty());
    }

    void typedValuesBroughtToWhatPrints_data() {
        QTest::addColumn<int>("blockSize");
        QTest::addColumn<QString>("pages");
        QTest::addColumn<QString>("perPage");
        QTest::addColumn<int>("pagesUsed");
        QTest::addColumn<int>("perPageUsed");
        // A number in the lists is used as typed.
        QTest::newRow("in the lists") << 3 << "12"
                                      << "4" << 12 << 4;
        // 0 pages is raised to 1; 3 a page is not offered and becomes 2.
        QTest::newRow("zero pages, three a page") << 3 << "0"
                                                  << "3" << 1 << 2;
        // 501 is capped at 500, the last item; 5 a page becomes 4, the most offered on 9x9.
        QTest::newRow("too many pages, five a page") << 3 << "501"
                                                     << "5" << 500 << 4;
        // Text with no number reads as 1 for both boxes.
        QTest::newRow("words") << 3 << "abc"
                               << "x" << 1 << 1;
        // 2.5 rounds half to even, giving 2, not 3.
        QTest::newRow("halves to even") << 3 << "2.5"
                                        << "2.5" << 2 << 2;
        // Only the leading number counts: "6 pages" gives 6.
        QTest::newRow("leading number") << 3 << "6 pages"
                                        << "2 grids" << 6 << 2;
        // On 16x16, 4 a page is not offered and becomes 2.
        QTest::newRow("four on 16x16") << 4 << "3"
                                       << "4" << 3 << 2;
        // Negative values are raised to 1.
        QTest::newRow("negative") << 3 << "-4"
                                  << "-1" << 1 << 1;
    }
    void typedValuesBroughtToWhatPrints() {
        QFETCH(int, blockSize);
        QFETCH(QString, pages);
        QFETCH(QString, perPage);
        QFETCH(int, pagesUsed);
        QFETCH(int, perPageUsed);
        Game game(blockSize);
        frmPrint dialog(game.session);
        // One level is ticked so the click gets past the level check to where the typed values are
        // applied.
        Tick(dialog, "0");
        dialog.cmbPuzNum()->setEditText(pages);
        dialog.cmbPuzPage()->setEditText(perPage);
        dialog.btnPrint_Click(); // the save dialog is cancelled: nothing prints
        QCOMPARE(int(game.job.PageCount), pagesUsed);
        QCOMPARE(int(game.job.PerPage), perPageUsed);
        // The boxes are rewritten with the values the job will use, even though nothing printed.
        QCOMPARE(dialog.cmbPuzNum()->currentText(), QString::number(pagesUsed));
        QCOMPARE(dialog.cmbPuzPage()->currentText(), QString::number(perPageUsed));
    }

    void anEmptiedNumberBoxReadsOne() {
        Game game;
        frmPrint dialog(game.session);
        // Emptying the box's text is enough: it reads "1" at once, with no print click.
        dialog.cmbPuzNum()->lineEdit()->clear();
        QCOMPARE(dialog.cmbPuzNum()->currentText(), QStringLiteral("1"));
    }

    void cancellingTheSaveDialogPrintsNothingAndKeepsTheDialog() {
        Game game;
        frmPrint dialog(game.session);
        dialog.show();
        // No file names are scripted, so the save dialog is cancelled.
        Tick(dialog, "02");
        dialog.btnPrint_Click();
        QCOMPARE(game.dialogs.saveDirs.size(), 1);
        // The first save dialog proposes "Sudoku Voltane.pdf" in some folder.
        QVERIFY(game.dialogs.saveDirs[0].endsWith(QStringLiteral("/Sudoku Voltane.pdf")));
        QVERIFY(dialog.isVisible());
        // Still visible with result Rejected: cancelling the save dialog neither accepts nor
        // closes the print dialog.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // The wait texts came and went; no page was drawn.
        QCOMPARE(game.feedback.events,
                 (QStringList{"status Impression en cours : Veuillez patienter", "hide status",
                              "status Impression du puzzle", "hide status"}));
    }

    // The end-to-end check: a real PDF of 3 pages of 2 grids, through the dialog.
    void bookOfThreePagesOfTwoGridsToPdf() {
        Game game;
        const QString pdf = game.File(QStringLiteral("livre.pdf"));
        // The scripted name has no extension; the expected file is the same name with ".pdf".
        game.dialogs.fileNames = {game.File(QStringLiteral("livre"))}; // ".pdf" is added
        // Runs when PrintMorePuzzles opens the print dialog modally. It plays the player: levels 1
        // and 6, show names, 3 pages of 2 grids, then a real mouse click on Print.
        game.dialogs.onModal = [&](QDialog& window) {
            auto& dialog = static_cast<frmPrint&>(window);
            Tick(dialog, "16");
            QTest::mouseClick(dialog.chkShowNames(), Qt::LeftButton);
            dialog.cmbPuzNum()->setEditText(QStringLiteral("3"));
            dialog.cmbPuzPage()->setEditText(QStringLiteral("2"));
            QTest::mouseClick(dialog.btnPrint(), Qt::LeftButton);
        };
        PrintMorePuzzles(game.session);
        // The print dialog is the only modal window shown.
        QCOMPARE(game.dialogs.Texts(ShownBox::Kind::Modal), QStringList{"frmPrint"});
        // 3 / 2 = 1.5 rounds to 2 for level 6, so level 1 takes the one page left.
        QCOMPARE(game.job.PageLevels, std::string("166"));
        const QStringList pages = PdfPages(pdf);
        QCOMPARE(pages.size(), 3);
        // Each page has its number out of 3, the address once, and two level captions, one per
        // grid. Page 1 has level 1 and pages 2 and 3 have level 6, following PageLevels "166".
        for (int p = 0; p < 3; ++p) {
            QVERIFY2(pages[p].contains(QStringLiteral("Page %1/3").arg(p + 1)),
                     qPrintable(pages[p]));
            QCOMPARE(pages[p].count(QLatin1String(kAddress)), 1);
            const QString caption = p == 0 ? "Niveau : Assez facile" : "Niveau : Très très dur";
            QCOMPARE(pages[p].count(caption), 2);
        }
        // With no printer setup the PDF uses A4 portrait: 595 x 842 points.
        QCOMPARE(PdfPageSize(pdf), QStringLiteral("Page size: 595 x 842 pts (A4)"));
        // Progress runs from 0/3 to 3/3, one step per page, between the second status text and its
        // hiding.
        QCOMPARE(game.feedback.events,
                 (QStringList{"status Impression en cours : Veuillez patienter", "hide status",
                              "status Impression du puzzle", "progress 0/3", "progress 1/3",
                              "progress 2/3", "progress 3/3", "hide progress", "hide status"}));
        // Reopening shows what was just used.
        frmPrint again(game.session);
        QCOMPARE(again.cmbPuzNum()->currentText(), QStringLiteral("3"));
        QCOMPARE(again.cmbPuzPage()->currentText(), QStringLiteral("2"));
        // The last file becomes the default PDF path for the next save dialog.
        QCOMPARE(game.output.DefaultPdfPath(), pdf);
    }

    void aFileThatCannotBeWrittenSaysWhyAndKeepsTheDialog() {
        Game game;
        // The folder does not exist, so the file cannot be created.
        const QString pdf = game.File(QStringLiteral("no such folder/livre.pdf"));
        game.dialogs.fileNames = {pdf};
        frmPrint dialog(game.session);
        dialog.show();
        Tick(dialog, "0");
        dialog.btnPrint_Click();
        QVERIFY(dialog.isVisible());
        const QStringList messages = game.dialogs.Messages();
        QCOMPARE(messages.size(), 1);
        // A single Critical box whose text starts with the path and a newline; the dialog stays
        // open and no file appears.
        QVERIFY(messages[0].startsWith(pdf + "\n"));
        QCOMPARE(game.dialogs.shown.back().icon, MessageIcon::Critical);
        QVERIFY(!QFile::exists(pdf));
    }

    void printerSetupCancelChangesNothingAndOkGivesItsPage() {
        Game game;
        // The first setup is cancelled and the second accepted, so onPrintSetup runs only on the
        // second.
        game.dialogs.printSetupAnswers = {false, true};
        game.dialogs.onPrintSetup = [](QPrinter& printer) {
            printer.setPageSize(QPageSize(QPageSize::Letter));
            printer.setPageOrientation(QPageLayout::Landscape);
        };
        frmPrint dialog(game.session);
        dialog.btnSettings_Click();
        // After the cancel the PDF layout is still the default A4 portrait.
        QCOMPARE(game.output.PdfLayout().pageSize().id(), QPageSize::A4);
        QCOMPARE(game.output.PdfLayout().orientation(), QPageLayout::Portrait);
        dialog.btnSettings_Click();
        QCOMPARE(game.dialogs.Texts(ShownBox::Kind::PrintSetup).size(), 2);
        QCOMPARE(game.output.PdfLayout().pageSize().id(), QPageSize::Letter);
        QCOMPARE(game.output.PdfLayout().orientation(), QPageLayout::Landscape);
        // The PDF takes the chosen page, with the same margins.
        const QString pdf = game.File(QStringLiteral("letter.pdf"));
        game.dialogs.fileNames = {pdf};
        Tick(dialog, "2");
        dialog.btnPrint_Click();
        // Letter landscape is 792 x 612 points, so the page size and orientation from the setup
        // reached the PDF.
        QCOMPARE(PdfPageSize(pdf), QStringLiteral("Page size: 792 x 612 pts (letter)"));
        QCOMPARE(game.output.PdfLayout().margins(QPageLayout::Millimeter), QMarginsF(5, 5, 5, 5));
    }

    // order gives the "Page n/2" number expected on each of the four pages: collated copies repeat
    // the whole book, uncollated ones repeat each page.
    void printerSetupsFileAndCopiesAreHonoured_data() {
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QList<int>>("order"); // the first copy's page shown on each page
        QTest::newRow("collated") << true << QList<int>{1, 2, 1, 2};
        QTest::newRow("each page twice") << false << QList<int>{1, 1, 2, 2};
    }
    void printerSetupsFileAndCopiesAreHonoured() {
        // The setup's "print to file" with its file name and 2 copies: the book goes to that
        // file without a save dialog, twice over, with the same puzzles in each copy.
        QFETCH(bool, collate);
        QFETCH(QList<int>, order);
        Game game;
        const QString pdf = game.File(QStringLiteral("choisi dans la configuration.pdf"));
        game.dialogs.printSetupAnswers = {true};
        // Naming an output file in the setup sends the book there without a save dialog; 2 copies
        // make 4 pages from a 2-page book.
        game.dialogs.onPrintSetup = [&](QPrinter& printer) {
            printer.setOutputFileName(pdf);
            printer.setCopyCount(2);
            printer.setCollateCopies(collate);
        };
        frmPrint dialog(game.session);
        dialog.btnSettings_Click();
        Tick(dialog, "3");
        dialog.cmbPuzNum()->setEditText(QStringLiteral("2"));
        dialog.btnPrint_Click();
        QVERIFY(game.dialogs.saveDirs.isEmpty());
        QVERIFY(game.dialogs.Messages().isEmpty());
        const QStringList pages = PdfPages(pdf);
        QCOMPARE(pages.size(), 4);
        // Keeps the text of the first page seen with each number. A later page with that number
        // must match it exactly, so the copies reprint the same puzzles rather than new ones.
        QMap<int, QString> firstCopy;
        for (int p = 0; p < 4; ++p) {
            QVERIFY(pages[p].contains(QStringLiteral("Page %1/2").arg(order[p])));
            if (firstCopy.contains(order[p]))
                QCOMPARE(pages[p], firstCopy[order[p]]); // the same puzzles again
            else
                firstCopy[order[p]] = pages[p];
        }
    }

    // An all-zero 9x9 board gives a NoIcon message and stops before any save dialog or status
    // text.
    void printThisPuzzleOnAnEmptyBoardSaysThereIsNothing() {
        Game game;
        PrintThisPuzzle(game.session, std::string(81, '0'), 3);
        QCOMPARE(game.dialogs.Messages(), QStringList{"Il n'y a rien à imprimer"});
        QCOMPARE(game.dialogs.shown.back().icon, MessageIcon::NoIcon);
        QVERIFY(game.dialogs.saveDirs.isEmpty());
        QVERIFY(game.feedback.events.isEmpty());
    }

    void printThisPuzzleGradesItAndPrintsTheBoardShown() {
        Game game;
        // A game in progress: givens and two of the player's entries alike.
        const std::string board =
            "403020600900305001001806400008102900700000008006708200002609500800203009005010300";
        const QString pdf = game.File(QStringLiteral("puzzle.pdf"));
        game.dialogs.fileNames = {pdf};
        game.job.PageCount = 9;
        game.job.PerPage = 4;
        // The job's 9 pages of 4 are replaced by one page with one grid and its level caption,
        // whatever the job held.
        QCOMPARE(PrintThisPuzzle(game.session, board, 3), PrintOutcome::Printed);
        QCOMPARE(game.job.PageCount, int16_t(1));
        QCOMPARE(game.job.PerPage, int16_t(1));
        QVERIFY(game.job.ShowLevel);
        QCOMPARE(game.job.PageLevels.size(), size_t(1));
        // The grade is stored as one digit in PageLevels; the caption must show that level's text.
        const int level = game.job.PageLevels[0] - '0';
        const QStringList pages = PdfPages(pdf);
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].contains("Niveau : " + Ui(LevelText(level))));
        QVERIFY(pages[0].contains(QStringLiteral("Page 1/1")));
        QVERIFY(pages[0].contains(QStringLiteral("4")));
        // Unlike the print dialog's path, there is no "en cours" status pair before the printing
        // status.
        QCOMPARE(game.feedback.events,
                 (QStringList{"status Impression du puzzle", "progress 0/1", "progress 1/1",
                              "hide progress", "hide status"}));
    }
};

// QTEST_MAIN creates the application and runs each private slot in turn; the moc include is needed
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(PrintDialogTest)
#include "tst_print_dialog.moc"
