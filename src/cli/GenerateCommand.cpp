// sv-cli generate --level L [--size 9|16] [--count N] [--book FILE] [--stats]: the generating
// branch of the puzzle supply, one new puzzle per line.
#include <chrono>
#include <cstdio>
#include <ostream>

#include "cli/CreatorCommands.h"
#include "cli/CreatorCommandSupport.h"
#include "cli/Json.h"

namespace sv::cli {

int RunGenerate(CommandContext& context) {
    PuzzleRequest request;
    int count = 1;
    bool stats = false;
    Options options("generate");
    request.AddTo(options).Number("--count", 1, 1000000, count).Flag("--stats", stats);
    if (!options.Read(context)) return 2;
    const bool saving = !request.book.empty();
    if (saving && !CheckBook("generate", request.book, *context.err)) return 1;
    CreatorSession session(context.seed, request.blockSize);
    Creator& creator = *session.creator;
    creator.BookPath = request.book;

    for (int n = 0; n < count; ++n) {
        const auto start = std::chrono::steady_clock::now();
        const int64_t attemptsBefore = creator.GenerateCount;
        const int64_t gradingsBefore = creator.GradingCount;
        std::string puzzle;
        do {
            puzzle = creator.GeneratePuzzle(request.level);
        } while (creator.GradePuzzle(puzzle, GradingMode::TenTrials) != request.level);
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        const int64_t attempts = creator.GenerateCount - attemptsBefore;
        const int64_t gradings = creator.GradingCount - gradingsBefore;
        JsonObject line;
        line.Add("puzzle", puzzle).Add("level", static_cast<long long>(request.level));
        if (stats) {
            char text[32];
            std::snprintf(text, sizeof text, "%.4f", seconds.count());
            line.AddRaw("seconds", text)
                .Add("attempts", static_cast<long long>(attempts))
                .Add("gradings", static_cast<long long>(gradings));
        }
        // Printed first: a puzzle the book cannot keep is still the command's answer.
        *context.out << line.Str() << '\n';
        context.out->flush();
        if (saving) {
            std::string stored = puzzle; // SaveToBook leaves its argument encoded
            const BookSave saved = creator.SaveToBook(stored);
            if (saved.outcome == BookSaveOutcome::Failed)
                ReportFailedSaves("generate", request.book, 1, saved.file, *context.err);
        }
    }
    return creator.FailedSaves == 0 ? 0 : 1;
}

} // namespace sv::cli
