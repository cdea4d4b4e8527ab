// sv-cli grade, generate and create on string streams: the output other tools parse.
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

#include "cli/CreatorCommands.h"
#include "cli/Json.h"
#include "creator/SeedSolutions.h"
#include "solver/SolutionCounter.h"
#include "support/CommandRun.h"
#include "support/NonRegularFiles.h"
#include "support/TempDir.h"

namespace sv {
namespace {

// Every command runs with the same seed, so every run is reproducible.
test::CommandRun Seeded(int (*command)(cli::CommandContext&), std::vector<std::string> args,
                        const std::string& input = "") {
    return test::RunCommand(command, std::move(args), input, 11);
}

std::string PuzzleOf(const std::string& line) {
    const std::string tag = "\"puzzle\": \"";
    const auto start = line.find(tag);
    if (start == std::string::npos) return "";
    const auto from = start + tag.size();
    return line.substr(from, line.find('"', from) - from);
}

// The keys of a one-line JSON object in order, e.g. {"a": 1, "b": "x"} -> a b.
std::string KeysOf(const std::string& line) {
    std::string keys;
    for (size_t at = line.find("\": "); at != std::string::npos; at = line.find("\": ", at + 1)) {
        const auto open = line.rfind('"', at - 1);
        keys += (keys.empty() ? "" : " ") + line.substr(open + 1, at - open - 1);
    }
    return keys;
}

double NumberAfter(const std::string& line, const std::string& key) {
    const auto at = line.find("\"" + key + "\": ");
    return at == std::string::npos ? -1 : std::strtod(line.c_str() + at + key.size() + 4, nullptr);
}

TEST(CliGrade, PrintsLevelFiguresAndFlagsBadLines) {
    const std::string full(kSeedSolutions9[2]);
    const auto run = Seeded(cli::RunGrade, {"--mode", "2"},
                            full + "\n" + std::string(81, '0') + "\nnot a puzzle\n");
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_EQ(KeysOf(run.lines[0]), "level effort pattern K");
    EXPECT_EQ(NumberAfter(run.lines[0], "level"), 0);
    EXPECT_EQ(NumberAfter(run.lines[0], "pattern"), 1);
    EXPECT_DOUBLE_EQ(NumberAfter(run.lines[0], "K"), NumberAfter(run.lines[0], "effort") / 100);
    EXPECT_EQ(run.lines[1], R"({"level": 6, "effort": 1000, "pattern": 100100, "K": 1001000})");
    EXPECT_NE(run.lines[2].find("\"error\""), std::string::npos);
    EXPECT_EQ(Seeded(cli::RunGrade, {"--mode", "3"}).status, 2);
}

TEST(CliGenerate, ReproducibleUniquePuzzlesSavedIntoTheBook) {
    test::TempDir dir;
    const std::string book = dir.File("book.par");
    const auto run =
        Seeded(cli::RunGenerate, {"--level", "4", "--count", "2", "--book", book, "--stats"});
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 2u);
    for (const auto& line : run.lines) {
        EXPECT_EQ(CountSolutions(PuzzleOf(line), 3), 1) << line;
        EXPECT_EQ(KeysOf(line), "puzzle level seconds attempts gradings");
        EXPECT_EQ(NumberAfter(line, "level"), 4);
        EXPECT_GE(NumberAfter(line, "seconds"), 0);
        EXPECT_GE(NumberAfter(line, "attempts"), 1);
        EXPECT_GE(NumberAfter(line, "gradings"), 1);
    }
    EXPECT_NE(test::ReadFile(book).find("1="), std::string::npos);
    // The same seed gives the same puzzles, saved or not: each puzzle has its own stream.
    const auto again = Seeded(cli::RunGenerate, {"--level", "4", "--count", "2"});
    ASSERT_EQ(again.lines.size(), 2u);
    EXPECT_EQ(PuzzleOf(again.lines[0]), PuzzleOf(run.lines[0]));
    EXPECT_EQ(PuzzleOf(again.lines[1]), PuzzleOf(run.lines[1]));

