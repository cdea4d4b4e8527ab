// sv-cli hint: asks the solver for one hint on every board line, answering its question Yes.
#include <ostream>

#include "cli/Command.h"
#include "cli/Json.h"
#include "cli/Options.h"
#include "cli/PuzzleInput.h"
#include "host/HeadlessSeam.h"
#include "solver/Sudoku.h"

namespace sv::cli {

int RunHint(CommandContext& context) {
    if (!Options("hint").Read(context)) return 2;
    Sudoku sudoku;
    std::ostream& out = *context.out;
    const bool allGood = ForEachPuzzle(
        *context.in,
        [&](const PuzzleLine& puzzle) {
            // The board is the line itself: a cell is empty exactly where the line has 0 or .
            HeadlessSeam seam;
            seam.answerYes = true;
            seam.boardHasEmptyCell = puzzle.cells.find('0') != std::string::npos;
            sudoku.SetSeam(&seam);
            LoadPuzzle(sudoku, puzzle);
            const std::string hint = sudoku.GetHint();
            sudoku.SetSeam(nullptr);

            JsonObject json;
            json.Add("hint", hint).Add("text", hint.empty() ? std::string() : sudoku.HintText());
            switch (sudoku.LastHintOutcome()) {
            case HintOutcome::Full:
                json.Add("noHint", std::string_view("full"));
                break;
            case HintOutcome::Impossible:
                json.Add("noHint", std::string_view("impossible"));
                break;
            case HintOutcome::Conflict: // the board holds a wrong entry
                json.Add("noHint", std::string_view("conflict"));
                break;
            case HintOutcome::Placed:
            case HintOutcome::Declined:
                json.AddNull("noHint");
                break;
            }
            out << json.Str() << '\n';
        },
        [&](const std::string& reason) { PrintLineError(out, reason); });
    return allGood ? 0 : 1;
}

} // namespace sv::cli
