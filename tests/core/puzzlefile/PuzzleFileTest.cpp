// Single-puzzle files: the save name rule, what a ".suf" file and a text grid read as, the
// files refused and why, the bytes a save writes, and saves that fail or replace a file.
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PuzzleTexts.h"

#include "puzzlefile/PuzzleCollection.h"
#include "puzzlefile/PuzzleFile.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace sv {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

using test::Grid16;
using test::kGrid9;
using test::Rows;

// Marks empty cells with '.'. Text grids accept this, but ".suf" files refuse it as NotASymbol.
std::string Dotted(const std::string& grid) {
    return test::Marked(grid, '.');
}

// ".suf" counts only when it appears in the last path component, case-sensitively and anywhere in
// that name. "grille.suf.txt" is kept, but "GRILLE.SUF" gains ".suf", and so does a file in a
// "mes.suf.d" folder.
TEST(PuzzleFileName, SuffixAppendedUnlessTheNameHoldsIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"grille", "grille.suf"},
        {"/home/p/grille.suf", "/home/p/grille.suf"},
        {"grille.suf.txt", "grille.suf.txt"},
        {"GRILLE.SUF", "GRILLE.SUF.suf"},
        {"/home/p/mes.suf.d/grille", "/home/p/mes.suf.d/grille.suf"},
    };
    // Structured bindings pair each chosen name with the name expected on disk.
    for (const auto& [chosen, written] : cases) EXPECT_EQ(PuzzleFileNameForSave(chosen), written);
    EXPECT_TRUE(IsPuzzleFileName("/x/a.suf.txt"));
    EXPECT_FALSE(IsPuzzleFileName("/x/a.SUF"));
    EXPECT_FALSE(IsPuzzleFileName("/x.suf/grille.txt"));
}

// `suf` picks ".suf" reading and `blockSize` is the board's. `level` is nullopt for text grids,
// which never have a level line.
struct GoodCase {
    const char* name;
    std::string bytes;
    bool suf;
    int blockSize;
    std::string grid;
    std::optional<std::string> level;
};

// Either code page gives the same level line. Leading blanks are skipped on both lines. An
// unquoted comma ends the level line, while quotes keep the comma and drop what follows the
// closing quote. A text file gives its first non-blank line, even when the next line would be a
// clashing grid of 81 '1's.
TEST(ParsePuzzleFile, ReadsSufFilesAndTextGrids) {
    const std::string g16 = Grid16();
    const GoodCase cases[] = {
        {"suf, Windows-1252", kGrid9 + "\r\nNiveau : Tr\xE8s dur\r\n", true, 3, kGrid9,
         "Niveau : Très dur"},
        {"suf, UTF-8 and LF", kGrid9 + "\nNiveau : Tr\xC3\xA8s dur\n", true, 3, kGrid9,
         "Niveau : Très dur"},
        {"suf, no final line end", kGrid9 + "\r\nNiveau : Dur", true, 3, kGrid9, "Niveau : Dur"},
        {"suf, leading blanks skipped", "  \t" + kGrid9 + "\r\n   Niveau : Dur\r\n", true, 3,
         kGrid9, "Niveau : Dur"},
        {"suf, a comma ends the level line", kGrid9 + "\r\nNiveau : Dur, hier\r\n", true, 3, kGrid9,
         "Niveau : Dur"},
        {"suf, a quoted level line", kGrid9 + "\r\n\"Niveau : Dur, hier\" x\r\n", true, 3, kGrid9,
         "Niveau : Dur, hier"},
        {"suf, empty level line", kGrid9 + "\r\n\r\n", true, 3, kGrid9, ""},
        {"suf, 16x16", g16 + "\r\nNiveau : Moyen\r\n", true, 4, g16, "Niveau : Moyen"},
        {"text, one line with dots", Dotted(kGrid9) + "\n", false, 3, kGrid9, std::nullopt},
        {"text, first non-blank line of a collection",
         "\n  \r\n" + kGrid9 + "\r\n" + std::string(81, '1') + "\r\n", false, 3, kGrid9,
         std::nullopt},
        {"text, byte-order mark", "\xEF\xBB\xBF" + kGrid9, false, 3, kGrid9, std::nullopt},
        {"text, nine rows with blanks", Rows(Dotted(kGrid9), 9, " "), false, 3, kGrid9,
         std::nullopt},
        {"text, rows with blank lines and tabs",
         "\n" + Rows(kGrid9, 9, "\t").insert(3 * 18, "\n \n"), false, 3, kGrid9, std::nullopt},
        {"text, 16x16 on one line", g16, false, 4, g16, std::nullopt},
        {"text, 16x16 rows", Rows(g16, 16, " "), false, 4, g16, std::nullopt},
    };
    // Every case must read, with the grid and level line compared exactly.
    for (const GoodCase& c : cases) {
        const PuzzleFileRead read = ParsePuzzleFile(c.bytes, c.suf, c.blockSize);
        EXPECT_TRUE(read.ok()) << c.name;
        EXPECT_EQ(read.grid, c.grid) << c.name;
        EXPECT_EQ(read.levelLine, c.level) << c.name;
    }
}

