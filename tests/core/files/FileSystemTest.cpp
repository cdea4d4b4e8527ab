// Whole-file reads that refuse what is no regular file before touching it, links followed to
// their target, and the reason of a failed write.
#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>

#include "files/FileSystem.h"
#include "support/NonRegularFiles.h"
#include "support/TempDir.h"

namespace sv {
namespace {

using test::MakeDeviceNode;
using test::MakePipe;
using test::TempDir;
using test::WriteFile;

TEST(ReadRegularFile, RefusesAnythingButARegularFileBeforeReadingIt) {
    TempDir dir;
    WriteFile(dir.File("book"), "[3Easy]\r\n");
    std::filesystem::create_directory(dir.File("folder"));
    // Reading a pipe with no writer would block, so the status must be decided before any open.
    ASSERT_TRUE(MakePipe(dir.File("pipe"))); // opening it to read would block
    std::filesystem::create_symlink("book", dir.File("link"));
    std::filesystem::create_symlink("gone", dir.File("dangling"));
    // Making a device node may be refused without privilege; the expected status then falls back
    // to Missing, as no entry exists.
    const bool device = MakeDeviceNode(dir.File("device"));

    struct Case {
        const char* name;
        FileStatus status;
    };
    // A link is judged by its target, so "link" reads the book and "dangling" reports Missing
    // rather than NotRegular.
    const Case cases[] = {
        {"book", FileStatus::Ok},
        {"missing", FileStatus::Missing},
        {"folder", FileStatus::NotRegular},
        {"pipe", FileStatus::NotRegular},
        {"link", FileStatus::Ok},
        {"dangling", FileStatus::Missing},
        {"device", device ? FileStatus::NotRegular : FileStatus::Missing},
    };
    for (const Case& c : cases) {
        const FileRead read = ReadRegularFile(dir.File(c.name));
        EXPECT_EQ(read.status, c.status) << c.name;
        // Any status other than Ok comes with empty content.
        EXPECT_EQ(read.content, c.status == FileStatus::Ok ? "[3Easy]\r\n" : "") << c.name;
    }
    // NotRegular gets its own text, while Missing carries the system's message for ENOENT.
    EXPECT_EQ(DescribeInEnglish(ReadRegularFile(dir.File("pipe"))), "not a regular file");
    EXPECT_EQ(DescribeInEnglish(ReadRegularFile(dir.File("missing"))), "No such file or directory");
}

TEST(ReadRegularFile, RefusesAFileAboveItsBoundUnread) {
    TempDir dir;
    WriteFile(dir.File("sixteen"), std::string(16, 'x'));
    // The bound is inclusive: a 16-byte file is read with a bound of 16 and refused with 15.
    EXPECT_EQ(ReadRegularFile(dir.File("sixteen"), 16).content, std::string(16, 'x'));
    const FileRead tooLarge = ReadRegularFile(dir.File("sixteen"), 15);
    EXPECT_EQ(tooLarge.status, FileStatus::TooLarge);
    EXPECT_TRUE(tooLarge.content.empty());
    // The message names a fixed limit, not the bound passed in.
    EXPECT_EQ(DescribeInEnglish(tooLarge), "larger than 64 MiB");
}

TEST(FollowLinks, EndsAtTheFileTheLinksPointTo) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("real"));
    std::filesystem::create_symlink("real/book", dir.File("relative"));
    std::filesystem::create_symlink(dir.File("relative"), dir.File("absolute"));
    std::filesystem::create_symlink("loop", dir.File("loop"));
    // Two hops: "absolute" leads to "relative", whose target is resolved against its own folder;
    // the target need not exist.
    EXPECT_EQ(FollowLinks(dir.File("absolute")), dir.File("real/book")); // missing target too
    EXPECT_EQ(FollowLinks(dir.File("plain")), dir.File("plain"));
    // A link pointing at itself ends where it started instead of looping.
    EXPECT_EQ(FollowLinks(dir.File("loop")), dir.File("loop"));
}

TEST(WriteFileAtomically, SaysWhyItFailedAndLeavesNothingBehind) {
    TempDir dir;
    int error = 0;
    // The error out-parameter receives the system's code for the failed step.
    EXPECT_FALSE(WriteFileAtomically(dir.File("no/such/folder/book"), "x", &error));
    EXPECT_EQ(error, ENOENT);
    EXPECT_TRUE(WriteFileAtomically(dir.File("book"), "content", &error));
    EXPECT_EQ(test::ReadFile(dir.File("book")), "content");
    int files = 0;
    // A single entry shows that neither call left a temporary file in the folder.
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(dir.Path())) ++files;
    EXPECT_EQ(files, 1);
}

} // namespace
} // namespace sv
