// The chain of steps behind a hint: replayed independently on many boards, pinned for one
// board per technique, and said in French.
#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <ostream>

#include "ChainReplay.h"
#include "creator/SeedSolutions.h"
#include "host/HeadlessSeam.h"
#include "solver/SolutionCounter.h"
#include "solver/StepSentence.h"
#include "SolverTestSupport.h"

namespace {

using sv::HintChain;
using sv::Sudoku;
using sv::Technique;

// Both strings hold one character per cell.
struct Board {
    std::string cells;
    std::string solution;
};

// The boards a player meets on the way through each puzzle of the sets, taking one hint after
// another: the puzzle, then the puzzle with the first hint placed, and so on.
class ChainWalk {
public:
    // The default UI texts are set once, before any hint is asked for.
    ChainWalk() { sv::SetDefaultUiTexts(); }
    // Calls check(board, hint, chain) for every hint on the way; returns the hints taken.
    template <typename Check> int Walk(std::string board, Check check) {
        // board is a copy, and each hint is written into it, so the next hint is sought on the
        // board the player would see. For example, "0424" writes 4 at index 41. The loop ends only
        // when the solver offers no hint.
        int hints = 0;
        for (;;) {
            svtest::Load(s, board);
            HintChain chain;
            const std::string hint = s.GetHint(chain);
            if (hint.empty()) return hints;
            check(board, hint, chain);
            ++hints;
            board[static_cast<size_t>(std::stoi(hint.substr(0, 3)) - 1)] = hint[3];
        }
    }
    Sudoku s;
};

// The solution of a 9x9 puzzle by plain backtracking on row, column and block masks, fewest
// candidates first ("" when there is none).
class Backtracker {
public:
    // Each given sets the bit of its symbol's index in kAllSymbols in its row, column and block
    // masks.
    explicit Backtracker(const std::string& puzzle)
        : grid_(puzzle), n_(puzzle.size() == 256 ? 16 : 9), b_(n_ == 16 ? 4 : 3) {
        for (int i = 0; i < n_ * n_; ++i)
            if (grid_[static_cast<size_t>(i)] != '0') Set(i, Index(grid_[static_cast<size_t>(i)]));
    }
    std::string Solve() { return Search() ? grid_ : ""; }

private:
    static int Index(char c) { return static_cast<int>(sv::kAllSymbols.find(c)); }
    int Block(int i) const { return i / n_ / b_ * b_ + i % n_ / b_; }
    unsigned Used(int i) const { return rows_[i / n_] | columns_[i % n_] | blocks_[Block(i)]; }
    // XOR toggles the bits, so a second call with the same cell and symbol takes the symbol out
    // again; Search uses this to undo a try.
    void Set(int i, int s) {
        rows_[i / n_] ^= 1u << s;
        columns_[i % n_] ^= 1u << s;
        blocks_[Block(i)] ^= 1u << s;
    }
    bool Search() {
        // bestCount starts above any possible count, so the first empty cell is always taken. A
        // cell with no free symbol wins and makes this level fail at once.
        int best = -1, bestCount = 99;
        for (int i = 0; i < n_ * n_; ++i) {
            if (grid_[static_cast<size_t>(i)] != '0') continue;
            // Free symbols are the clear bits within the grid's n bits; for 9x9 the mask is 0x1FF.
            const int count = std::popcount(~Used(i) & ((1u << n_) - 1));
            if (count < bestCount) {
                best = i;
                bestCount = count;
            }
        }
        // No empty cell is left, so the grid is complete.
        if (best < 0) return true;
        const unsigned free = ~Used(best) & ((1u << n_) - 1);
        for (int s = 0; s < n_; ++s) {
            if (!(free >> s & 1u)) continue;
            Set(best, s);
            grid_[static_cast<size_t>(best)] = sv::kAllSymbols[static_cast<size_t>(s)];
            if (Search()) return true;
            Set(best, s);
        }
        // Every symbol failed, so the cell is emptied again and the caller's grid is unchanged.
        grid_[static_cast<size_t>(best)] = '0';
        return false;
    }
    std::string grid_;
    int n_, b_;
    unsigned rows_[16] = {}, columns_[16] = {}, blocks_[16] = {};
};

std::string SolutionOf(const std::string& puzzle) {
    return Backtracker(puzzle).Solve();
}

// Puzzles come in file order, one file after another.
std::vector<std::string> SetPuzzles() {
    std::vector<std::string> puzzles;
    for (const char* file :
         {"sudoku9_easy50.txt", "sudoku9_top95_first30.txt", "sudoku9_hardest11.txt",
          "sudoku9_17clue_sample40.txt", "sudoku9_diabolical_sample40.txt"})
        for (const std::string& p : svtest::ReadPuzzles(svtest::TestData(file)))
            puzzles.push_back(p);
    return puzzles;
}

// 16x16 puzzles with one solution from the seed solutions: up to 150 cells are emptied in a
// fixed scattered order, each only when the solution stays the only one.
std::vector<Board> Boards16() {
    std::vector<Board> boards;
    for (int k = 0; k < 3; ++k) {
        const std::string solution(sv::kSeedSolutions16[k]);
        std::string board = solution;
        for (int step = 0; step < 150; ++step) {
            // 97 and 256 share no factor, so the 150 positions for one k are distinct. For k = 1
            // the first indexes tried are 31, 128 and 225.
            const size_t i = static_cast<size_t>((step * 97 + k * 31) % 256);
            const char kept = board[i];
            board[i] = '0';
            // A cell stays empty only when exactly one solution is still counted; otherwise its
            // symbol goes back.
            if (sv::CountSolutions(board, 4) != 1) board[i] = kept;
        }
        boards.push_back({board, solution});
    }
    return boards;
}

TEST(HintChainProperty, EveryChainOnTheWayThroughTheSetsReplays) {
    ChainWalk walk;
    std::map<Technique, int> seen;
    int shortened = 0, hints = 0;
    std::vector<Board> puzzles = Boards16();
    // 16x16 boards bring their seed solution, while set puzzles get theirs from the backtracker.
    for (const std::string& p : SetPuzzles()) puzzles.push_back({p, SolutionOf(p)});
    for (const auto& [puzzle, solution] : puzzles) {
        // The replay checks every removal and placement against this solution, so the solution
        // itself must fit the puzzle.
        ASSERT_TRUE(svtest::IsValidSolutionOf(solution, puzzle)) << puzzle;
        hints += walk.Walk(
            puzzle, [&](const std::string& board, const std::string& hint, const HintChain& chain) {
                ASSERT_EQ(svtest::ReplayChain(board, chain, solution, hint), "")
                    << board << " hint " << hint;
                for (const auto& step : chain.steps) ++seen[step.technique];
                if (static_cast<int>(chain.steps.size()) < chain.stepsSearched) ++shortened;
            });
    }
    for (const auto& [technique, count] : seen)
        std::cout << "technique " << static_cast<int>(technique) << ": " << count << " steps\n";
    std::cout << hints << " hints, " << shortened << " chains shorter than the search\n";
    // Each listed technique must appear in some chain; Squares is not required here.
    for (const Technique t :
         {Technique::Placement, Technique::HiddenSingles, Technique::LinesToBlocks,
          Technique::BlocksToLines, Technique::HiddenSubsets, Technique::NakedPairs,
          Technique::TrialForcing})
        EXPECT_GT(seen[t], 0) << static_cast<int>(t);
    // At least one chain must have fewer steps than stepsSearched.
    EXPECT_GT(shortened, 0);
}

// Houses as the player counts them, from 1.
sv::House Row(int n) {
    // Converts the player's 1-based number to the 0-based index, so Row(6) is index 5.
    return {sv::HouseKind::Row, n - 1};
}
sv::House Column(int n) {
    return {sv::HouseKind::Column, n - 1};
}
sv::House Block(int n) {
    return {sv::HouseKind::Block, n - 1};
}

// places defaults to cell 0, which marks a step that only removes.
sv::ChainStep Step(Technique technique, std::vector<sv::House> houses, std::vector<int> pattern,
                   std::string symbols, std::vector<sv::CellSymbol> removes,
                   sv::CellSymbol places = {}) {
    return {technique,          std::move(houses),  std::move(pattern),
            std::move(symbols), std::move(removes), places};
}

struct ChainCase {
    const char* what;
    std::string board;
    std::string hint;
    std::vector<sv::ChainStep> steps;
};

// Names each table case by its label in test output.
std::ostream& operator<<(std::ostream& os, const ChainCase& c) {
    return os << c.what;
}

} // namespace

