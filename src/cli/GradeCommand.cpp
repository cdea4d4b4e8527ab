// sv-cli grade [--mode 0|1|2]: grades every puzzle line as the creator does.
#include <cstdio>
#include <ostream>

#include "cli/CreatorCommands.h"
#include "cli/CreatorCommandSupport.h"
#include "cli/Json.h"
#include "cli/Options.h"
#include "cli/PuzzleInput.h"

namespace sv::cli {

int RunGrade(CommandContext& context) {
    // --mode is checked to lie in 0 to 2 and is then cast straight to GradingMode.
    int mode = static_cast<int>(GradingMode::TenTrialsWithStatus);
    if (!Options("grade").Number("--mode", 0, 2, mode).Read(context)) return 2;
    // One session serves every line; no size is given here because each line sets its own below.
    CreatorSession session(context.seed);
    std::ostream& out = *context.out;
    const bool allGood = ForEachPuzzle(
        *context.in,
        [&](const PuzzleLine& puzzle) {
            session.SetBlockSize(puzzle.blockSize);
            const GradeDetails details =
                session.creator->GradePuzzleDetails(puzzle.cells, static_cast<GradingMode>(mode));
            char score[64];
            // %.15g keeps up to 15 significant digits without trailing zeros, so 2.5 prints as
            // 2.5. AddRaw writes it unquoted, as a JSON number.
            std::snprintf(score, sizeof score, "%.15g", details.score);
            out << JsonObject()
                       .Add("level", static_cast<long long>(details.level))
                       .Add("effort", static_cast<long long>(details.effort))
                       .Add("pattern", static_cast<long long>(details.pattern))
                       .AddRaw("K", score)
                       .Str()
                << '\n';
        },
        [&](const std::string& reason) { PrintLineError(out, reason); });
    // Bad lines were already answered with an error object; they only turn the status to 1.
    return allGood ? 0 : 1;
}

} // namespace sv::cli
