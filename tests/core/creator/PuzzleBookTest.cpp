// The book routines' line rules and messages, and the profile layer's write rules.
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "creator/ProfileFile.h"
#include "creator/PuzzleBook.h"
#include "language/UiText.h"
#include "support/RecordingSeam.h"
#include "support/NonRegularFiles.h"
#include "support/TempDir.h"

namespace sv {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// A fresh temporary directory per test, French default UI texts to match the expected messages,
// and a recording seam that keeps each message the book routines would show.
class PuzzleBookTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetDefaultUiTexts();
        // This only names the path; tests that need the file write it themselves, and the others
        // rely on its absence.
        book = dir.File("Sudoku.par");
    }
    TempDir dir;
    std::string book;
    test::RecordingSeam seam;
};

// As the cases show, a line holding '=' counts as a key, even a comment or a bracketed line. A
// section line needs '[' first and ']' last with nothing trimmed, so one stray blank makes it
// plain text.
TEST(BookLineRules, KeyAndSectionLines) {
    struct Case {
        const char* line;
        bool key;
        bool section;
    };
    const Case cases[] = {
        {"1=HIJ", true, false},       {"; note = anything", true, false},
        {"[3Easy]", false, true},     {"[3Easy] ", false, false},
        {" [3Easy]", false, false},   {"[]", false, true},
        {"", false, false},           {"[a=b]", true, true},
        {"plain text", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsKeyLine(c.line), c.key) << c.line;
        EXPECT_EQ(IsSectionLine(c.line), c.section) << c.line;
    }
}

TEST_F(PuzzleBookTest, CountsAndKeysFollowTheExactLineRules) {
    // The book has a comment holding '=', a blank line, an empty section, a lower-case twin of
    // 3Easy and a last header with no line end.
    WriteFile(book, "[3Easy]\r\n1=AAA\r\n; c=comment\r\n2=BBB\r\n\r\n[3Mild]\r\n[3Moderate]\r\n"
                    "7=CCC\r\n[3easy]\r\n9=DDD\r\n[3Hardest]");
    struct Case {
        const char* section;
        int keys;
    };
    // 3Easy counts 3 because "; c=comment" is a key line. Counting stops at the next header, so
    // 3Moderate counts only 7=CCC, and [3easy] is a separate section.
    for (const Case c : {Case{"3Easy", 3}, {"3Mild", 0}, {"3Moderate", 1}, {"3Hardest", 0}})
        EXPECT_EQ(NumKeys(seam, book, c.section), c.keys) << c.section;
    EXPECT_EQ(seam.messagesShown, 0);

    // The numbering runs on past the section's end into the following sections.
    EXPECT_EQ(GetKey(seam, book, "3Easy", 0), "1");
    // The comment line is a key named by what precedes its '='.
    EXPECT_EQ(GetKey(seam, book, "3Easy", 1), "; c");
    // Index 3 passes the [3Mild] and [3Moderate] headers to reach 7=CCC: headers are skipped, keys
    // are counted.
    EXPECT_EQ(GetKey(seam, book, "3Easy", 3), "7");
    // From 3Moderate, index 1 crosses [3easy] to 9=DDD; index 2 runs past the file end and gives
    // an empty string without a message.
    EXPECT_EQ(GetKey(seam, book, "3Moderate", 1), "9");
    EXPECT_EQ(GetKey(seam, book, "3Moderate", 2), "");
    EXPECT_EQ(seam.messagesShown, 0);

    // Whole lines compare exactly: another letter case is another section.
    EXPECT_TRUE(SectionExists(seam, book, "3easy"));
    // The check compares the whole header line exactly, unlike ReadIniString's case-blind lookup.
    EXPECT_FALSE(SectionExists(seam, book, "3EASY"));
    EXPECT_EQ(seam.messagesShown, 0);
}

TEST_F(PuzzleBookTest, LastLineOfTheFileCountsWhenItIsAKey) {
    // The last key has no line end and still counts.
    WriteFile(book, "[4Hard]\r\n1=A\r\n2=B");
    EXPECT_EQ(NumKeys(seam, book, "4Hard"), 2);
}

TEST_F(PuzzleBookTest, MissingFileIsReportedWithPathTitleAndErrorIcon) {
    const std::string missing = dir.File("none.par");
    // Each routine shows the not-found message once per call, so four calls give four messages.
    EXPECT_EQ(NumKeys(seam, missing, "3Easy"), 0);
    EXPECT_EQ(seam.lastMessage, missing + " non trouvé.");
    EXPECT_EQ(seam.messages.back().title, "Fichier non trouvé");
    EXPECT_EQ(seam.messages.back().icon, MessageIcon::Critical);
    EXPECT_EQ(seam.messagesShown, 1);
    EXPECT_EQ(ReadIniString(seam, missing, "3Easy", "1"), "");
    EXPECT_EQ(GetKey(seam, missing, "3Easy", 0), "");
    EXPECT_FALSE(SectionExists(seam, missing, "3Easy"));
    EXPECT_EQ(seam.messagesShown, 4);
}

