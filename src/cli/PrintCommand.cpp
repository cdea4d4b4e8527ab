// sv-cli print: a book of new puzzles as a PDF file, through the same print job, page levels
// and layout as the game's print dialog.
#include "cli/PrintCommand.h"

#include <cstdio>
#include <map>
#include <QGuiApplication>
#include <string>

#include "cli/CreatorCommands.h"
#include "cli/CreatorCommandSupport.h"
#include "cli/Json.h"
#include "cli/Options.h"
#include "creator/PuzzleBook.h"
#include "files/FileLocations.h"
#include "language/UiText.h"
#include "printing/PageLevels.h"
#include "printing/PdfOutput.h"
#include "printing/PrintFeedback.h"
#include "printing/PrintJob.h"

namespace sv::cli {

namespace {

// Qt's own notices (no runtime folder, font fallbacks) are not this command's business: its
// output and errors are the lines it writes itself.
void DropQtNotices(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) std::fputs(qPrintable(message + '\n'), stderr);
}

struct BookOptions {
    std::string levels; // the ticked levels in box order, e.g. "025"
    int pages = 0;
    int perPage = 0;
    int blockSize = 3;
    bool showLevel = false;
    bool randomOrder = false;
    bool autoCreate = false;
    std::string book;
    std::string out;
};

// The digits 0-6 as ticked boxes: each once, in box order. False on anything else.
bool ReadLevels(const std::string& text, std::string& levels) {
    if (text.empty()) return false;
    bool ticked[7] = {};
    for (char c : text) {
        if (c < '0' || c > '6') return false;
        ticked[c - '0'] = true;
    }
    levels.clear();
    for (int level = 0; level < 7; ++level)
        if (ticked[level]) levels += static_cast<char>('0' + level);
    return true;
}

// 0 when the options are usable, else 2 after saying why.
int ParseOptions(CommandContext& context, BookOptions& options) {
    std::string levels;
    Options reader("print");
    reader.Text("--levels", levels)
        .Required()
        .Number("--pages", 1, 500, options.pages)
        .Required()
        .Number("--per-page", 1, 4, options.perPage)
        .Required()
        .Text("--out", options.out)
        .Required()
        .GridSize(options.blockSize)
        .Flag("--show-level", options.showLevel)
        .Flag("--random", options.randomOrder)
        .Flag("--auto-create", options.autoCreate)
        .Text("--book", options.book);
    if (!reader.Read(context)) return 2;
    auto& err = *context.err;
    if (!ReadLevels(levels, options.levels)) {
        err << "sv-cli print: --levels takes digits 0 to 6, e.g. 025\n";
        return 2;
    }
    const bool offered = options.perPage == 1 || options.perPage == 2 ||
                         (options.perPage == 4 && options.blockSize == 3);
    if (!offered) {
        err << "sv-cli print: --per-page is 1, 2 or 4 on 9x9 grids, 1 or 2 on 16x16\n";
        return 2;
    }
    return 0;
}

} // namespace

int RunPrint(CommandContext& context) {
    BookOptions options;
    if (const int status = ParseOptions(context, options); status != 0) return status;
    const std::string book =
        options.book.empty() ? FileLocations::ForProgram(ExecutableFolder()).KeptFile(kBookFileName)
                             : options.book;
    if (!CheckBook("print", book, *context.err)) return 1;

    // Painting text needs a GUI application; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QtMessageHandler previousHandler = qInstallMessageHandler(DropQtNotices);
    int argc = 1;
    char name[] = "sv-cli";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);

    CreatorSession session(context.seed);
    session.SetBlockSize(options.blockSize);
    Creator& creator = *session.creator;
    creator.InitCreator(ExecutableFolder());
    creator.BookPath = book;
    creator.AutoCreate = options.autoCreate;

    PrintJob job(kMakerWebSite);
    job.PageCount = static_cast<int16_t>(options.pages);
    job.PerPage = static_cast<int16_t>(options.perPage);
    job.ShowLevel = options.showLevel;
    // As in the dialog, a random order needs two levels or more.
    const bool randomOrder = options.randomOrder && options.levels.size() > 1;
    job.PageLevels = BuildPageLevels(options.levels, job.PageCount, randomOrder, creator.Random());

    SilentFeedback feedback;
    const QString out = QString::fromLocal8Bit(options.out.c_str());
    int emptyGrids = 0;
    const QString error = WritePdf(out, PdfPageLayout(), [&](Printer& printer) {
        emptyGrids = job.PrintBook(printer, creator, feedback);
    });
    qInstallMessageHandler(previousHandler);
    if (!error.isEmpty()) {
        *context.err << "sv-cli print: cannot write " << Printable(options.out) << ": "
                     << error.toStdString() << "\n";
        return 1;
    }
    // A level without puzzles prints empty grids, as in the game; say so once per message.
    std::map<std::string, int> said;
    for (const std::string& message : session.seam.messages) ++said[message];
    for (const auto& [message, times] : said)
        *context.err << "sv-cli print: " << Printable(message) << " (" << times << "x)\n";
    *context.out << JsonObject()
                        .Add("out", options.out)
                        .Add("pages", static_cast<long long>(job.PageCount))
                        .Add("perPage", static_cast<long long>(job.PerPage))
                        .Add("pageLevels", job.PageLevels.substr(0, job.PageCount))
                        .Str()
                 << '\n';
    ReportFailedSaves("print", book, creator.FailedSaves, creator.LastSaveFailure, *context.err);
    // Pages that went out without their puzzles are no book the caller asked for.
    if (emptyGrids > 0)
        *context.err << "sv-cli print: " << emptyGrids << " grid(s) printed without a puzzle\n";
    return creator.FailedSaves == 0 && emptyGrids == 0 ? 0 : 1;
}

} // namespace sv::cli
