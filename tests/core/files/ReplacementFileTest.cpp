// Whole-file writes (saves, PDFs, the book): only a regular file is ever replaced, a link is
// written through, an existing file keeps its owner, mode and hard links, any name the system
// allows can be written, and what a killed writer left is cleared by the next write.
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "files/ReplacementFile.h"
#include "support/ChildProcess.h"
#include "support/NonRegularFiles.h"
#include "support/TempDir.h"

namespace sv {
namespace {

using test::FolderEntries;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

bool MakeSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd < 0 || path.size() >= sizeof address.sun_path) return false;
    path.copy(address.sun_path, path.size());
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

mode_t TypeOf(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

TEST(ReplaceFileContent, NeverReplacesWhatIsNoRegularFile) {
    TempDir dir;
    ASSERT_TRUE(test::MakePipe(dir.File("pipe.suf")));
    ASSERT_TRUE(MakeSocket(dir.File("socket.suf")));
    std::filesystem::create_directory(dir.File("folder.suf"));
    std::filesystem::create_symlink("pipe.suf", dir.File("link-to-pipe.suf"));
    std::vector<std::string> names = {"pipe.suf", "socket.suf", "folder.suf", "link-to-pipe.suf"};
    if (test::MakeDeviceNode(dir.File("device.suf"))) names.push_back("device.suf");

    for (const std::string& name : names) {
        const mode_t type = TypeOf(dir.File(name));
        const FileOutcome outcome = ReplaceFileContent(dir.File(name), "new");
        EXPECT_EQ(outcome.status, FileStatus::NotRegular) << name;
        EXPECT_EQ(TypeOf(dir.File(name)), type) << name << " is left as it was";
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(FolderEntries(dir.Path()), names) << "no temporary file is left";
}

TEST(ReplaceFileContent, WritesThroughLinksAndKeepsModeAndHardLinks) {
    TempDir links, files;
    WriteFile(files.File("grille.suf"), "old");
    ::chmod(files.File("grille.suf").c_str(), 0640);
    std::filesystem::create_symlink(files.File("grille.suf"), links.File("grille.suf"));
    ASSERT_TRUE(ReplaceFileContent(links.File("grille.suf"), "new").ok());
    EXPECT_TRUE(std::filesystem::is_symlink(links.File("grille.suf")));
    EXPECT_EQ(ReadFile(files.File("grille.suf")), "new");
    struct stat info {};
    ::stat(files.File("grille.suf").c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(FolderEntries(links.Path()), std::vector<std::string>{"grille.suf"});

    // Two names, one file: both see the new content, and they stay one file.
    ::link(files.File("grille.suf").c_str(), files.File("copy.suf").c_str());
    ASSERT_TRUE(ReplaceFileContent(files.File("copy.suf"), "newer and longer").ok());
    EXPECT_EQ(ReadFile(files.File("grille.suf")), "newer and longer");
    ASSERT_TRUE(ReplaceFileContent(files.File("grille.suf"), "short").ok());
    EXPECT_EQ(ReadFile(files.File("copy.suf")), "short");
    struct stat a {
    }, b{};
    ::stat(files.File("grille.suf").c_str(), &a);
    ::stat(files.File("copy.suf").c_str(), &b);
    EXPECT_EQ(a.st_ino, b.st_ino);
    EXPECT_EQ(a.st_nlink, 2u);
    EXPECT_EQ(FolderEntries(files.Path()), (std::vector<std::string>{"copy.suf", "grille.suf"}));
}

// Root saving over a player's file gives it back to the player, who can still read it.
TEST(ReplaceFileContent, KeepsTheOwnerSoThePlayerCanStillReadTheFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can save over another user's file";
    TempDir dir;
    ::chmod(dir.Path().c_str(), 0755);
    const std::string path = dir.File("grille.suf");
    WriteFile(path, "old");
    ::chmod(path.c_str(), 0600);
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    ASSERT_TRUE(ReplaceFileContent(path, "new").ok());
    struct stat info {};
    ::stat(path.c_str(), &info);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    const int status = test::RunUnprivileged([&] { return ReadFile(path) == "new" ? 0 : 1; });
    if (status == test::kChildCannotStart) GTEST_SKIP() << "no unprivileged user";
    EXPECT_EQ(status, 0);
}

TEST(ReplaceFileContent, WritesTheLongestNameTheSystemAllows) {
    TempDir dir;
    const std::string name = std::string(252, 'g') + ".suf"; // 256 would be too long anyway
    const std::string longest = std::string(251, 'g') + ".suf";
    ASSERT_TRUE(ReplaceFileContent(dir.File(longest), "grid").ok()) << longest.size();
    EXPECT_EQ(ReadFile(dir.File(longest)), "grid");
    EXPECT_EQ(ReplaceFileContent(dir.File(name), "grid").error, ENAMETOOLONG);
}

// A writer killed mid-write leaves its temporary file; the next write in that folder removes
// it, and never the temporary file of a writer still at work (which holds its lock).
TEST(ReplaceFileContent, ClearsWhatKilledWritersLeftButNotAWriterAtWork) {
    TempDir dir;
    WriteFile(dir.File(".sv-tmp-Ab12Cd"), "half a board");
    WriteFile(dir.File("grille.suf.sv-tmp-Xy34Zw"), "half a board, earlier version");
    WriteFile(dir.File(".sv-tmp-busy01"), "being written");
    const int busy = ::open(dir.File(".sv-tmp-busy01").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);
    WriteFile(dir.File(".sv-tmp-toolong7"), "not ours");

    ASSERT_TRUE(ReplaceFileContent(dir.File("grille.suf"), "grid").ok());
    EXPECT_EQ(FolderEntries(dir.Path()),
              (std::vector<std::string>{".sv-tmp-busy01", ".sv-tmp-toolong7", "grille.suf"}));
    ::close(busy);
}

} // namespace
} // namespace sv