TEST_F(PuzzleBookTest, MissingSectionIsReportedWithTheCallersTag) {
    WriteFile(book, "[3Easy]\r\n1=A\r\n");
    // The missing-section text names the calling routine in its ~(...) tag.
    EXPECT_EQ(NumKeys(seam, book, "3Hard"), 0);
    EXPECT_EQ(seam.lastMessage,
              "Section, 3Hard, non trouvé.  ~(NumKeys)\r\nAttention, saisie incorrecte.");
    EXPECT_EQ(seam.messages.back().title, "Section non trouvée.");
    EXPECT_EQ(seam.messages.back().icon, MessageIcon::Information);
    EXPECT_EQ(GetKey(seam, book, "3Hard", 0), "");
    EXPECT_EQ(seam.lastMessage,
              "Section, 3Hard, non trouvé.  ~(GetKey)\r\nAttention, saisie incorrecte.");
    // Asking whether a section exists is no error.
    EXPECT_FALSE(SectionExists(seam, book, "3Hard"));
    // Two messages, from NumKeys and GetKey; SectionExists adds none.
    EXPECT_EQ(seam.messagesShown, 2);
}

TEST_F(PuzzleBookTest, ValueOf256CharactersReadsBackWhole) {
    // 256 characters with a distinct last one, so a read that cut one short would show.
    const std::string value = std::string(255, 'x') + "W";
    // WriteIniString returns 1 on success and 0 on failure; here it also creates the missing file.
    ASSERT_EQ(WriteIniString(book, "4Hardest", "1", value), 1);
    EXPECT_EQ(ReadIniString(seam, book, "4Hardest", "1"), value);
    // A missing key reads as an empty string and shows no message.
    EXPECT_EQ(ReadIniString(seam, book, "4Hardest", "2"), "");
    EXPECT_EQ(seam.messagesShown, 0);
}

TEST_F(PuzzleBookTest, LookupIgnoresCaseOfSectionAndKey) {
    WriteFile(book, "[3Easy]\r\nKey = value \r\n");
    // Section and key match whatever their case, and the spaces around the value are trimmed.
    EXPECT_EQ(ReadIniString(seam, book, "3EASY", "key"), "value");
}

TEST_F(PuzzleBookTest, WritesTouchOnlyTheirEntry) {
    // Odd but valid lines (comment, blank, LF-only end, stray text) must survive byte for byte.
    const std::string original = "; my book\r\n[3Easy]\r\n1=AAA\r\n2=BBB\n\r\n[3Mild]\r\n1=CCC\r\n";
    WriteFile(book, original);

    WriteIniString(book, "3easy", "2", "ZZZ"); // replace in place
    WriteIniString(book, "3Easy", "3", "DDD"); // new key at the end of its section
    WriteIniString(book, "4Hard", "1", "EEE"); // new section at the end of the file
    // The new 3Easy key goes right after the last key, before the blank line, and ends in CRLF
    // although the line before it ends in a bare LF; the replaced line keeps its LF.
    EXPECT_EQ(ReadFile(book), "; my book\r\n[3Easy]\r\n1=AAA\r\n2=ZZZ\n3=DDD\r\n\r\n[3Mild]\r\n"
                              "1=CCC\r\n[4Hard]\r\n1=EEE\r\n");
}

TEST_F(PuzzleBookTest, WriteCreatesAMissingFileAndEndsAnUnfinishedLastLine) {
    // Creating the file writes the header and the entry, each ending in CRLF.
    WriteIniString(book, "3Easy", "1", "AAA");
    EXPECT_EQ(ReadFile(book), "[3Easy]\r\n1=AAA\r\n");
    // An unfinished last line gets its CRLF before the new key is added.
    WriteFile(book, "[3Easy]\r\n1=AAA");
    WriteIniString(book, "3Easy", "2", "BBB");
    EXPECT_EQ(ReadFile(book), "[3Easy]\r\n1=AAA\r\n2=BBB\r\n");
}

TEST_F(PuzzleBookTest, FailedWriteLeavesTheBookAndNoTemporaryFile) {
    WriteFile(book, "[3Easy]\r\n1=AAA\r\n");
    // A value with a line break would split the entry; it is refused, nothing is written.
    EXPECT_EQ(WriteIniString(book, "3Easy", "2", "A\r\n3=B"), 0);
    // A path inside a missing directory is refused as well.
    EXPECT_EQ(WriteIniString(dir.File("no/such/dir.par"), "3Easy", "1", "A"), 0);
    EXPECT_EQ(ReadFile(book), "[3Easy]\r\n1=AAA\r\n");
    // One directory entry means only the book is left, with no temporary file beside it.
    int files = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(dir.Path())) ++files;
    EXPECT_EQ(files, 1);
}

