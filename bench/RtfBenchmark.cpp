// How long the help's RTF reader takes on the shipped help and on hostile input of 8 MiB: deep
// nesting, a paragraph mark after another (stops at the paragraph limit), and a format change
// after every character (a run per character).
#include <benchmark/benchmark.h>
#include <fstream>
#include <sstream>
#include <string>

#include "language/RtfReader.h"

namespace {

constexpr std::size_t kHostileBytes = 8 << 20;

std::string Repeated(const std::string& piece) {
    std::string out;
    out.reserve(kHostileBytes + piece.size());
    while (out.size() < kHostileBytes) out += piece;
    return out;
}

const std::string& ShippedHelp() {
    static const std::string help = [] {
        std::ifstream in(SV_HELP_FILE, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }();
    return help;
}

void Read(benchmark::State& state, const std::string& rtf) {
    for (auto _ : state) benchmark::DoNotOptimize(sv::ReadRtf(rtf));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * rtf.size()));
}

void ShippedHelpDocument(benchmark::State& state) {
    Read(state, ShippedHelp());
}
void NestedGroups(benchmark::State& state) {
    static const std::string rtf = "{\\rtf1 " + std::string(kHostileBytes / 2, '{') + "x" +
                                   std::string(kHostileBytes / 2, '}');
    Read(state, rtf);
}
void ParagraphMarks(benchmark::State& state) {
    static const std::string rtf = Repeated("\\par ");
    Read(state, rtf);
}
void FormatPerCharacter(benchmark::State& state) {
    static const std::string rtf = Repeated("\\b x\\b0 y");
    Read(state, rtf);
}

BENCHMARK(ShippedHelpDocument);
BENCHMARK(NestedGroups)->Unit(benchmark::kMillisecond);
BENCHMARK(ParagraphMarks)->Unit(benchmark::kMillisecond);
BENCHMARK(FormatPerCharacter)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
