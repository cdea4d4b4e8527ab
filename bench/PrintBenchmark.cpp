// How long a book takes to print and how much memory it needs: 4 grids a page of the seven
// levels in turn, from the shipped book or from an empty book with automatic creation on (the
// generator then runs whenever the book cannot hand out a new puzzle), drawn on a counting
// printer (the layout and the puzzle supply alone) or written as a real PDF file.
// Run each case in its own process to read its peak memory: bench/print_book.sh does.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <QGuiApplication>
#include <string>

#include "creator/Creator.h"
#include "host/HeadlessSeam.h"
#include "language/UiText.h"
#include "printing/PageLevels.h"
#include "printing/PdfOutput.h"
#include "printing/Printer.h"
#include "printing/PrintFeedback.h"
#include "printing/PrintJob.h"
#include "solver/Sudoku.h"

namespace {

namespace fs = std::filesystem;

// The recorder of the tests without the storage: it counts the calls, so its own memory does
// not grow with the book.
class CountingPrinter : public sv::Printer {
public:
    long long calls = 0;
    void PreparePrinter() override { ++calls; }
    double PrintableWidth() const override { return 20.0; }
    double PrintableHeight() const override { return 28.7; }
    void SetLineWidth(int) override { ++calls; }
    void DrawLine(double, double, double, double) override { ++calls; }
    void SetFontSize(double points) override { points_ = points; }
    double FontSize() const override { return points_; }
    void SetFontBold(bool) override { ++calls; }
    double TextWidth(const std::string& text) const override { return text.size() * 0.02; }
    double TextHeight(const std::string&) const override { return 0.4; }
    void DrawText(double, double, const std::string&) override { ++calls; }
    void NewPage() override { ++calls; }
    void EndDoc() override { ++calls; }

private:
    double points_ = 10;
};

enum class Output { Counting, Pdf };
enum class Book { Shipped, EmptyAutoCreate };

double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void PrintBook(benchmark::State& state, Output output, Book bookKind) {
    const int pages = static_cast<int>(state.range(0));
    const fs::path dir = fs::temp_directory_path() / ("sv-print-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    sv::HeadlessSeam seam;
    sv::Sudoku model(&seam);
    model.BlockSize = 3;
    model.SetupGeometry();
    sv::SeededRandom random(1);
    sv::Creator creator(model, seam, random);
    creator.InitLevelLabels();
    sv::PrintJob job("https://sudoku-voltane.example.org/");
    job.PageCount = static_cast<int16_t>(pages);
    job.PerPage = 4;
    job.ShowLevel = true;
    job.PageLevels = sv::BuildPageLevels("0123456", pages, true, random);
    sv::SilentFeedback feedback;
    long long generated = 0;
    for (auto _ : state) {
        if (bookKind == Book::Shipped) {
            creator.BookPath = SV_SHIPPED_BOOK;
        } else {
            state.PauseTiming();
            creator.BookPath = (dir / "empty.par").string();
            fs::remove(creator.BookPath);
            creator.AutoCreate = true;
            state.ResumeTiming();
        }
        const long long before = creator.GenerateCount;
        if (output == Output::Counting) {
            CountingPrinter printer;
            job.PrintBook(printer, creator, feedback);
            benchmark::DoNotOptimize(printer.calls);
        } else {
            const QString error = sv::WritePdf(
                QString::fromStdString((dir / "book.pdf").string()), sv::PdfPageLayout(),
                [&](sv::Printer& printer) { job.PrintBook(printer, creator, feedback); });
            if (!error.isEmpty()) state.SkipWithError(qPrintable(error));
        }
        generated += creator.GenerateCount - before;
    }
    state.counters["grids"] = pages * 4.0;
    state.counters["generator_runs"] =
        benchmark::Counter(static_cast<double>(generated), benchmark::Counter::kAvgIterations);
    state.counters["peak_rss_MB"] = PeakRssMb();
    if (output == Output::Pdf)
        state.counters["pdf_MB"] =
            static_cast<double>(fs::file_size(dir / "book.pdf")) / (1024.0 * 1024.0);
    fs::remove_all(dir);
}

void ShippedBookCounting(benchmark::State& s) {
    PrintBook(s, Output::Counting, Book::Shipped);
}
void ShippedBookPdf(benchmark::State& s) {
    PrintBook(s, Output::Pdf, Book::Shipped);
}
void EmptyBookAutoCreateCounting(benchmark::State& s) {
    PrintBook(s, Output::Counting, Book::EmptyAutoCreate);
}
void EmptyBookAutoCreatePdf(benchmark::State& s) {
    PrintBook(s, Output::Pdf, Book::EmptyAutoCreate);
}

} // namespace

BENCHMARK(ShippedBookCounting)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(ShippedBookPdf)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(EmptyBookAutoCreateCounting)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(EmptyBookAutoCreatePdf)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    // Text on a PDF page needs a GUI application; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char name[] = "print_bench";
    char* qtArgv[] = {name, nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    sv::SetDefaultUiTexts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