// An input that must be refused, with the refusal's reason.
struct BadCase {
    const char* name;
    std::string bytes;
    bool suf;
    int blockSize;
    PuzzleFileError error;
};

// Refusals cover bytes that cannot form a board of the asked size. A grid of the other size is
// WrongLength in ".suf" reading but OtherGridSize in text reading.
TEST(ParsePuzzleFile, RefusesWhatIsNoBoardOfThisSize) {
    using E = PuzzleFileError;
    // A 9x9 grid with a letter in its middle cell, index 40.
    std::string withX = kGrid9;
    withX[40] = 'x';
    // A 16x16 symbol in the first cell of a 9x9 grid.
    std::string withA = kGrid9;
    withA[0] = 'A';
    std::string shortRow = Rows(kGrid9, 9, " ");
    // Drops the character just before the first line end, leaving the first row one cell short.
    shortRow.erase(shortRow.find('\n') - 1, 1);
    // A comma inside a ".suf" grid gives WrongLength, not NotASymbol. Bytes starting with the
    // UTF-16 little-endian mark are read only as XML, so they fail as NotXml.
    const BadCase cases[] = {
        {"suf, empty file", "", true, 3, E::Empty},
        {"suf, ends before the level line", kGrid9 + "\r\n", true, 3, E::NoLevelLine},
        {"suf, 80 cells", kGrid9.substr(1) + "\r\nNiveau : Dur\r\n", true, 3, E::WrongLength},
        {"suf, 9x9 file on a 16x16 board", kGrid9 + "\r\nNiveau : Dur\r\n", true, 4,
         E::WrongLength},
        {"suf, a letter that is no symbol", withX + "\r\nNiveau : Dur\r\n", true, 3, E::NotASymbol},
        {"suf, a 16x16 symbol on 9x9", withA + "\r\nNiveau : Dur\r\n", true, 3, E::NotASymbol},
        {"suf, dots are not its empty cells", Dotted(kGrid9) + "\r\nNiveau : Dur\r\n", true, 3,
         E::NotASymbol},
        {"suf, a comma inside the grid",
         kGrid9.substr(0, 40) + "," + kGrid9.substr(41) + "\r\nx\r\n", true, 3, E::WrongLength},
        {"suf, control bytes", std::string(81, '\0') + "\r\nx\r\n", true, 3, E::NotASymbol},
        {"text, empty", " \r\n\t\n", false, 3, E::Empty},
        {"text, 80 characters", kGrid9.substr(1), false, 3, E::NotATextGrid},
        {"text, one line with a letter", withX, false, 3, E::NotASymbol},
        {"text, a row of eight cells", shortRow, false, 3, E::NotATextGrid},
        {"text, ten rows", Rows(kGrid9, 9, " ") + "123456789\n", false, 3, E::NotATextGrid},
        {"text, 9x9 on a 16x16 board", kGrid9, false, 4, E::OtherGridSize},
        {"text, 16x16 on a 9x9 board", Rows(Grid16(), 16, ""), false, 3, E::OtherGridSize},
        {"text, UTF-16 is read as XML only",
         std::string("\xFF\xFE") + "0\0"
                                   "0\0",
         false, 3, E::NotXml},
    };
    // A refusal must leave no grid and no level line behind.
    for (const BadCase& c : cases) {
        const PuzzleFileRead read = ParsePuzzleFile(c.bytes, c.suf, c.blockSize);
        EXPECT_EQ(read.error, c.error) << c.name;
        EXPECT_EQ(read.grid, "") << c.name;
        EXPECT_FALSE(read.levelLine) << c.name;
    }
}

