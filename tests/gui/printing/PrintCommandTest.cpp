// sv-cli print: a book as a PDF file through the dialog's code, usage errors with status 2 and
// an unwritable file with status 1 and the reason.
#include <cstdio>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

#include "cli/PrintCommand.h"
#include "creator/Encoding.h"
#include "language/UiText.h"
#include "support/NonRegularFiles.h"
#include "support/TempDir.h"

namespace sv::cli {
namespace {

// The outcome of one RunPrint call: its exit status and all it wrote to its output and error
// streams.
struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

// Runs the print command with an empty input stream and captured output streams. The seed defaults
// to 1. The random-order test passes its own seed and expects the same seed to give the same order
// twice.
CommandRun RunWith(std::vector<std::string> args, std::optional<uint64_t> seed = 1) {
    std::istringstream in;
    std::ostringstream out, err;
    CommandContext context;
    context.args = std::move(args);
    context.seed = seed;
    context.in = &in;
    context.out = &out;
    context.err = &err;
    const int status = RunPrint(context);
    return {status, out.str(), err.str()};
}

// The lines a command prints, e.g. pdfinfo's.
std::string Output(const std::string& command) {
    // Reads the command's whole standard output in chunks of up to 4096 bytes until fread returns
    // 0. If popen fails, the text stays empty, so a missing tool only makes the later finds fail.
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
        ::pclose(pipe);
    }
    return text;
}

// Each test gets its own temporary folder. SetUp loads the default interface texts first, so the
// messages the command writes can match the strings checked below.
class PrintCommandTest : public ::testing::Test {
protected:
    void SetUp() override { SetDefaultUiTexts(); }
    test::TempDir dir;
};

TEST_F(PrintCommandTest, BadArgumentsExitTwoWithAReason) {
    const std::string out = dir.File("book.pdf");
    const std::vector<std::string> base = {"--book", SV_SHIPPED_BOOK, "--out", out};
    // Each case is added after a valid --book and --out, with a word the error must contain. The
    // cases are: no --levels, a digit above 6 or an empty level list, page counts outside 1..500
    // or not a number, three grids a page on 9x9 or four on 16x16, an unknown option, and an
    // option missing its value.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--pages", "2", "--per-page", "1"}, "required"},
        {{"--levels", "07", "--pages", "2", "--per-page", "1"}, "digits 0 to 6"},
        {{"--levels", "", "--pages", "2", "--per-page", "1"}, "digits 0 to 6"},
        {{"--levels", "0", "--pages", "0", "--per-page", "1"}, "from 1 to 500"},
        {{"--levels", "0", "--pages", "501", "--per-page", "1"}, "from 1 to 500"},
        {{"--levels", "0", "--pages", "two", "--per-page", "1"}, "from 1 to 500"},
        {{"--levels", "0", "--pages", "2", "--per-page", "3"}, "1 or 2 on 16x16"},
        {{"--levels", "0", "--pages", "2", "--per-page", "4", "--size", "16"}, "1 or 2 on 16x16"},
        {{"--levels", "0", "--pages", "2", "--per-page", "1", "--colour"}, "unknown"},
        {{"--levels", "0", "--pages", "2", "--per-page"}, "needs"},
    };
    for (const auto& [args, reason] : cases) {
        std::vector<std::string> all = base;
        all.insert(all.end(), args.begin(), args.end());
        const CommandRun run = RunWith(all);
        EXPECT_EQ(run.status, 2) << reason;
        EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // No bad run may leave a file behind, so listing the folder must print nothing.
    EXPECT_EQ(Output("ls " + dir.Path()), "");
}

TEST_F(PrintCommandTest, AnUnwritableFileExitsOneWithTheReason) {
    // The file's folder does not exist, so the PDF cannot be opened for writing, and the error
    // must name the path.
    const std::string out = dir.File("missing folder/book.pdf");
    const CommandRun run = RunWith({"--levels", "0", "--pages", "1", "--per-page", "1", "--book",
                                    SV_SHIPPED_BOOK, "--out", out});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cannot write " + out + ": "), std::string::npos) << run.err;
    // Being longer than the message with an empty reason proves that some reason text follows
    // "cannot write <path>: ".
    EXPECT_GT(run.err.size(), ("sv-cli print: cannot write " + out + ": \n").size());
}

// The levels are given as 520, yet the reported page levels are 0000222555: level 0 takes the
// extra page, since 10 pages over three levels is 3 each plus 1.
TEST_F(PrintCommandTest, PrintsTheBookTheDialogWould) {
    const std::string out = dir.File("livre.pdf");
    const CommandRun run = RunWith({"--levels", "520", "--pages", "10", "--per-page", "4",
                                    "--show-level", "--book", SV_SHIPPED_BOOK, "--out", out});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "{\"out\": \"" + out +
                           "\", \"pages\": 10, \"perPage\": 4, \"pageLevels\": \"0000222555\"}\n");
    EXPECT_EQ(run.err, "");
    // pdfinfo and pdftotext read the written file back. It must have ten pages, the last page's
    // footer, and the level label that --show-level adds.
    const std::string info = Output("pdfinfo '" + out + "'");
    EXPECT_NE(info.find("Pages:           10\n"), std::string::npos) << info;
    const std::string text = Output("pdftotext '" + out + "' -");
    EXPECT_NE(text.find("Page 10/10"), std::string::npos);
    EXPECT_NE(text.find("Niveau : Très dur"), std::string::npos);
}