    const auto big = Seeded(cli::RunGenerate, {"--level", "2", "--size", "16"});
    EXPECT_EQ(CountSolutions(PuzzleOf(big.lines.at(0)), 4), 1);
    for (auto args :
         {std::vector<std::string>{}, {"--level", "7"}, {"--level", "1", "--size", "12"}})
        EXPECT_EQ(Seeded(cli::RunGenerate, args).status, 2);
}

// Several threads generate, one prints and saves: the lines, their order and the book are
// those of a single thread, and the first puzzle is the one a lone `generate` gives.
TEST(CliGenerate, OneSeedGivesOneSetWhateverTheJobs) {
    test::TempDir dir;
    auto generate = [&](const std::string& jobs) {
        const std::string book = dir.File("book" + jobs + ".par");
        const auto run = Seeded(cli::RunGenerate,
                                {"--level", "2", "--count", "9", "--jobs", jobs, "--book", book});
        EXPECT_EQ(run.status, 0) << run.errors;
        return std::make_pair(run.lines, test::ReadFile(book));
    };
    const auto [lines, book] = generate("1");
    ASSERT_EQ(lines.size(), 9u);
    for (const std::string jobs : {"2", "4"}) {
        const auto [otherLines, otherBook] = generate(jobs);
        EXPECT_EQ(otherLines, lines) << jobs;
        EXPECT_EQ(otherBook, book) << jobs;
    }
    const auto alone = Seeded(cli::RunGenerate, {"--level", "2"});
    EXPECT_EQ(alone.lines.at(0), lines[0]);
    std::set<std::string> different(lines.begin(), lines.end());
    EXPECT_EQ(different.size(), lines.size());
    for (const std::string bad : {"0", "257", "x"})
        EXPECT_EQ(Seeded(cli::RunGenerate, {"--level", "2", "--jobs", bad}).status, 2) << bad;
}

TEST(CliCreate, HandsOutABookPuzzleOrTheReasonThereIsNone) {
    test::TempDir dir;
    const std::string book = dir.File("book.par");
    // One 3Easy entry: three givens, the rest empty (not a Sudoku, but a book entry all the same).
    test::WriteFile(book, "[3Easy]\r\n1=HIJ" + std::string(78, 'x') + "\r\n[3Mild]\r\n");
    const auto fromBook = Seeded(cli::RunCreate, {"--level", "0", "--book", book});
    EXPECT_EQ(fromBook.status, 0);
    EXPECT_EQ(PuzzleOf(fromBook.lines.at(0)).substr(3), std::string(78, '0'));

    const auto none = Seeded(cli::RunCreate, {"--level", "1", "--book", book});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.lines.at(0), R"({"error": "Il n'existe pas de puzzle pour ce niveau"})");

    const auto made = Seeded(cli::RunCreate, {"--level", "1", "--book", book, "--auto-create"});
    EXPECT_EQ(made.status, 0);
    EXPECT_EQ(CountSolutions(PuzzleOf(made.lines.at(0)), 3), 1);
}

TEST(CliLevels, ListsKeysAndLabelsInOrder) {
    const auto run = Seeded(cli::RunLevels, {});
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 7u);
    EXPECT_EQ(run.lines[0], R"({"level": 0, "key": "Easy", "label": "Facile"})");
    EXPECT_EQ(run.lines[6], R"({"level": 6, "key": "Hardest", "label": "Très très dur"})");
    EXPECT_EQ(Seeded(cli::RunLevels, {"--size", "9"}).status, 2);
}

// A book path that names no regular file is refused before anything reads or replaces it.
TEST(CliBook, APathThatIsNoBookIsRefusedUntouched) {
    test::TempDir dir;
    std::filesystem::create_directory(dir.File("folder"));
    ASSERT_TRUE(test::MakePipe(dir.File("pipe")));
    for (const char* name : {"folder", "pipe"}) {
        const std::string path = dir.File(name);
        for (auto command : {cli::RunGenerate, cli::RunCreate}) {
            const auto run = Seeded(command, {"--level", "0", "--book", path});
            EXPECT_EQ(run.status, 1) << name;
            EXPECT_TRUE(run.lines.empty()) << name;
            EXPECT_NE(
                run.errors.find(": cannot use the puzzle book " + path + ": not a regular file\n"),
                std::string::npos)
                << run.errors;
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("folder")));
    EXPECT_TRUE(std::filesystem::is_fifo(dir.File("pipe")));
}

// Every failed save is reported with the system's reason and the run ends with status 1; the
// puzzles are printed all the same.
TEST(CliBook, FailedSavesAreReportedAndEndWithStatusOne) {
    test::TempDir dir;
    const std::string book = dir.File("missing/book.par"); // a folder that is not there
    const auto generated =
        Seeded(cli::RunGenerate, {"--level", "0", "--count", "2", "--book", book});
    EXPECT_EQ(generated.status, 1);
    EXPECT_EQ(generated.lines.size(), 2u);
    const std::string line = "sv-cli generate: cannot save the puzzle into the puzzle book " +
                             book + ": No such file or directory\n";
    EXPECT_EQ(generated.errors, line + line);

    const auto created = Seeded(cli::RunCreate, {"--level", "0", "--book", book, "--auto-create"});
    EXPECT_EQ(created.status, 1);
    EXPECT_EQ(CountSolutions(PuzzleOf(created.lines.at(0)), 3), 1);
    EXPECT_NE(created.errors.find("sv-cli create: cannot save the puzzle into the puzzle book " +
                                  book + ": No such file or directory\n"),
              std::string::npos)
        << created.errors;
}

// A book entry with a stray byte is no puzzle, and what sv-cli prints stays UTF-8.
TEST(CliBook, DamagedEntriesAreRefusedAndOutputStaysUtf8) {
    test::TempDir dir;
    const std::string book = dir.File("book.par");
    test::WriteFile(book, "[3Easy]\r\n1=HIJ\xE0" + std::string(77, 'x') + "\r\n");
    const auto run = Seeded(cli::RunCreate, {"--level", "0", "--book", book});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.lines.at(0), R"({"error": "Il n'existe pas de puzzle pour ce niveau"})");
    EXPECT_EQ(cli::JsonString("a\xE0"), "\"a\xEF\xBF\xBD\"");
}

// Writes through a link go to the file it points to; the link stays a link.
TEST(CliBook, ALinkedBookIsWrittenInItsTargetsFolder) {
    test::TempDir links, books;
    test::WriteFile(books.File("Sudoku.par"), "[3Mild]\r\n");
    std::filesystem::create_symlink(books.File("Sudoku.par"), links.File("Sudoku.par"));
    const auto run = Seeded(cli::RunGenerate, {"--level", "0", "--book", links.File("Sudoku.par")});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(std::filesystem::is_symlink(links.File("Sudoku.par")));
    EXPECT_NE(test::ReadFile(books.File("Sudoku.par")).find("1="), std::string::npos);
}

} // namespace
} // namespace sv