// The file is the grid, CR LF, the level line and CR LF. The level line is in Windows-1252 when
// each of its characters fits, otherwise in UTF-8. The CR LF inside "a\r\nb" is written as two
// spaces.
TEST(PuzzleFileBytes, Windows1252UnlessTheLevelLineNeedsMore) {
    EXPECT_EQ(PuzzleFileBytes(kGrid9, "Niveau : Très dur"),
              kGrid9 + "\r\nNiveau : Tr\xE8s dur\r\n");
    // Nothing is lost to the code page: such a line is written in UTF-8, which reads back.
    EXPECT_EQ(PuzzleFileBytes(kGrid9, "Уровень : 3"), kGrid9 + "\r\nУровень : 3\r\n");
    // The level line stays one line.
    EXPECT_EQ(PuzzleFileBytes(kGrid9, "a\r\nb"), kGrid9 + "\r\na  b\r\n");
    // Windows-1252 bytes that happen to be UTF-8 would read back as other text.
    EXPECT_EQ(PuzzleFileBytes(kGrid9, "Ã©"), kGrid9 + "\r\nÃ©\r\n");
    // "€ œ" fits Windows-1252, and the empty line checks that an empty level line is kept. Each
    // level line must read back unchanged from the bytes written.
    for (const char* level : {"Niveau : Très dur", "Уровень : 3", "", "Niveau : € œ", "Ã©"}) {
        const PuzzleFileRead read = ParsePuzzleFile(PuzzleFileBytes(kGrid9, level), true, 3);
        EXPECT_EQ(read.grid, kGrid9) << level;
        EXPECT_EQ(read.levelLine, level);
    }
}

// Each test gets its own temporary folder.
class PuzzleFileOnDisk : public ::testing::Test {
protected:
    TempDir dir;
};

TEST_F(PuzzleFileOnDisk, TheFileNameDecidesTheFormat) {
    // A folder named with ".suf" does not make the files inside it ".suf" files. Only the file's
    // own name counts.
    std::filesystem::create_directory(dir.File("a.suf.d"));
    WriteFile(dir.File("a.suf.d/grille.txt"), Dotted(kGrid9));
    WriteFile(dir.File("grille.suf.txt"), kGrid9 + "\r\nNiveau : Dur\r\n");
    EXPECT_EQ(ReadPuzzleFile(dir.File("a.suf.d/grille.txt"), 3).grid, kGrid9);
    // "grille.suf.txt" is read as ".suf", so its second line comes back as the level line.
    EXPECT_EQ(ReadPuzzleFile(dir.File("grille.suf.txt"), 3).levelLine, "Niveau : Dur");
}

TEST_F(PuzzleFileOnDisk, WhatCannotBeReadIsRefusedWithoutWaiting) {
    // A named pipe, which must be refused like an empty path, a missing file and a folder, and
    // without blocking.
    ASSERT_EQ(::mkfifo(dir.File("pipe.suf").c_str(), 0600), 0);
    for (const std::string& path :
         {std::string(), dir.File("missing.suf"), dir.Path(), dir.File("pipe.suf")})
        EXPECT_EQ(ReadPuzzleFile(path, 3).error, PuzzleFileError::CannotRead) << path;
}

