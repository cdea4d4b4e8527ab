#pragma once
// Many new puzzles of one level at once, on several threads: `sv-cli generate --jobs N`. Each
// puzzle has a random stream of its own, derived from one seed and the puzzle's number, so a
// seed gives the same puzzles in the same order whatever the number of threads.
#include <cstdint>
#include <functional>
#include <string>

namespace sv {

struct BulkRequest {
    int level = 0;
    int blockSize = 3;
    int64_t count = 1;
    int jobs = 1;
    uint64_t seed = 0;
    // Also grade each puzzle as SaveToBook does (ten trials), on the puzzle's own stream, so
    // the caller can store it with Creator::StoreInBook.
    bool gradeForBook = false;
};

struct BulkPuzzle {
    std::string puzzle;   // a GridString that a ten-trial grading put at the level
    int bookLevel = -1;   // the level SaveToBook's grading gives (gradeForBook), else -1
    double seconds = 0;   // generating and checking it, on its thread
    int64_t attempts = 0; // GeneratePuzzle calls
    int64_t gradings = 0; // gradings, not counting the book's
};

// The seed of puzzle `index`'s random stream. The first puzzle uses `seed` itself, so it is
// the puzzle one generator seeded with `seed` makes; the others get well-mixed seeds, whose
// streams do not run into each other.
uint64_t PuzzleStreamSeed(uint64_t seed, int64_t index);

// The machine's cores, at least 1.
int DefaultJobCount();

// Generates request.count puzzles on min(jobs, count) threads and hands each to deliver on
// the calling thread, in order 0, 1, 2, ... as soon as it and those before it are ready.
// Threads run at most a few puzzles ahead of the delivery, so memory stays small whatever the
// count.
void GenerateInBulk(const BulkRequest& request,
                    const std::function<void(int64_t index, BulkPuzzle& puzzle)>& deliver);

} // namespace sv
