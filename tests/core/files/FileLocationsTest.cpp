// Where the shipped files are read from (beside the program, or the installed data folder), and
// where the book and the score folder live: beside the program when the shipped files are there
// and it can be written, else in the player's data folder.
#include <cstdlib>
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

// An installed program: <prefix>/bin/sv and <prefix>/share/sudoku-voltane/default.lng.
class InstalledLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(bin);
        std::filesystem::create_directories(installedData);
        WriteFile(installedData + "/default.lng", "1#:#x\r\n");
        WriteFile(installedData + "/Sudoku.par", "[3Easy]\r\n1=HIJ\r\n");
    }
    TempDir prefix, data;
    const std::string bin = prefix.File("bin");
    const std::string installedData =
        (std::filesystem::path(bin) / kInstalledDataFolder).lexically_normal().string();
};

TEST_F(InstalledLayoutTest, TheShippedFilesAreBesideTheProgramFirstThenInTheInstalledFolder) {
    EXPECT_EQ(installedData, prefix.File("share/sudoku-voltane"));
    EXPECT_EQ(ShippedFolder(bin), installedData);

    // A program folder with its own language file (the build folder) keeps to its own files.
    WriteFile(bin + "/default.lng", "1#:#x\r\n");
    EXPECT_EQ(ShippedFolder(bin), bin);

    // Neither: the program's folder, where the missing files are reported.
    TempDir lone;
    EXPECT_EQ(ShippedFolder(lone.Path()), lone.Path());
}

TEST_F(InstalledLayoutTest, KeptFilesGoToTheUserFolderEvenWhenTheProgramFolderIsWritable) {
    // The bin folder is writable here, as it is for root on an installed system: the book and
    // the scores still go to the player's folder, the book seeded from the installed one.
    const FileLocations places({bin, ShippedFolder(bin), data.File("user")});
    EXPECT_EQ(places.ShippedFile("me.ico"), installedData + "/me.ico");
    EXPECT_EQ(places.KeptFile("Sudoku.par"), data.File("user/Sudoku.par"));
    EXPECT_EQ(ReadFile(data.File("user/Sudoku.par")), "[3Easy]\r\n1=HIJ\r\n");
    EXPECT_EQ(places.KeptFolder("score"), data.File("user/score"));
    EXPECT_TRUE(std::filesystem::is_empty(bin));
}

TEST_F(InstalledLayoutTest, ForProgramTakesTheUserFolderFromTheEnvironment) {
    const char* before = std::getenv("XDG_DATA_HOME");
    const std::string saved = before ? before : "";
    ::setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
    const FileLocations places = FileLocations::ForProgram(bin);
    before ? ::setenv("XDG_DATA_HOME", saved.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(places.roots().shippedDir, installedData);
    EXPECT_EQ(places.KeptFile("Sudoku.par"), data.File("Sudoku Voltane/Sudoku.par"));
}

} // namespace
} // namespace sv
