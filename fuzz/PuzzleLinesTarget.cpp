// Puzzle lines as sv-cli's solve, hint and grade read them from standard input (ForEachPuzzle),
// each line through solve (guessing off and on), hint and grade. The lines must be split as the
// program's one rule for line ends splits them; a grid reported solved must be a valid solution
// that keeps every given; a hint must name an empty cell and a symbol of the grid; a grade must
// be a level.
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Json.h"
#include "cli/PuzzleInput.h"
#include "creator/Creator.h"
#include "FuzzTarget.h"
#include "host/HeadlessSeam.h"
#include "language/TextEncoding.h"
#include "language/TextLines.h"
#include "language/UiText.h"
#include "solver/Sudoku.h"

namespace {

// Every cell decided, every unit holding each symbol once, every given kept.
bool IsSolutionOf(const sv::Sudoku& s, const std::string& givens) {
    const int n = s.GridSize(), b = n == 16 ? 4 : 3;
    std::string grid;
    for (int i = 1; i <= s.CellCount(); ++i) {
        const std::string c = s.CandidateStrings(i);
        if (c.size() != 1) return false;
        grid += c;
    }
    for (size_t i = 0; i < grid.size(); ++i)
        if (givens[i] != '0' && givens[i] != grid[i]) return false;
    for (int u = 0; u < n; ++u) {
        unsigned row = 0, column = 0, block = 0;
        for (int p = 0; p < n; ++p) {
            auto bit = [&](char c) { return 1u << s.SymbolSet().find(c); };
            row |= bit(grid[u * n + p]);
            column |= bit(grid[p * n + u]);
            block |= bit(grid[((u / b) * b + p / b) * n + (u % b) * b + p % b]);
        }
        const unsigned all = (1u << n) - 1;
        if (row != all || column != all || block != all) return false;
    }
    return true;
}

// Solves the puzzle (guessing off and on), asks for a hint and grades it.
void Check(sv::HeadlessSeam& seam, sv::Sudoku& sudoku, sv::Creator& creator,
           const sv::cli::PuzzleLine& puzzle) {
    using namespace sv;
    using sv::fuzz::Require;
    for (bool guessing : {false, true}) {
        cli::LoadPuzzle(sudoku, puzzle);
        sudoku.AllowGuessing = guessing;
        if (sudoku.Solve(false))
            Require(IsSolutionOf(sudoku, puzzle.cells), "a solved grid is a solution");
        Require(sudoku.MethodTrail().find_first_not_of("12345678") == std::string::npos,
                "the trail names techniques");
    }

    cli::LoadPuzzle(sudoku, puzzle);
    seam.answerYes = true;
    const std::string hint = sudoku.GetHint();
    if (!hint.empty()) {
        Require(hint.size() == 4, "a hint is a cell and a symbol");
        const int cell = std::stoi(hint.substr(0, 3));
        Require(cell >= 1 && cell <= sudoku.CellCount(), "the hint's cell is in the grid");
        Require(puzzle.cells[static_cast<size_t>(cell - 1)] == '0', "the hint's cell is empty");
        Require(sudoku.SymbolSet().find(hint[3]) != std::string::npos,
                "the hint's symbol belongs to the grid");
        Require(IsValidUtf8(sudoku.HintText()), "hint texts are UTF-8");
    }

    sudoku.BlockSize = puzzle.blockSize;
    sudoku.SetupGeometry();
    const int level = creator.GradePuzzle(puzzle.cells, GradingMode::OneTrial);
    Require(level >= 0 && level < kLevelCount, "a grade is a level");
}

} // namespace

int sv::fuzz::FuzzOne(const std::uint8_t* data, std::size_t size) {
    static const bool textsReady = (SetDefaultUiTexts(), true);
    (void)textsReady;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    HeadlessSeam seam;
    Sudoku sudoku(&seam);
    SeededRandom random(7);
    Creator creator(sudoku, seam, random);
    int puzzles = 0;
    // Standard input as the commands split it; small blocks put line ends (a CR LF cut in two
    // among them) on block boundaries. Each line must be split as the program's one rule does.
    std::vector<std::string_view> expected;
    for (const std::string_view line : SplitLineTexts(bytes))
        if (!cli::IsBlankLine(line)) expected.push_back(line);
    std::istringstream in{std::string(bytes)};
    size_t seen = 0;
    cli::ForEachPuzzle(
        in,
        [&](const cli::PuzzleLine& puzzle) {
            Require(seen < expected.size() &&
                        cli::ParsePuzzleLine(expected[seen]).cells == puzzle.cells,
                    "lines are split at CR LF, LF and a lone CR");
            ++seen;
            // A few grids per input keep each run short; guessing on an empty 16x16 grid is slow.
            if (++puzzles <= 4) Check(seam, sudoku, creator, puzzle);
        },
        [&](const std::string& error) {
            Require(seen < expected.size() && cli::ParsePuzzleLine(expected[seen]).error == error,
                    "lines are split at CR LF, LF and a lone CR");
            ++seen;
            Require(IsValidUtf8(cli::JsonString(error)), "error lines are UTF-8");
        },
        7);
    Require(seen == expected.size(), "every line is read");
    return 0;
}
