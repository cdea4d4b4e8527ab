/*
 * Makes puzzles ahead of a job on worker threads, handing each one out in order of its index per
 * level. The constructor starts the workers, which wait on demandChanged_ until NextToMake names a
 * (level, index), claim it, build it outside the lock and store it in made_. Take marks its level
 * wanted, waits on madeChanged_ for the puzzle at taken_[level], then removes it and wakes the
 * workers to refill. StartGrid lowers how far ahead a level may be made, and the destructor sets
 * stopping_ and joins every thread.
 */
#include "creator/PuzzlePrefetch.h"

#include <algorithm>
#include <chrono>

#include "creator/Creator.h"
#include "host/HeadlessSeam.h"
#include "solver/Sudoku.h"

namespace sv {

PuzzlePrefetch::PuzzlePrefetch(const Plan& plan)
    : plan_(plan), gridsLeft_(plan.grids), wanted_(plan.certain) {
    // A plan with no jobs or fewer still gets one worker, so Take always has a thread to make its
    // puzzle.
    const int jobs = plan.jobs < 1 ? 1 : plan.jobs;
    threads_.reserve(static_cast<size_t>(jobs));
    for (int j = 0; j < jobs; ++j) threads_.emplace_back([this] { Work(); });
}

PuzzlePrefetch::~PuzzlePrefetch() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so no worker can miss it between its predicate check and its wait.
        stopping_ = true;
    }
    demandChanged_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

uint64_t PuzzlePrefetch::StreamSeed(uint64_t seed, int level, int index) {
    // The level is offset by one before the index is mixed in, so level 0 still gets a stream
    // separate from the seed.
    return PuzzleStreamSeed(PuzzleStreamSeed(seed, level + 1), index);
}

std::optional<std::pair<int, int>> PuzzlePrefetch::NextToMake() const {
    // The puzzle a Take waits for goes first, then the level furthest behind its takes.
    if (waitedFor_ >= 0 && claimed_[waitedFor_] == taken_[waitedFor_])
        return std::pair{waitedFor_, claimed_[waitedFor_]};
    std::optional<std::pair<int, int>> next;
    int leastAhead = kAhead;
    for (int level = 0; level < kLevelCount; ++level) {
        const int ahead = claimed_[level] - taken_[level];
        // The cap is the smaller of kAhead and the grids left: with kAhead 2 and one grid left, at
        // most one puzzle of that level is made ahead. Ties go to the lowest level, because only a
        // strictly smaller lead replaces the choice.
        if (wanted_[level] && ahead < std::min(kAhead, gridsLeft_[level]) && ahead < leastAhead) {
            leastAhead = ahead;
            next = std::pair{level, claimed_[level]};
        }
    }
    return next;
}

void PuzzlePrefetch::Work() {
    // Each worker has its own seam and model, so only the queue is shared with the other threads.
    HeadlessSeam seam;
    Sudoku model(&seam);
    model.BlockSize = plan_.blockSize;
    model.SetupGeometry();
    for (;;) {
        std::pair<int, int> job;
        {
            std::unique_lock lock(mutex_);
            demandChanged_.wait(lock, [&] { return stopping_ || NextToMake(); });
            if (stopping_) return;
            job = *NextToMake();
            ++claimed_[job.first];
        }
        // The stream depends on the level and index alone, not on which worker drew the job.
        SeededRandom random(StreamSeed(plan_.seed, job.first, job.second));
        Creator creator(model, seam, random);
        BulkPuzzle puzzle;
        puzzle.puzzle = creator.GenerateCheckedPuzzle(job.first);
        puzzle.bookLevel = creator.GradePuzzle(puzzle.puzzle, GradingMode::TenTrialsWithStatus);
        {
            std::lock_guard lock(mutex_);
            made_.emplace(job, std::move(puzzle));
        }
        madeChanged_.notify_all();
    }
}

void PuzzlePrefetch::StartGrid(int level) {
    if (level < 0 || level >= kLevelCount) return;
    std::lock_guard lock(mutex_);
    if (gridsLeft_[level] > 0) --gridsLeft_[level];
}

std::optional<BulkPuzzle> PuzzlePrefetch::Take(int level, const std::function<void()>& waiting) {
    if (level < 0 || level >= kLevelCount) return std::nullopt;
    std::unique_lock lock(mutex_);
    // The budget is plan_.grids, not gridsLeft_, and NextToMake serves the awaited level first
    // without the gridsLeft_ cap, so a Take inside the budget is always made.
    if (taken_[level] >= plan_.grids[level]) return std::nullopt;
    const std::pair<int, int> key{level, taken_[level]};
    wanted_[level] = true;
    waitedFor_ = level;
    demandChanged_.notify_all();
    while (!madeChanged_.wait_for(lock, std::chrono::milliseconds(50),
                                  [&] { return made_.count(key) != 0; })) {
        // The lock is let go while the callback runs, so workers can store puzzles and the caller
        // can reach StartGrid meanwhile.
        lock.unlock();
        if (waiting) waiting();
        lock.lock();
    }
    const auto entry = made_.find(key);
    BulkPuzzle puzzle = std::move(entry->second);
    made_.erase(entry);
    ++taken_[level];
    waitedFor_ = -1;
    lock.unlock();
    // Taking one puzzle opens room for another of this level ahead, so idle workers are woken.
    demandChanged_.notify_all();
    return puzzle;
}

} // namespace sv
