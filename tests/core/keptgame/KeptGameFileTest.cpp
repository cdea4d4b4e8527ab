// The kept game's file: saved and loaded, removed, and a file that cannot be trusted moved aside
// (never deleted, never opened when it is no regular file).
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "keptgame/KeptGameFile.h"
#include "KeptGameSamples.h"
#include "support/NonRegularFiles.h"
#include "support/TempDir.h"

namespace sv {
namespace {

using Status = KeptGameLoad::Status;

TEST(KeptGameFile, SavedIntoAFolderMadeForIt) {
    test::TempDir dir;
    const std::string path = dir.File("data/Sudoku Voltane/partie.txt");
    ASSERT_TRUE(SaveKeptGame(path, test::KeptGame9()).ok());
    const KeptGameLoad load = LoadKeptGame(path);
    ASSERT_EQ(load.status, Status::Loaded);
    EXPECT_EQ(load.game, test::KeptGame9());
    RemoveKeptGame(path);
    EXPECT_EQ(LoadKeptGame(path).status, Status::Absent);
}

TEST(KeptGameFile, UntrustedFilesAreMovedAsideOnce) {
    test::TempDir dir;
    const std::string path = dir.File("partie.txt");
    const std::vector<std::string> contents = {"garbage", "Sudoku Voltane : partie en cours\n"};
    for (const std::string& content : contents) {
        test::WriteFile(path, content);
        const KeptGameLoad load = LoadKeptGame(path);
        EXPECT_EQ(load.status, Status::Refused);
        EXPECT_EQ(test::ReadFile(load.setAsideTo), content);
        // Told once: the next start finds nothing.
        EXPECT_EQ(LoadKeptGame(path).status, Status::Absent);
    }
    EXPECT_EQ(test::FolderEntries(dir.Path()),
              (std::vector<std::string>{"partie.txt.illisible", "partie.txt.illisible-2"}));
}

TEST(KeptGameFile, APipeIsNeitherReadNorRemoved) {
    test::TempDir dir;
    const std::string path = dir.File("partie.txt");
    ASSERT_TRUE(test::MakePipe(path));
    RemoveKeptGame(path);
    ASSERT_EQ(test::FolderEntries(dir.Path()), std::vector<std::string>{"partie.txt"});
    const KeptGameLoad load = LoadKeptGame(path); // would block if it opened the pipe
    EXPECT_EQ(load.status, Status::Refused);
    EXPECT_EQ(load.setAsideTo, path + ".illisible");
}

} // namespace
} // namespace sv