// A path swapped between a regular file and a named pipe while it is read: the read must never
// wait on the pipe (a plain open of it waits for a writer for ever). The reads run in a child
// process that an alarm ends if one of them hangs.
TEST_F(PuzzleFileOnDisk, APathSwappedForAPipeNeverBlocksTheRead) {
    // The pipe and "grille.txt" are the two targets the swapped path alternates between.
    WriteFile(dir.File("grille.txt"), kGrid9);
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
    const std::string path = dir.File("swapped.txt");
    const int status =
        test::RunInChild([] { return true; },
                         [&] {
                             // The swapper loops for ever. It makes a fresh link "next" and
                             // renames it over the path, so the path always exists and alternates
                             // between the grid and the pipe. It ends only on SIGKILL.
                             const pid_t swapper = ::fork();
                             if (swapper == 0) {
                                 for (int i = 0;; ++i) {
                                     const std::string next = dir.File("next");
                                     ::unlink(next.c_str());
                                     ::symlink(i % 2 ? "pipe" : "grille.txt", next.c_str());
                                     ::rename(next.c_str(), path.c_str());
                                 }
                             }
                             ::alarm(30);
                             // At least one of the 20000 reads must land on the regular file and
                             // succeed. If a read hangs instead, the alarm after 30 seconds ends
                             // the child with a nonzero status.
                             int good = 0;
                             for (int i = 0; i < 20000; ++i) good += ReadPuzzleFile(path, 3).ok();
                             ::kill(swapper, SIGKILL);
                             ::waitpid(swapper, nullptr, 0);
                             // Zero when some read succeeded. The swapper is killed and reaped
                             // first, so no process outlives the child.
                             return good > 0 ? 0 : 1;
                         });
    EXPECT_EQ(status, 0) << "a read waited on the pipe";
}

// What sv-cli read says on standard error for each refused file.
TEST_F(PuzzleFileOnDisk, EachRefusalHasItsReason) {
    // A folder, a link to itself and several bad ".suf" files. The text for each comes from
    // DescribeRefusal with block size 3, which supplies the 81, the 9 and "123456789" in the
    // reasons. System failures read as the system's error text.
    std::filesystem::create_directory(dir.File("folder.suf"));
    // The link points to itself, so opening it fails with too many levels of links.
    std::filesystem::create_symlink("loop.suf", dir.File("loop.suf"));
    WriteFile(dir.File("empty.suf"), "");
    WriteFile(dir.File("short.suf"), kGrid9.substr(1) + "\r\nNiveau : Dur\r\n");
    std::string withX = kGrid9;
    withX[3] = 'x';
    WriteFile(dir.File("letter.suf"), withX + "\r\nNiveau : Dur\r\n");
    WriteFile(dir.File("nolevel.suf"), kGrid9 + "\r\n");
    WriteFile(dir.File("rows.txt"), "123\n456\n");
    const std::pair<const char*, const char*> cases[] = {
        {"missing.suf", "No such file or directory"},
        {"folder.suf", "a folder"},
        {"loop.suf", "Too many levels of symbolic links"},
        {"empty.suf", "empty"},
        {"short.suf", "the grid line does not hold 81 cells"},
        {"letter.suf", "a character that is neither an empty cell nor one of 123456789"},
        {"nolevel.suf", "no level line after the grid line"},
        {"rows.txt", "neither one line of 81 cells nor 9 lines of 9"},
    };
    for (const auto& [name, reason] : cases)
        EXPECT_EQ(DescribeRefusal(ReadPuzzleFile(dir.File(name), 3), 3), reason) << name;

    // A file the player may not read, as an unprivileged user (root reads anything).
    ::chmod(dir.Path().c_str(), 0755);
    WriteFile(dir.File("private.suf"), kGrid9 + "\r\nNiveau : Dur\r\n");
    ::chmod(dir.File("private.suf").c_str(), 0600);
    const std::string privateFile = dir.File("private.suf");
    // The check runs as another user. If no such child can start, no result is expected.
    const int status = test::RunUnprivileged([&] {
        return DescribeRefusal(ReadPuzzleFile(privateFile, 3), 3) == "Permission denied" ? 0 : 1;
    });
    if (status != test::kChildCannotStart) EXPECT_EQ(status, 0);
}