namespace sv {
// Readable failures: a step as sv-cli prints it, without the names.
void PrintTo(const ChainStep& step, std::ostream* os) {
    *os << "{" << static_cast<int>(step.technique) << " houses";
    // gtest finds this PrintTo through ChainStep's namespace, so chain mismatches print step by
    // step. Techniques and house kinds appear as integers, and house indexes are 0-based.
    for (const House& h : step.houses) *os << " " << static_cast<int>(h.kind) << ":" << h.index;
    *os << " pattern";
    for (const int c : step.pattern) *os << " " << c;
    *os << " symbols " << step.symbols << " removes";
    // A removal prints as the cell number followed by the symbol, so 8 removed from cell 43 shows
    // as 438.
    for (const CellSymbol& r : step.removes) *os << " " << r.cell << r.symbol;
    *os << " places " << step.places.cell << step.places.symbol << "}";
}
} // namespace sv

namespace {

class HintChainTable : public ::testing::TestWithParam<ChainCase> {};

// One board per technique: the chain the solver must give, step by step.
TEST_P(HintChainTable, GivesTheChain) {
    // The replay runs with an empty solution, so only the step claims and the final hint are
    // checked.
    const ChainCase& c = GetParam();
    sv::SetDefaultUiTexts();
    Sudoku s;
    svtest::Load(s, c.board);
    HintChain chain;
    EXPECT_EQ(s.GetHint(chain), c.hint);
    // The expected chain must match step for step, in order.
    EXPECT_EQ(chain.steps, c.steps);
    EXPECT_EQ(svtest::ReplayChain(c.board, chain, "", c.hint), "");
}

// Hints read cell then symbol, so "0424" places 4 in cell 42. In the two-step cases, the first
// step is expected to leave the final cell with a single candidate. For example, removing 8 from
// cells 43 and 44 leaves 5 in cell 44.
INSTANTIATE_TEST_SUITE_P(
    OnePerTechnique, HintChainTable,
    ::testing::Values(
        ChainCase{
            "naked single",
            "003020600900305001001806400008102900700000008006708200002609500800203009005010300",
            "0424",
            {Step(Technique::Placement, {}, {42}, "4", {}, {42, '4'})}},
        ChainCase{
            "hidden single",
            "200080300060070084030560209000105408000000000402706000301007040720040060004010003",
            "0024",
            {Step(Technique::HiddenSingles, {Block(1)}, {2}, "4", {}, {2, '4'})}},
        ChainCase{
            "line to block, then the naked single it leaves",
            "100923000524017039090004271050348162030192000412765090260409010001236945040071026",
            "0445",
            {Step(Technique::LinesToBlocks, {Row(6), Block(6)}, {52, 54}, "8",
                  {{43, '8'}, {44, '8'}}),
             Step(Technique::Placement, {}, {44}, "5", {}, {44, '5'})}},
        ChainCase{
            "block to line, then the naked single it leaves",
            "407009805030000000000700000020000060000080400040010000000603070503201000104000000",
            "0021",
            {Step(Technique::BlocksToLines, {Block(7), Column(2)}, {65, 74}, "6", {{2, '6'}}),
             Step(Technique::Placement, {}, {2}, "1", {}, {2, '1'})}},
        ChainCase{
            "hidden pair, then the hidden single it leaves",
            "001900003905703160030015007050000009004302600200000070600100730042007006500006800",
            "0604",
            {Step(Technique::HiddenSubsets, {Row(7)}, {59, 63}, "25",
                  {{59, '4'}, {59, '8'}, {59, '9'}, {63, '4'}}),
             Step(Technique::HiddenSingles, {Row(7)}, {60}, "4", {}, {60, '4'})}},
        // Hand-made: a solved grid with the four corners of a rectangle emptied has two
        // solutions; the rectangle decides its first corner by its first candidate.
        ChainCase{
            "rectangle, then the naked single it leaves",
            "147398256602475190509612740378249561915867324264531987796154832853726419421983675",
            "0208",
            {Step(Technique::Squares, {Row(2), Row(3), Column(2), Column(9)}, {11, 18, 20, 27},
                  "38", {}, {11, '3'}),
             Step(Technique::Placement, {}, {20}, "8", {}, {20, '8'})}},
        ChainCase{
            "naked pair, then the naked single it leaves",
            "300001590800000006100000020035000000078090040014000000781243000400815372523000481",
            "0431",
            {Step(Technique::NakedPairs, {Row(5)}, {37, 42}, "26",
                  {{40, '6'}, {43, '2'}, {43, '6'}}),
             Step(Technique::Placement, {}, {43}, "1", {}, {43, '1'})}},
        ChainCase{
            "trial forcing",
            "487312090003600271126090384735000162010200800000001009001076923300120450000053018",
            "0394",
            {Step(Technique::TrialForcing, {}, {10}, "59", {}, {39, '4'})}}));

// Asking for the chain changes nothing of the hint itself: same cell, symbol, sentence and
// question, on boards of every kind (and no chain at all where no hint is offered).
TEST(HintChainSearch, GivesTheSameHintAsThePlainSearch) {
    sv::SetDefaultUiTexts();
    std::vector<std::string> boards = SetPuzzles();
    boards.push_back(std::string(81, '0'));                // nothing to find
    boards.push_back(std::string(sv::kSeedSolutions9[0])); // full
    for (const Board& b : Boards16()) boards.push_back(b.cells);
    for (const std::string& board : boards) {
        // Each solver has its own headless seam, so the questions they ask can be compared.
        sv::HeadlessSeam plainSeam, chainSeam;
        Sudoku plain(&plainSeam), explained(&chainSeam);
        svtest::Load(plain, board);
        svtest::Load(explained, board);
        HintChain chain;
        // Placeholder steps check that GetHint(chain) replaces earlier content rather than adding
        // to it.
        chain.steps.resize(3); // stale content is replaced
        ASSERT_EQ(plain.GetHint(), explained.GetHint(chain)) << board;
        EXPECT_EQ(plain.HintText(), explained.HintText());
        EXPECT_EQ(plain.LastHintOutcome(), explained.LastHintOutcome());
        EXPECT_EQ(plainSeam.lastQuestion, chainSeam.lastQuestion);
        EXPECT_EQ(plain.MethodTrail(), explained.MethodTrail());
        EXPECT_EQ(plain.SolveScore(), explained.SolveScore());
        // A chain is expected exactly when the outcome is Placed.
        const bool offered = plain.LastHintOutcome() == sv::HintOutcome::Placed;
        EXPECT_EQ(chain.steps.empty(), !offered) << board;
    }
}

TEST(StepSentence, NamesTheTechniqueItsHousesAndWhatItProves) {
    sv::SetDefaultUiTexts();
    EXPECT_EQ(sv::TechniqueName(Technique::Placement), "Singleton nu");
    EXPECT_EQ(sv::TechniqueName(Technique::TrialForcing), "Forçage par essais");
    EXPECT_EQ(sv::TechniqueName(Technique::Guessing), "");
    const struct {
        sv::ChainStep step;
        const char* sentence;
    } cases[] = {
        {Step(Technique::Placement, {}, {42}, "4", {}, {42, '4'}),
         "Singleton nu : Ligne 5 Colonne 6 devrait être 4"},
        {Step(Technique::HiddenSubsets, {Column(4)}, {4, 13}, "37", {{4, '1'}, {13, '9'}}),
         "Paire cachée dans la colonne 4 : Ligne 1 Colonne 4 ne peut pas être 1, Ligne 2 "
         "Colonne 4 ne peut pas être 9"},
        {Step(Technique::HiddenSubsets, {Block(2)}, {4, 5, 6}, "137", {{4, '2'}}),
         "Triplet caché dans le bloc 2 : Ligne 1 Colonne 4 ne peut pas être 2"},
        {Step(Technique::LinesToBlocks, {Row(6), Block(6)}, {52, 54}, "8", {{43, '8'}}),
         "Réduction ligne-bloc dans la ligne 6 et le bloc 6 : Ligne 5 Colonne 7 ne peut pas "
         "être 8"},
        {Step(Technique::Squares, {Row(2), Row(3), Column(2), Column(9)}, {11, 18, 20, 27}, "38",
              {}, {11, '3'}),
         "Rectangle dans la ligne 2, la ligne 3, la colonne 2 et la colonne 9 : Ligne 2 Colonne "
         "2 devrait être 3"},
    };
    // Cells are named from 1, so 9x9 cell 42 is Ligne 5 Colonne 6. Subsets of two are called Paire
    // and subsets of three Triplet.
    for (const auto& c : cases) EXPECT_EQ(sv::StepSentence(c.step, 9), c.sentence);
    // A 16x16 cell is named by its own row and column.
    EXPECT_EQ(sv::StepSentence(Step(Technique::Placement, {}, {256}, "G", {}, {256, 'G'}), 16),
              "Singleton nu : Ligne 16 Colonne 16 devrait être G");
}

} // namespace
