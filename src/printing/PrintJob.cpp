#include "printing/PrintJob.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "creator/BulkGeneration.h"
#include "creator/Creator.h"
#include "creator/PuzzlePrefetch.h"
#include "language/UiText.h"
#include "printing/PageLayout.h"
#include "printing/PageLevels.h"
#include "printing/Printer.h"
#include "printing/PrintFeedback.h"
#include "solver/CellUnits.h"
#include "solver/Sudoku.h"

namespace sv {

namespace {

constexpr double kSymbolPointsPerCm = 20.0; // symbol font: 20 points per cm of cell
constexpr double kCaptionShrink = 2.5;      // level caption: the symbol size / 2.5
constexpr double kFooterPoints = 8.0;
constexpr int kBlockLineWidth = 8; // device pixels
constexpr int kCellLineWidth = 1;

// New puzzles for a book, made ahead on every core: those of levels the book has none of from
// the start, the others once the job first asks for one.
PuzzlePrefetch::Plan PrefetchPlan(const PrintJob& job, Creator& creator) {
    PuzzlePrefetch::Plan plan;
    plan.blockSize = creator.Model().BlockSize;
    plan.jobs = DefaultJobCount();
    // Drawn from the creator's source, so a seeded run prints the same book again.
    for (int half = 0; half < 2; ++half)
        plan.seed =
            (plan.seed << 32) | static_cast<uint64_t>(creator.Random().Next() * 4294967296.0);
    const int grids = GridsOnPage(job.PerPage);
    for (int page = 1; page <= job.PageCount; ++page)
        plan.grids[PageLevel(job.PageLevels, page)] += grids;
    for (int level = 0; level < kLevelCount; ++level)
        plan.certain[level] = plan.grids[level] > 0 && creator.SectionCount(level) == 0;
    return plan;
}

// Hands the creator a prefetch for as long as it lives.
class PrefetchInUse {
public:
    PrefetchInUse(Creator& creator, PuzzlePrefetch& prefetch) : creator_(creator) {
        creator_.UsePrefetch(&prefetch);
    }
    ~PrefetchInUse() { creator_.UsePrefetch(nullptr); }
    PrefetchInUse(const PrefetchInUse&) = delete;
    PrefetchInUse& operator=(const PrefetchInUse&) = delete;

private:
    Creator& creator_;
};

} // namespace

PrintJob::PrintJob(std::string footerAddress) : footerAddress_(std::move(footerAddress)) {}

void PrintJob::InitPrintJob() {
    ShowLevel = false;
    PageCount = 1;
    PerPage = 1;
    PageLevels.clear();
}

void PrintJob::PrintCurrentPuzzle(Printer& printer, const std::string& displayedGrid, int blockSize,
                                  PrintFeedback& feedback) const {
    PrintPages(
        printer, blockSize, [&displayedGrid](int) { return displayedGrid; }, feedback);
}

int PrintJob::PrintBook(Printer& printer, Creator& creator, PrintFeedback& feedback) const {
    const std::string printing = UiString(Text::PrintingPuzzle);
    // One reading of the book for the whole job, not one per grid.
    const BookHold hold(creator);
    // With automatic creation, the new puzzles the job asks for are made on every core ahead of
    // the grids that need them.
    std::optional<PuzzlePrefetch> prefetch;
    std::optional<PrefetchInUse> inUse;
    if (creator.AutoCreate && PageCount > 0) {
        prefetch.emplace(PrefetchPlan(*this, creator));
        inUse.emplace(creator, *prefetch);
    }
    int emptyGrids = 0;
    PrintPages(
        printer, creator.Model().BlockSize,
        [&](int level) {
            if (prefetch) prefetch->StartGrid(level);
            std::string s = creator.CreatePuzzle(level);
            if (s.empty()) ++emptyGrids;
            if (!s.empty()) s = creator.ScramblePuzzle(s);
            // Generating a puzzle puts its own texts in the status strip and hides it at the
            // end; the book's text comes back for the rest of the print.
            feedback.ShowStatus(printing);
            return s;
        },
        feedback);
    return emptyGrids;
}

void PrintJob::PrintPages(Printer& printer, int blockSize, const PuzzleSource& nextPuzzle,
                          PrintFeedback& feedback) const {
    if (PageCount <= 0) return;
    printer.PreparePrinter();
    const int n = blockSize * blockSize;
    const PageLayout layout =
        ComputePageLayout(printer.PrintableWidth(), printer.PrintableHeight(), n, PerPage);
    feedback.ShowProgress(0, PageCount);
    for (int page = 1; page <= PageCount; ++page) {
        printer.SetFontBold(true);
        printer.SetFontSize(kSymbolPointsPerCm * layout.cellSize);
        const int level = PageLevel(PageLevels, page);
        for (int g = 0; g < layout.grids; ++g)
            DrawGrid(printer, blockSize, layout.top[g], layout.left[g], layout.cellSize,
                     nextPuzzle(level), level);
        printer.SetFontSize(kFooterPoints);
        printer.SetFontBold(false);
        DrawFooterLine(printer, "Page " + std::to_string(page) + "/" + std::to_string(PageCount),
                       2);
        DrawFooterLine(printer, footerAddress_, 1);
        feedback.ShowProgress(page, PageCount);
        feedback.LetEventsThrough();
        // A break only between pages: the last page is not followed by an empty one.
        if (page < PageCount) printer.NewPage();
    }
    printer.EndDoc();
    feedback.HideProgress();
}

void PrintJob::DrawFooterLine(Printer& printer, const std::string& text,
                              int linesAboveBottom) const {
    // Centred to the whole centimetre: the width left over is rounded (halves to even) and
    // then halved with the remainder dropped.
    const double spare = std::nearbyint(printer.PrintableWidth() - printer.TextWidth(text));
    const double x = static_cast<double>(static_cast<long long>(spare) / 2);
    const double y = printer.PrintableHeight() - linesAboveBottom * printer.TextHeight(text);
    printer.DrawText(x, y, text);
}

void PrintJob::DrawGrid(Printer& printer, int blockSize, double top, double left, double cellSize,
                        std::string_view puzzle, int level) const {
    const int n = blockSize * blockSize;
    const double side = n * cellSize;
    const double bottom = top + side;
    const double right = left + side;
    auto lineWidth = [&](int j) { return j % blockSize == 0 ? kBlockLineWidth : kCellLineWidth; };
    for (int j = 0; j <= n; ++j) {
        if (bottom >= printer.PrintableHeight()) break;
        printer.SetLineWidth(lineWidth(j));
        printer.DrawLine(left + j * cellSize, top, left + j * cellSize, bottom);
    }
    for (int j = 0; j <= n; ++j) {
        if (right >= printer.PrintableWidth()) break;
        printer.SetLineWidth(lineWidth(j));
        printer.DrawLine(left, top + j * cellSize, right, top + j * cellSize);
    }
    if (ShowLevel) {
        const double size = printer.FontSize();
        printer.SetFontSize(size / kCaptionShrink);
        const std::string caption = LevelCaption(level);
        printer.DrawText(left + side / 2 - printer.TextWidth(caption) / 2,
                         top + side + printer.TextHeight(caption), caption);
        printer.SetFontSize(size);
    }
    const size_t cells = std::min(puzzle.size(), static_cast<size_t>(n * n));
    std::string symbol(1, ' ');
    for (size_t i = 0; i < cells; ++i) {
        if (puzzle[i] == '0') continue;
        symbol[0] = puzzle[i];
        const CellUnits at = UnitsOfCell(static_cast<int>(i), blockSize);
        const double centreX = left + at.column * cellSize + cellSize / 2;
        const double centreY = top + at.row * cellSize + cellSize / 2;
        printer.DrawText(centreX - printer.TextWidth(symbol) / 2,
                         centreY - printer.TextHeight(symbol) / 2, symbol);
    }
}

std::string ReadDisplayedGrid(int cellCount, const std::function<std::string(int)>& cellText) {
    std::string grid;
    grid.reserve(cellCount > 0 ? static_cast<size_t>(cellCount) : 0);
    for (int i = 1; i <= cellCount; ++i) {
        const std::string text = cellText(i);
        grid += text.empty() ? std::string("0") : text;
    }
    return grid;
}

std::string LevelCaption(int level) {
    if (level < 0 || level > 6) level = 0;
    return UiString(Text::Level) + " : " + UiString(LevelText(level));
}

} // namespace sv
