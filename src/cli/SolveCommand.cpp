// sv-cli solve [--guessing]: solves every puzzle line and prints the model's result.
#include <ostream>

#include "cli/Command.h"
#include "cli/Json.h"
#include "cli/Options.h"
#include "cli/PuzzleInput.h"
#include "solver/Sudoku.h"

namespace sv::cli {

// Writes one JSON line per puzzle read from standard input; a bad line gets an error line and
// makes the exit status 1, while the lines after it are still solved.
int RunSolve(CommandContext& context) {
    bool guessing = false;
    if (!Options("solve").Flag("--guessing", guessing).Read(context)) return 2;
    Sudoku sudoku;
    std::ostream& out = *context.out;
    std::string candidates;
    const bool allGood = ForEachPuzzle(
        *context.in,
        [&](const PuzzleLine& puzzle) {
            // One Sudoku serves every line; LoadPuzzle reshapes it only when the grid size
            // changes, so a 9x9 line after a 16x16 one still loads.
            LoadPuzzle(sudoku, puzzle);
            sudoku.AllowGuessing = guessing;
            const bool solved = sudoku.Solve(false);
            // The buffer is reused across puzzles, so assign resets it to a lone '[' and no text
            // of the previous puzzle is kept; cells are numbered from 1, so a 9x9 grid gives 81
            // quoted strings.
            candidates.assign(1, '[');
            for (int i = 1; i <= sudoku.CellCount(); ++i) {
                if (i > 1) candidates += ", ";
                // Candidate strings hold symbol characters only, which JSON takes as they are.
                candidates += '"';
                sudoku.AppendCandidateString(i, candidates);
                candidates += '"';
            }
            candidates += "]";
            out << JsonObject()
                       .Add("solved", solved)
                       .Add("score", static_cast<long long>(sudoku.SolveScore()))
                       .Add("trail", sudoku.MethodTrail())
                       .AddRaw("candidates", candidates)
                       .Str()
                << '\n';
        },
        [&](const std::string& reason) { PrintLineError(out, reason); });
    return allGood ? 0 : 1;
}

} // namespace sv::cli
