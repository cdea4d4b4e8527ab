#pragma once
// New puzzles made ahead on other threads while a long job (a printed book) works through its
// grids on the calling thread. The job's own logic still decides, grid by grid, when it needs a
// new puzzle (CreatePuzzle generates only when the book cannot supply one); the prefetch keeps
// a few puzzles of each level it was asked for ready, so that need is met at once.
//
// Puzzle k of level L always comes from the same random stream, derived from the seed, L and
// k, whichever thread makes it and whenever: one seed gives the same puzzles in the same order
// whatever the number of threads.
#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "creator/BulkGeneration.h"
#include "creator/LevelTables.h"

namespace sv {

class PuzzlePrefetch {
public:
    struct Plan {
        int blockSize = 3;
        int jobs = 1;
        uint64_t seed = 0;
        // The job's grids of each level: the most puzzles of it the job can ask for.
        std::array<int, kLevelCount> grids{};
        // Levels the job is sure to ask for: made ahead from the start. Any other level with a
        // budget is made ahead from its first Take on.
        std::array<bool, kLevelCount> certain{};
    };

    explicit PuzzlePrefetch(const Plan& plan);
    // Stops the threads; puzzles made and not taken are dropped.
    ~PuzzlePrefetch();

    PuzzlePrefetch(const PuzzlePrefetch&) = delete;
    PuzzlePrefetch& operator=(const PuzzlePrefetch&) = delete;

    // Says the job starts its next grid, of `level`: the puzzles made ahead are kept to the
    // grids left after it.
    void StartGrid(int level);

    // The next puzzle of `level`, checked at its level and graded for the book as
    // BulkPuzzle::bookLevel. Waits for it, calling `waiting` on this thread about every 50 ms
    // meanwhile; nothing when the job has had a puzzle for each of its grids of the level.
    std::optional<BulkPuzzle> Take(int level, const std::function<void()>& waiting);

    // The seed of puzzle `index` of `level` (the streams of Plan::seed).
    static uint64_t StreamSeed(uint64_t seed, int level, int index);

private:
    // Puzzles of each level ready or being made ahead of the takes, never more than the job has
    // grids of that level left: what is made and not taken is work lost.
    static constexpr int kAhead = 2;
    void Work();
    // Under the lock: the next (level, index) a thread should make, if any.
    std::optional<std::pair<int, int>> NextToMake() const;

    Plan plan_;
    std::mutex mutex_;
    std::condition_variable madeChanged_, demandChanged_;
    std::array<int, kLevelCount> gridsLeft_{}; // grids after the one started, per level
    std::array<int, kLevelCount> taken_{};     // puzzles handed out, per level
    std::array<int, kLevelCount> claimed_{};   // puzzles made or being made, per level
    std::array<bool, kLevelCount> wanted_{};   // made ahead
    int waitedFor_ = -1;                       // the level a Take waits for, made first
    std::map<std::pair<int, int>, BulkPuzzle> made_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace sv
