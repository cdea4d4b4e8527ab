// Time per new puzzle, per level and grid size, as the supply makes it: GeneratePuzzle until a
// ten-trial grading agrees. Iteration i uses seed i, so every run (and every build) generates
// the same puzzles and the figures compare like with like. Reports CPU time per puzzle, the
// mean over the seeds; per-puzzle medians and percentiles come from bench/generate_times.sh.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "creator/Creator.h"
#include "host/HeadlessSeam.h"
#include "language/UiText.h"
#include "solver/Sudoku.h"

namespace {

void Generate(benchmark::State& state, int blockSize) {
    const int level = static_cast<int>(state.range(0));
    sv::HeadlessSeam seam;
    sv::Sudoku model(&seam);
    model.BlockSize = blockSize;
    model.SetupGeometry();
    uint64_t seed = 0;
    int64_t gradings = 0;
    for (auto _ : state) {
        sv::SeededRandom random(++seed);
        sv::Creator creator(model, seam, random);
        const std::string puzzle = creator.GenerateCheckedPuzzle(level);
        benchmark::DoNotOptimize(puzzle.data());
        gradings += creator.GradingCount;
    }
    state.counters["gradings"] =
        benchmark::Counter(static_cast<double>(gradings), benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK_CAPTURE(Generate, 9x9, 3)
    ->DenseRange(0, 6)
    ->Iterations(60)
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
