// Time per new puzzle, per level and grid size, as the supply makes it: GeneratePuzzle until a
// ten-trial grading agrees. Iteration i uses seed i, so every run (and every build) generates
// the same puzzles and the figures compare like with like. Reports CPU time per puzzle, the
// mean over the seeds, and as counters the median and 90th percentile of each puzzle's own
// CPU time (this thread's clock), which a machine shared with other work disturbs far less
// than the wall clock.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "creator/Creator.h"
#include "host/HeadlessSeam.h"
#include "language/UiText.h"
#include "solver/Sudoku.h"

namespace {

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void Generate(benchmark::State& state, int blockSize) {
    const int level = static_cast<int>(state.range(0));
    sv::HeadlessSeam seam;
    sv::Sudoku model(&seam);
    model.BlockSize = blockSize;
    model.SetupGeometry();
    uint64_t seed = 0;
    int64_t gradings = 0;
    std::vector<double> ms;
    for (auto _ : state) {
        const double start = ThreadCpuMs();
        sv::SeededRandom random(++seed);
        sv::Creator creator(model, seam, random);
        const std::string puzzle = creator.GenerateCheckedPuzzle(level);
        benchmark::DoNotOptimize(puzzle.data());
        gradings += creator.GradingCount;
        ms.push_back(ThreadCpuMs() - start);
    }
    std::sort(ms.begin(), ms.end());
    const size_t n = ms.size();
    state.counters["median_ms"] = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    state.counters["p90_ms"] = ms[(9 * n + 9) / 10 - 1];
    state.counters["gradings"] =
        benchmark::Counter(static_cast<double>(gradings), benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK_CAPTURE(Generate, 9x9, 3)
    ->DenseRange(0, 6)
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Generate, 16x16, 4)
    ->DenseRange(0, 6)
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    sv::SetDefaultUiTexts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