// Only the first kPuzzleFileReadLimit bytes are read. The loop stops once the collection is longer
// than that, but its first grid still lies inside the limit.
TEST_F(PuzzleFileOnDisk, OnlyTheBeginningOfAHugeFileIsRead) {
    // A collection bigger than the limit still gives its first puzzle...
    std::string collection;
    while (collection.size() <= kPuzzleFileReadLimit) collection += Dotted(kGrid9) + "\n";
    WriteFile(dir.File("collection.txt"), collection);
    EXPECT_EQ(ReadPuzzleFile(dir.File("collection.txt"), 3).grid, kGrid9);
    // ...and a line cut by the limit is not read as if it ended there.
    WriteFile(dir.File("long.suf"), kGrid9 + "\r\n" + std::string(kPuzzleFileReadLimit, 'x'));
    // The level line is cut by the limit. It is refused as NoLevelLine rather than returned
    // truncated.
    EXPECT_EQ(ReadPuzzleFile(dir.File("long.suf"), 3).error, PuzzleFileError::NoLevelLine);
}

// A collection is read whole or not at all: past the limit it is refused, not cut, so a
// conversion never drops puzzles unsaid.
TEST_F(PuzzleFileOnDisk, ACollectionOverTheLimitIsRefusedUnread) {
    // Only its size is looked at: a sparse file costs nothing to make.
    const std::string path = dir.File("huge.txt");
    // One grid line, then resized into a sparse file one byte over the limit.
    WriteFile(path, Dotted(kGrid9) + "\n");
    std::filesystem::resize_file(path, kPuzzleFileReadLimit + 1);
    const PuzzleCollection refused = ReadPuzzles(path, PuzzleChecks::Skip);
    EXPECT_EQ(refused.error, PuzzleFileError::CannotRead);
    // ReadPuzzles refuses by size before reading, with CannotRead described by size.
    EXPECT_EQ(DescribeRefusal(refused, 3), "larger than 16 MiB");
    std::filesystem::resize_file(path, kPuzzleFileReadLimit);
    // A file of exactly the limit is not refused for its size.
    EXPECT_NE(ReadPuzzles(path, PuzzleChecks::Skip).error, PuzzleFileError::CannotRead);
}

// A save replaces the file's whole content. Exactly one entry in the folder afterwards means no
// temporary file stayed.
TEST_F(PuzzleFileOnDisk, SavesReplaceWholeFilesOrSayWhyNot) {
    std::string reason;
    const std::string path = dir.File("grille.suf");
    WriteFile(path, "old");
    ASSERT_TRUE(WritePuzzleFile(path, kGrid9, "Niveau : Dur", reason)) << reason;
    EXPECT_EQ(ReadFile(path), kGrid9 + "\r\nNiveau : Dur\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1)
        << "no temporary file left";

    // A save into a missing folder fails, with the system's text as the reason.
    EXPECT_FALSE(WritePuzzleFile(dir.File("no/such/folder/g.suf"), kGrid9, "x", reason));
    EXPECT_EQ(reason, "No such file or directory");
    // A folder of that name is not replaced.
    std::filesystem::create_directory(dir.File("folder.suf"));
    EXPECT_FALSE(WritePuzzleFile(dir.File("folder.suf"), kGrid9, "x", reason));
    EXPECT_EQ(reason, "Is a directory");
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("folder.suf")));
    // The count of 2 is "grille.suf" and the untouched folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
}

} // namespace
} // namespace sv
