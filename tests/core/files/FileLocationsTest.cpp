// Where the book and the score folder live: beside the program when it can be written there,
// else in the player's data folder.
#include <filesystem>
#include <gtest/gtest.h>

#include "files/FileLocations.h"
#include "support/TempDir.h"

namespace sv {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

TEST(UserDataFolder, FollowsTheXdgRules) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data", "/home/x", "/data/Sudoku Voltane"},
        {nullptr, "/home/x", "/home/x/.local/share/Sudoku Voltane"},
        {"", "/home/x", "/home/x/.local/share/Sudoku Voltane"},
        {"relative/dir", "/home/x", "/home/x/.local/share/Sudoku Voltane"},
        {nullptr, "relative", ""},
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UserDataFolder(c.xdg, c.home), c.expected)
            << (c.xdg ? c.xdg : "unset") << " " << (c.home ? c.home : "unset");
}

class FileLocationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFile(shipped.File("Sudoku.par"), "[3Easy]\r\n1=HIJ\r\n");
        // A folder below a plain file can never be written to, whoever runs the tests.
        WriteFile(root.File("plainfile"), "x");
    }
    FileLocations ReadOnlyProgram(std::string userDataDir) const {
        return FileLocations({root.File("plainfile/program"), shipped.Path(), userDataDir});
    }
    TempDir root, shipped, data;
};

TEST_F(FileLocationsTest, AWritableProgramFolderKeepsEverythingBesideIt) {
    const FileLocations places({shipped.Path(), shipped.Path(), data.File("user")});
    EXPECT_EQ(places.ShippedFile("default.lng"), shipped.File("default.lng"));
    EXPECT_EQ(places.KeptFile("Sudoku.par"), shipped.File("Sudoku.par"));
    EXPECT_EQ(places.KeptFolder("score"), shipped.File("score"));
    EXPECT_TRUE(std::filesystem::is_directory(shipped.File("score")));
    EXPECT_FALSE(std::filesystem::exists(data.File("user")));
}

TEST_F(FileLocationsTest, AReadOnlyProgramFolderKeepsASeededCopyInTheUserFolder) {
    const FileLocations places = ReadOnlyProgram(data.File("user"));
    const std::string userBook = data.File("user/Sudoku.par");
    EXPECT_EQ(places.KeptFile("Sudoku.par"), userBook);
    EXPECT_EQ(ReadFile(userBook), "[3Easy]\r\n1=HIJ\r\n");

    // Once made, the player's copy is the book: it is never copied over again.
    WriteFile(userBook, "[3Easy]\r\n1=HIJ\r\n2=KLM\r\n");
    EXPECT_EQ(places.KeptFile("Sudoku.par"), userBook);
    EXPECT_EQ(ReadFile(userBook), "[3Easy]\r\n1=HIJ\r\n2=KLM\r\n");

    // Nothing shipped under that name: the first write makes the file.
    EXPECT_EQ(places.KeptFile("other.par"), data.File("user/other.par"));
    EXPECT_FALSE(std::filesystem::exists(data.File("user/other.par")));

    EXPECT_EQ(places.KeptFolder("score"), data.File("user/score"));
    EXPECT_TRUE(std::filesystem::is_directory(data.File("user/score")));
}

TEST_F(FileLocationsTest, WithoutAUsableUserFolderTheShippedPlacesAreUsed) {
    for (const std::string& userDataDir : {std::string(), root.File("plainfile/user")}) {
        const FileLocations places = ReadOnlyProgram(userDataDir);
        EXPECT_EQ(places.KeptFile("Sudoku.par"), shipped.File("Sudoku.par")) << userDataDir;
    }
    EXPECT_EQ(ReadOnlyProgram("").KeptFolder("score"), root.File("plainfile/program/score"));
}

} // namespace
} // namespace sv
