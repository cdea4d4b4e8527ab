/*
 * Generates a numbered series of puzzles on worker threads and delivers them in index order on the
 * calling thread. Each worker keeps its own headless seam and grid model, claims the next index
 * under one mutex, builds that puzzle from a stream seeded by seed and index, and files it in a
 * map keyed by index. The caller takes indices 0, 1, 2 in turn from the map and raises the
 * delivered count, which limits how far ahead workers may claim. If delivery throws, the workers
 * are stopped and joined before the exception goes on.
 */
#include "creator/BulkGeneration.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "creator/Creator.h"
#include "host/HeadlessSeam.h"
#include "solver/Sudoku.h"

namespace sv {
namespace {

// A new Creator starts both counters at zero, so attempts and gradings cover this puzzle only.
BulkPuzzle MakePuzzle(Sudoku& model, WindowSeam& seam, const BulkRequest& request, int64_t index) {
    SeededRandom random(PuzzleStreamSeed(request.seed, index));
    Creator creator(model, seam, random);
    const auto start = std::chrono::steady_clock::now();
    BulkPuzzle result;
    result.puzzle = creator.GenerateCheckedPuzzle(request.level);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    result.seconds = seconds.count();
    result.attempts = creator.GenerateCount;
    result.gradings = creator.GradingCount;
    // Read after the counters, so this grading is not counted in gradings; it continues the same
    // random stream.
    if (request.gradeForBook)
        result.bookLevel = creator.GradePuzzle(result.puzzle, GradingMode::TenTrialsWithStatus);
    return result;
}

} // namespace

uint64_t PuzzleStreamSeed(uint64_t seed, int64_t index) {
    // Index 0 keeps the seed unchanged.
    if (index == 0) return seed;
    // A different odd step and mixer than SeededRandom's, so stream i is not stream 0 shifted.
    uint64_t z = seed + static_cast<uint64_t>(index) * 0xD1B54A32D192ED03ull;
    z = (z ^ (z >> 32)) * 0xD6E8FEB86659FD93ull;
    z = (z ^ (z >> 32)) * 0xD6E8FEB86659FD93ull;
    return z ^ (z >> 32);
}

int DefaultJobCount() {
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void GenerateInBulk(const BulkRequest& request,
                    const std::function<void(int64_t index, BulkPuzzle& puzzle)>& deliver) {
    if (request.count <= 0) return;
    // For example, 8 jobs for 3 puzzles gives 3 threads.
    const int jobs = static_cast<int>(std::clamp<int64_t>(request.jobs, 1, request.count));
    // For example, with 2 jobs and 3 puzzles delivered, workers may claim indices up to 10.
    const int64_t ahead = 4 * static_cast<int64_t>(jobs); // claimed but not yet delivered

    std::mutex mutex;
    std::condition_variable readyChanged, deliveredChanged;
    std::map<int64_t, BulkPuzzle> ready;
    int64_t nextToClaim = 0;
    int64_t delivered = 0;
    bool stopping = false;

    auto work = [&] {
        HeadlessSeam seam;
        Sudoku model(&seam);
        model.BlockSize = request.blockSize;
        model.SetupGeometry();
        for (;;) {
            int64_t index = 0;
            {
                std::unique_lock lock(mutex);
                deliveredChanged.wait(lock, [&] {
                    return stopping || nextToClaim >= request.count ||
                           nextToClaim < delivered + ahead;
                });
                if (stopping || nextToClaim >= request.count) return;
                index = nextToClaim++;
            }
            // Made outside the lock so the threads generate in parallel; this thread's model is
            // reused for each puzzle it claims.
            BulkPuzzle puzzle = MakePuzzle(model, seam, request, index);
            {
                std::lock_guard lock(mutex);
                ready.emplace(index, std::move(puzzle));
            }
            // Only the delivering thread waits on readyChanged.
            readyChanged.notify_one();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(static_cast<size_t>(jobs));
    for (int j = 0; j < jobs; ++j) threads.emplace_back(work);

    auto stopAndJoin = [&] {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        deliveredChanged.notify_all();
        for (std::thread& thread : threads) thread.join();
    };
    try {
        for (int64_t index = 0; index < request.count; ++index) {
            BulkPuzzle puzzle;
            {
                std::unique_lock lock(mutex);
                // Later indices may already be waiting in the map; only this exact one ends the
                // wait.
                readyChanged.wait(lock, [&] { return ready.count(index) != 0; });
                auto entry = ready.find(index);
                puzzle = std::move(entry->second);
                ready.erase(entry);
                delivered = index + 1;
            }
            deliveredChanged.notify_all();
            // Called without the lock, so workers keep claiming and generating meanwhile.
            deliver(index, puzzle);
        }
    } catch (...) {
        // Workers already generating finish their puzzle before they see stopping; join waits for
        // them.
        stopAndJoin();
        throw;
    }
    stopAndJoin();
}

} // namespace sv