TEST_F(PrintCommandTest, RandomOrderKeepsTheSharesAndFollowsTheSeed) {
    auto levels = [&](uint64_t seed) {
        const CommandRun run =
            RunWith({"--levels", "025", "--pages", "10", "--per-page", "1", "--random", "--book",
                     SV_SHIPPED_BOOK, "--out", dir.File("random.pdf")},
                    seed);
        EXPECT_EQ(run.status, 0) << run.err;
        // 15 is the length of "pageLevels": " with its quotes, colon and space, so at is the first
        // level digit; the next 10 characters are the ten pages' levels.
        const size_t at = run.out.find("\"pageLevels\": \"") + 15;
        return run.out.substr(at, 10);
    };
    // The same seed must give the same order, and sorting it must give back the in-order shares of
    // four, three and three pages.
    const std::string first = levels(4);
    EXPECT_EQ(levels(4), first);
    std::string sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, "0000222555");
}

TEST_F(PrintCommandTest, ALevelWithoutPuzzlesPrintsEmptyGridsAndSaysSo) {
    const std::string book = dir.File("small.par");
    test::WriteFile(book, "[3Easy]\r\n1=" +
                              EncodePuzzle("003020600900305001001806400008102900700000008006708"
                                           "200002609500800203009005010300",
                                           "123456789") +
                              "\r\n");
    // The book holds one easy puzzle and none for level 1, so page 2's two grids print empty. The
    // run exits 1, and err repeats the creator's message with its count and says how many grids
    // had no puzzle.
    const CommandRun run = RunWith({"--levels", "01", "--pages", "2", "--per-page", "2", "--book",
                                    book, "--out", dir.File("two.pdf")});
    // Pages went out without their puzzles: that is no success.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Il n'existe pas de puzzle pour ce niveau (2x)"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("2 grid(s) printed without a puzzle"), std::string::npos) << run.err;

    // An emptied book has no puzzle for level 0 either, so even one grid ends with status 1.
    test::WriteFile(book, "");
    EXPECT_EQ(RunWith({"--levels", "0", "--pages", "1", "--per-page", "1", "--book", book, "--out",
                       dir.File("empty.pdf")})
                  .status,
              1);
}

// --out naming a pipe, a socket's place or a device: refused untouched, with status 1, as the
// book already is (never /dev/null itself: a private node in the test's folder).
TEST_F(PrintCommandTest, NeverReplacesWhatIsNoRegularFile) {
    // The pipe must be made; the device node is tested only when it can be created.
    ASSERT_TRUE(test::MakePipe(dir.File("pipe.pdf")));
    std::vector<std::string> targets = {dir.File("pipe.pdf")};
    if (test::MakeDeviceNode(dir.File("null.pdf"))) targets.push_back(dir.File("null.pdf"));
    for (const std::string& out : targets) {
        const CommandRun run = RunWith({"--levels", "0", "--pages", "1", "--per-page", "1",
                                        "--book", SV_SHIPPED_BOOK, "--out", out});
        EXPECT_EQ(run.status, 1) << out;
        EXPECT_NE(run.err.find("cannot write " + out + ": not a regular file"), std::string::npos)
            << run.err;
        // lstat does not follow links, so this checks the path itself: it must still not be a
        // regular file, which shows the command replaced nothing.
        struct stat info {};
        ::lstat(out.c_str(), &info);
        EXPECT_FALSE(S_ISREG(info.st_mode)) << out;
    }
}

} // namespace
} // namespace sv::cli
