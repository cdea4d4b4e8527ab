// sv-cli hint: asks the solver for one hint on every board line, answering its question Yes;
// with --explain also the steps that lead to it.
#include <ostream>

#include "cli/Command.h"
#include "cli/Json.h"
#include "cli/Options.h"
#include "cli/PuzzleInput.h"
#include "host/HeadlessSeam.h"
#include "solver/StepSentence.h"
#include "solver/Sudoku.h"

namespace sv::cli {

namespace {

// Any kind other than Row or Column is written as "block".
const char* HouseKindName(HouseKind kind) {
    return kind == HouseKind::Row ? "row" : kind == HouseKind::Column ? "column" : "block";
}

// A cell and its symbol as a two-item array, e.g. cell 5 with '3' gives [5, "3"].
std::string CellSymbolJson(const CellSymbol& c) {
    return "[" + std::to_string(c.cell) + ", " + JsonString(std::string(1, c.symbol)) + "]";
}

// One step as JSON: cells numbered as the hint's cell, houses from 1 like its row and column.
std::string StepJson(const ChainStep& step) {
    // Joins the items into a JSON array, with `write` turning each one into JSON: pattern {4, 7}
    // becomes [4, 7], and an empty list gives [].
    const auto list = [](const auto& items, const auto& write) {
        std::string out = "[";
        for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + write(items[i]);
        return out + "]";
    };
    JsonObject json;
    json.Add("technique", static_cast<long long>(step.technique))
        .Add("name", TechniqueName(step.technique))
        .AddRaw("houses", list(step.houses,
                               [](const House& h) {
                                   // House indexes are printed from 1, so row index 0 prints as
                                   // {"row": 1}.
                                   return "{" + JsonString(HouseKindName(h.kind)) + ": " +
                                          std::to_string(h.index + 1) + "}";
                               }))
        .AddRaw("pattern", list(step.pattern, [](int cell) { return std::to_string(cell); }))
        .AddRaw("removes", list(step.removes, CellSymbolJson));
    // A places cell of 0 is written as null; any other cell as [cell, symbol].
    if (step.places.cell != 0)
        json.AddRaw("places", CellSymbolJson(step.places));
    else
        json.AddNull("places");
    // Only trial forcing steps list branches, one one-letter string per character of step.symbols.
    if (step.technique == Technique::TrialForcing) {
        std::vector<std::string> branches;
        for (char c : step.symbols) branches.emplace_back(1, c);
        json.AddRaw("branches", list(branches, [](const std::string& b) { return JsonString(b); }));
    }
    return json.Str();
}

} // namespace

int RunHint(CommandContext& context) {
    bool explain = false;
    if (!Options("hint").Flag("--explain", explain).Read(context)) return 2;
    // One Sudoku is reused across lines; each line gets a fresh seam and a fresh LoadPuzzle.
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
            HintChain chain;
            // Only the chain overload fills chain.steps; without --explain the chain stays empty
            // and is not printed.
            const std::string hint = explain ? sudoku.GetHint(chain) : sudoku.GetHint();
            // The seam is local to this lambda, so the Sudoku lets go of it before the seam is
            // destroyed at the end of the line.
            sudoku.SetSeam(nullptr);

            JsonObject json;
            // With no hint, text stays empty rather than asking the solver for one.
            json.Add("hint", hint).Add("text", hint.empty() ? std::string() : sudoku.HintText());
            // noHint says why no hint came (full, impossible or conflict); Placed and Declined
            // both give null.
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
            // With --explain, steps is always an array, and [] when the chain holds none.
            if (explain) {
                std::string steps = "[";
                for (size_t i = 0; i < chain.steps.size(); ++i)
                    steps += (i ? ", " : "") + StepJson(chain.steps[i]);
                json.AddRaw("steps", steps + "]");
            }
            out << json.Str() << '\n';
        },
        [&](const std::string& reason) { PrintLineError(out, reason); });
    return allGood ? 0 : 1;
}

} // namespace sv::cli
