// sv-cli read: one line per puzzle, the grid, the level line and what is wrong with it, or the
// player's error message and exit status 1; the grid size option and a missing file name.
// sv-cli convert: every puzzle in the format asked for, or nothing at all.
#include <gtest/gtest.h>

#include "cli/FileCommands.h"
#include "support/CommandRun.h"
#include "support/TempDir.h"

namespace {

using sv::test::RunCommand;
using sv::test::TempDir;
using sv::test::WriteFile;

const std::string kGrid9 =
    "003020600900305001001806400008102900700000008006708200002609500800203009005010300";
const std::string kDotted9 =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

// Three files in one run: a .suf with CRLF line ends and a level line, a missing file, and a bare
// .txt. Each gives exactly one output line, in argument order, and the one failure makes the
// status 1 even though the other two still print.
TEST(CliRead, PrintsEachFileAsTheGameReadsIt) {
    TempDir dir;
    // The level line holds an 8-bit byte. The expected output has it as the accented character in
    // the JSON, with the CRLF ends dropped.
    WriteFile(dir.File("a.suf"), kGrid9 + "\r\nNiveau : Tr\xE8s dur\r\n");
    WriteFile(dir.File("b.txt"), kGrid9 + "\n");
    const auto run = RunCommand(sv::cli::RunRead,
                                {dir.File("a.suf"), dir.File("missing.suf"), dir.File("b.txt")});
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_EQ(run.lines[0], "{\"grid\": \"" + kGrid9 + "\", \"level\": \"Niveau : Très dur\"}");
    // A missing file prints only the player's message; the system's reason goes to standard error
    // alone.
    EXPECT_EQ(run.lines[1], "{\"error\": \"Fichier erronné\"}");
    // A file without a level line gives JSON null, not an empty string.
    EXPECT_EQ(run.lines[2], "{\"grid\": \"" + kGrid9 + "\", \"level\": null}");
    // Standard output keeps the player's message; standard error says why, file by file.
    EXPECT_EQ(run.errors,
              "sv-cli read: " + dir.File("missing.suf") + ": No such file or directory\n");

    // A 9x9 file is refused by a 16x16 board; all good files give status 0.
    EXPECT_EQ(RunCommand(sv::cli::RunRead, {"--size", "16", dir.File("a.suf")}).lines,
              std::vector<std::string>{"{\"error\": \"Fichier erronné\"}"});
    // "--" ends option parsing, so what follows is taken as a file name; with only good files the
    // status is 0.
    EXPECT_EQ(RunCommand(sv::cli::RunRead, {"--", dir.File("b.txt")}).status, 0);
}

// A collection: a header line starting with # gives no output, then one puzzle per line. Text
// after a grid on its line is dropped, and puzzles with a problem still print without changing the
// status from 0.
TEST(CliRead, PrintsEveryPuzzleOfACollectionWithItsProblem) {
    TempDir dir;
    std::string clash = kGrid9;
    // The first row of kGrid9 already holds a 6, so this makes the first cell repeat a given.
    clash[0] = '6';
    WriteFile(dir.File("grilles.txt"), "# trois grilles\r\n" + kGrid9 + "\r\n" + clash +
                                           " doublon\r\n" + std::string(81, '.'));
    const auto run = RunCommand(sv::cli::RunRead, {dir.File("grilles.txt")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(
        run.lines,
        (std::vector<std::string>{
            "{\"grid\": \"" + kGrid9 + "\", \"level\": null}",
            "{\"grid\": \"" + clash +
                "\", \"level\": null, \"problem\": \"Deux symboles égaux dans une même ligne, "
                "colonne ou bloc\"}",
            "{\"grid\": \"" + std::string(81, '0') +
                "\", \"level\": null, \"problem\": \"Cette grille a plusieurs solutions\"}",
        }));
}

// convert joins every puzzle of every file: a.suf holds one and b.txt two, so txt output is three
// lines.
TEST(CliConvert, WritesEveryPuzzleInTheFormatAskedFor) {
    TempDir dir;
    WriteFile(dir.File("a.suf"), kGrid9 + "\r\nNiveau : Tr\xE8s dur\r\n");
    WriteFile(dir.File("b.txt"), kGrid9 + "\n" + kGrid9 + "\n");
    const auto txt =
        RunCommand(sv::cli::RunConvert, {"--to", "txt", dir.File("a.suf"), dir.File("b.txt")});
    EXPECT_EQ(txt.status, 0);
    // Each line ends in \r, so the output uses CRLF line ends; kDotted9 is kGrid9 with dots for
    // its zeros.
    EXPECT_EQ(txt.lines, std::vector<std::string>(3, kDotted9 + "\r"));
    const auto ss = RunCommand(sv::cli::RunConvert, {"--to", "ss", dir.File("a.suf")});
    // The ss form spreads one puzzle over 13 lines.
    ASSERT_EQ(ss.lines.size(), 13u);
    EXPECT_EQ(ss.lines[1], "|..3|.2.|6..|\r");
    const auto suf = RunCommand(sv::cli::RunConvert, {"--to", "suf", dir.File("a.suf")});
    // suf keeps the level line byte for byte, the 8-bit byte included, unlike read's JSON output.
    EXPECT_EQ(suf.lines, (std::vector<std::string>{kGrid9 + "\r", "Niveau : Tr\xE8s dur\r"}));

    // Nothing is written unless every puzzle can be.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--to", "txt", dir.File("a.suf"), dir.File("missing.txt")},
          {"--to", "suf", dir.File("b.txt")}}) {
        // A missing input, or b.txt with its two puzzles sent to suf, fails the whole run with
        // status 1 and prints nothing at all.
        const auto run = RunCommand(sv::cli::RunConvert, args);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.lines.empty());
        EXPECT_NE(run.errors.find("sv-cli convert: "), std::string::npos);
    }
    const auto bad = RunCommand(sv::cli::RunConvert, {"--to", "xml", dir.File("a.suf")});
    // Usage errors give status 2, apart from the 1 of a failed file; a missing --to is one too.
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.errors, "sv-cli convert: --to takes txt, ss or suf, not xml\n");
    EXPECT_EQ(RunCommand(sv::cli::RunConvert, {dir.File("a.suf")}).status, 2);
}

// No file, a --size of 12 (16 was accepted above), or an unknown option are usage errors: status
// 2, nothing on standard output, a message on standard error.
TEST(CliRead, NeedsAFileAndKnownOptions) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"--size", "12", "a.suf"}, {"--level", "1", "a.suf"}}) {
        const auto run = RunCommand(sv::cli::RunRead, args);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.lines.empty());
        EXPECT_NE(run.errors.find("sv-cli read: "), std::string::npos) << run.errors;
    }
}

} // namespace
