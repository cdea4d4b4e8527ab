// How long the help viewer takes to show a document: the RTF read, the text document filled
// and laid out at the viewer's width. The hostile case is one paragraph of many styled runs
// (bold on, a letter, bold off, a letter), whose cost once grew faster than the square of the
// runs; the shipped help is the ordinary case.
#include <benchmark/benchmark.h>
#include <fstream>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextDocument>
#include <QTextEdit>
#include <sstream>
#include <string>

#include "language/RtfReader.h"
#include "dialogs/RtfTextDocument.h"

namespace {

std::string StyledRuns(std::int64_t runs) {
    std::string rtf = "{\\rtf1 ";
    for (std::int64_t i = 0; i < runs / 2; ++i) rtf += "\\b x\\b0 y";
    return rtf + "}";
}

std::string ShippedHelp() {
    std::ifstream in(SV_HELP_FILE, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void Show(benchmark::State& state, const std::string& rtf) {
    for (auto _ : state) {
        QTextEdit viewer;
        viewer.setReadOnly(true);
        viewer.resize(800, 600);
        sv::FillTextDocument(*viewer.document(), sv::ReadRtf(rtf), 1.0);
        benchmark::DoNotOptimize(viewer.document()->documentLayout()->documentSize());
    }
    state.counters["bytes"] = static_cast<double>(rtf.size());
}

// 8 MiB, the largest help file the viewer reads: styled runs in one paragraph, or in paragraphs
// of 2,000 runs each (the most a paragraph shows styled) until the reader's run limit.
std::string EightMiB(bool paragraphs) {
    std::string rtf = "{\\rtf1 ";
    for (std::size_t i = 0; rtf.size() < (8u << 20) - 16; ++i)
        rtf += paragraphs && i % 1000 == 999 ? "\\b x\\b0 y\\par " : "\\b x\\b0 y";
    return rtf + "}";
}

void EightMiBInOneParagraph(benchmark::State& state) {
    Show(state, EightMiB(false));
}

void EightMiBInParagraphsOf2000Runs(benchmark::State& state) {
    Show(state, EightMiB(true));
}

void ShippedHelpShown(benchmark::State& state) {
    Show(state, ShippedHelp());
}

void StyledRunsInOneParagraph(benchmark::State& state) {
    Show(state, StyledRuns(state.range(0)));
}

BENCHMARK(ShippedHelpShown)->Unit(benchmark::kMillisecond);
BENCHMARK(StyledRunsInOneParagraph)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(EightMiBInOneParagraph)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(EightMiBInParagraphsOf2000Runs)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
