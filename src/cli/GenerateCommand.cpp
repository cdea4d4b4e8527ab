// sv-cli generate --level L [--size 9|16] [--count N] [--book FILE] [--stats]: the generating
// branch of the puzzle supply, one new puzzle per line.
#include <chrono>
#include <cstdio>
#include <ostream>

#include "cli/CreatorCommands.h"
#include "cli/CreatorCommandSupport.h"
#include "cli/Json.h"
#include "cli/Options.h"
#include "creator/LevelTables.h"

namespace sv::cli {

int RunGenerate(CommandContext& context) {
    int level = 0;
    int blockSize = 3;
    int count = 1;
    std::string book;
    bool stats = false;
    if (!Options("generate")
             .Number("--level", 0, kLevelCount - 1, level)
             .Required()
             .GridSize(blockSize)
             .Number("--count", 1, 1000000, count)
             .Text("--book", book)
             .Flag("--stats", stats)
             .Read(context))
        return 2;
    CreatorSession session(context.seed);
    session.SetBlockSize(blockSize);
    Creator& creator = *session.creator;
    creator.BookPath = book;

    for (int n = 0; n < count; ++n) {
        const auto start = std::chrono::steady_clock::now();
        const int64_t attemptsBefore = creator.GenerateCount;
        const int64_t gradingsBefore = creator.GradingCount;
        std::string puzzle;
        do {
            puzzle = creator.GeneratePuzzle(level);
        } while (creator.GradePuzzle(puzzle, GradingMode::TenTrials) != level);
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        const int64_t attempts = creator.GenerateCount - attemptsBefore;
        const int64_t gradings = creator.GradingCount - gradingsBefore;
        if (!book.empty()) {
            std::string stored = puzzle; // SaveToBook leaves its argument encoded
            creator.SaveToBook(stored);
        }
        JsonObject line;
        line.Add("puzzle", puzzle).Add("level", static_cast<long long>(level));
        if (stats) {
            char text[32];
            std::snprintf(text, sizeof text, "%.4f", seconds.count());
            line.AddRaw("seconds", text)
                .Add("attempts", static_cast<long long>(attempts))
                .Add("gradings", static_cast<long long>(gradings));
        }
        *context.out << line.Str() << '\n';
        context.out->flush();
    }
    return 0;
}

} // namespace sv::cli