// Writer and reader take a lone CR for a line end alike: entries written after a header that
// ends in one are found again, not glued to it.
TEST_F(PuzzleBookTest, ALoneCrEndsALineForTheWriterAndTheReaderAlike) {
    WriteFile(book, "[3Easy]\r");
    ASSERT_EQ(WriteIniString(book, "3Easy", "1", "AAA"), 1);
    // The writer keeps the lone CR and ends its own line with CRLF.
    EXPECT_EQ(ReadFile(book), "[3Easy]\r1=AAA\r\n");
    EXPECT_EQ(NumKeys(seam, book, "3Easy"), 1);
    EXPECT_EQ(GetKey(seam, book, "3Easy", 0), "1");
    EXPECT_EQ(ReadIniString(seam, book, "3Easy", "1"), "AAA");
    EXPECT_EQ(seam.messagesShown, 0);
}

// A book path that names no regular file is never read or replaced: each read says why.
TEST_F(PuzzleBookTest, APathThatIsNoBookIsRefusedWithItsReason) {
    std::filesystem::create_directory(dir.File("folder"));
    ASSERT_TRUE(test::MakePipe(dir.File("pipe")));
    // A sparse file one byte past the bound: nothing of it is read.
    WriteFile(dir.File("huge"), "");
    // 64 MiB plus one byte, made with truncate so no data is written.
    ASSERT_EQ(::truncate(dir.File("huge").c_str(), (64 << 20) + 1), 0);
    struct Case {
        const char* name;
        const char* reason;
    };
    std::vector<Case> cases = {{"folder", "ce n'est pas un fichier ordinaire"},
                               {"pipe", "ce n'est pas un fichier ordinaire"},
                               {"huge", "il dépasse 64 Mio"}};
    // The device case runs only when the node could be made.
    if (test::MakeDeviceNode(dir.File("device")))
        cases.push_back({"device", "ce n'est pas un fichier ordinaire"});
    for (const Case& c : cases) {
        const std::string path = dir.File(c.name);
        seam.messages.clear();
        // Each of the two reads shows one message giving the path and its reason under the
        // program's title.
        EXPECT_EQ(NumKeys(seam, path, "3Easy"), 0) << c.name;
        EXPECT_EQ(ReadIniString(seam, path, "3Easy", "1"), "") << c.name;
        ASSERT_EQ(seam.messages.size(), 2u) << c.name;
        EXPECT_EQ(seam.messages[0].text, path + " : " + c.reason);
        EXPECT_EQ(seam.messages[0].title, "Sudoku Voltane");
        EXPECT_EQ(seam.messages[0].icon, MessageIcon::Critical);
        // Writing is refused too; the checks after the loop confirm each path is left as it was.
        EXPECT_EQ(WriteIniString(path, "3Easy", "1", "AAA"), 0) << c.name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("folder")));
    EXPECT_TRUE(std::filesystem::is_fifo(dir.File("pipe")));
    EXPECT_EQ(std::filesystem::file_size(dir.File("huge")), (64u << 20) + 1);
}

TEST_F(PuzzleBookTest, AdditionTakesTheFirstFreeKeyOrFindsTheValueThere) {
    // With keys 1 and 3, the new value gets key 4, not the gap at 2.
    WriteFile(book, "[3Easy]\r\n1=AAA\r\n3=CCC\r\n[3Mild]\r\n1=DDD\r\n");
    FileOutcome outcome;
    EXPECT_EQ(AddToSection(book, "3Easy", "EEE", outcome), BookAddition::Added);
    // A value already in the section is not added a second time.
    EXPECT_EQ(AddToSection(book, "3Easy", "CCC", outcome), BookAddition::AlreadyThere);
    // A missing section is appended at the end of the file.
    EXPECT_EQ(AddToSection(book, "4Easy", "FFF", outcome), BookAddition::Added);
    EXPECT_EQ(ReadFile(book), "[3Easy]\r\n1=AAA\r\n3=CCC\r\n4=EEE\r\n[3Mild]\r\n1=DDD\r\n"
                              "[4Easy]\r\n1=FFF\r\n");
    // A path whose directory does not exist gives Failed, and the outcome records a Failed status.
    EXPECT_EQ(AddToSection(dir.File("plain/book"), "3Easy", "AAA", outcome), BookAddition::Failed);
    EXPECT_EQ(outcome.status, FileStatus::Failed);
}

} // namespace
} // namespace sv
