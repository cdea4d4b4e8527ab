// sv-cli read: one line per file, the grid and level line, or the player's error message and
// exit status 1; the grid size option and a missing file name.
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

TEST(CliRead, PrintsEachFileAsTheGameReadsIt) {
    TempDir dir;
    WriteFile(dir.File("a.suf"), kGrid9 + "\r\nNiveau : Tr\xE8s dur\r\n");
    WriteFile(dir.File("b.txt"), kGrid9 + "\n");
    const auto run = RunCommand(sv::cli::RunRead,
                                {dir.File("a.suf"), dir.File("missing.suf"), dir.File("b.txt")});
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_EQ(run.lines[0], "{\"grid\": \"" + kGrid9 + "\", \"level\": \"Niveau : Très dur\"}");
    EXPECT_EQ(run.lines[1], "{\"error\": \"Fichier erronné\"}");
    EXPECT_EQ(run.lines[2], "{\"grid\": \"" + kGrid9 + "\", \"level\": null}");
    // Standard output keeps the player's message; standard error says why, file by file.
    EXPECT_EQ(run.errors,
              "sv-cli read: " + dir.File("missing.suf") + ": No such file or directory\n");

    // A 9x9 file is refused by a 16x16 board; all good files give status 0.
    EXPECT_EQ(RunCommand(sv::cli::RunRead, {"--size", "16", dir.File("a.suf")}).lines,
              std::vector<std::string>{"{\"error\": \"Fichier erronné\"}"});
    EXPECT_EQ(RunCommand(sv::cli::RunRead, {"--", dir.File("b.txt")}).status, 0);
}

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
