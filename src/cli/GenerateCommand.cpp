// sv-cli generate --level L [--size 9|16] [--count N] [--jobs N] [--book FILE] [--stats]: the
// generating branch of the puzzle supply, one new puzzle per line, generated on N threads.
#include <cstdio>
#include <ostream>

#include "cli/CreatorCommands.h"
#include "cli/CreatorCommandSupport.h"
#include "cli/Json.h"
#include "creator/BulkGeneration.h"

namespace sv::cli {

int RunGenerate(CommandContext& context) {
    PuzzleRequest request;
    int count = 1;
    int jobs = DefaultJobCount();
    bool stats = false;
    Options options("generate");
    request.AddTo(options)
        .Number("--count", 1, 1000000, count)
        .Number("--jobs", 1, 256, jobs)
        .Flag("--stats", stats);
    if (!options.Read(context)) return 2;
    const bool saving = !request.book.empty();
    if (saving && !CheckBook("generate", request.book, *context.err)) return 1;
    // The threads generate; this one prints and saves, in order, so the lines stay whole and
    // the book gets the same puzzles in the same order whatever --jobs is.
    CreatorSession session(context.seed, request.blockSize);
    Creator& creator = *session.creator;
    creator.BookPath = request.book;

    BulkRequest bulk;
    bulk.level = request.level;
    bulk.blockSize = request.blockSize;
    bulk.count = count;
    bulk.jobs = jobs;
    bulk.seed = context.seed ? *context.seed : ClockSeed();
    bulk.gradeForBook = saving;
    GenerateInBulk(bulk, [&](int64_t, BulkPuzzle& generated) {
        JsonObject line;
        line.Add("puzzle", generated.puzzle).Add("level", static_cast<long long>(request.level));
        if (stats) {
            char text[32];
            std::snprintf(text, sizeof text, "%.4f", generated.seconds);
            line.AddRaw("seconds", text)
                .Add("attempts", static_cast<long long>(generated.attempts))
                .Add("gradings", static_cast<long long>(generated.gradings));
        }
        // Printed first: a puzzle the book cannot keep is still the command's answer.
        *context.out << line.Str() << '\n';
        context.out->flush();
        if (saving) {
            std::string stored = generated.puzzle; // StoreInBook leaves its argument encoded
            const BookSave saved = creator.StoreInBook(stored, generated.bookLevel);
            if (saved.outcome == BookSaveOutcome::Failed)
                ReportFailedSaves("generate", request.book, 1, saved.file, *context.err);
        }
    });
    return creator.FailedSaves == 0 ? 0 : 1;
}

} // namespace sv::cli
