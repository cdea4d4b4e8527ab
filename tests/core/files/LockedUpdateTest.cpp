// The locked read-modify-write: concurrent writers lose nothing, nothing but a regular file is
// ever replaced, links are written through, a failed write leaves the file as it was, and what
// killed writers left behind is cleared away.
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "files/LockedUpdate.h"
#include "support/ChildProcess.h"
#include "support/NonRegularFiles.h"
#include "support/TempDir.h"

namespace sv {
namespace {

using test::FolderEntries;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// Appends one line to the file's content.
FileEdit Append(const std::string& line) {
    // A missing file reaches the edit as nullopt and is treated as empty; this edit always returns
    // content, so every call writes.
    return [line](const std::optional<std::string>& content) {
        return std::optional<std::string>(content.value_or("") + line + "\n");
    };
}

TEST(UpdateFileLocked, CreatesAMissingFileOnlyWhenSomethingIsWritten) {
    TempDir dir;
    bool sawNoFile = false;
    // An edit returning nullopt means nothing to write, and the missing file must then not be
    // created.
    const FileOutcome nothing =
        UpdateFileLocked(dir.File("book"), [&](const std::optional<std::string>& content) {
            sawNoFile = !content.has_value();
            return std::optional<std::string>();
        });
    EXPECT_TRUE(nothing.ok());
    EXPECT_TRUE(sawNoFile);
    EXPECT_TRUE(FolderEntries(dir.Path()).empty());

    EXPECT_TRUE(UpdateFileLocked(dir.File("book"), Append("one")).ok());
    EXPECT_TRUE(UpdateFileLocked(dir.File("book"), Append("two")).ok());
    // Each update reads what the one before it wrote, so the lines keep their order.
    EXPECT_EQ(ReadFile(dir.File("book")), "one\ntwo\n");
}

TEST(UpdateFileLocked, RefusesWhatIsNoRegularFileAndLeavesItAlone) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("folder"));
    ASSERT_TRUE(test::MakePipe(dir.File("pipe")));
    std::vector<std::string> names = {"folder", "pipe"};
    if (test::MakeDeviceNode(dir.File("device"))) names.push_back("device");
    for (const std::string& name : names) {
        // lstat looks at the entry itself, not a target. An unchanged inode and mode show the
        // entry was neither renamed over nor altered.
        struct stat before {};
        ASSERT_EQ(::lstat(dir.File(name).c_str(), &before), 0);
        bool edited = false;
        const FileOutcome outcome =
            UpdateFileLocked(dir.File(name), [&](const std::optional<std::string>&) {
                edited = true;
                return std::optional<std::string>("x");
            });
        EXPECT_EQ(outcome.status, FileStatus::NotRegular) << name;
        // The refusal comes before the edit is ever called.
        EXPECT_FALSE(edited) << name;
        struct stat after {};
        ASSERT_EQ(::lstat(dir.File(name).c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << name;
        EXPECT_EQ(after.st_mode, before.st_mode) << name;
    }
}

TEST(UpdateFileLocked, WritesThroughALinkIntoTheTargetsFolder) {
    TempDir links, books;
    WriteFile(books.File("Sudoku.par"), "old\n");
    std::filesystem::create_symlink(books.File("Sudoku.par"), links.File("Sudoku.par"));
    EXPECT_TRUE(UpdateFileLocked(links.File("Sudoku.par"), Append("new")).ok());
    // The link stays a link and the target's folder receives the new content, with no temporary
    // file left in either folder.
    EXPECT_TRUE(std::filesystem::is_symlink(links.File("Sudoku.par")));
    EXPECT_EQ(ReadFile(books.File("Sudoku.par")), "old\nnew\n");
    EXPECT_EQ(FolderEntries(links.Path()), std::vector<std::string>{"Sudoku.par"});
    EXPECT_EQ(FolderEntries(books.Path()), std::vector<std::string>{"Sudoku.par"});
}

TEST(UpdateFileLocked, ClearsAwayTheTemporaryFilesKilledWritersLeft) {
    TempDir dir;
    WriteFile(dir.File("Sudoku.par"), "book\n");
    // Only regular files named after this book with ".sv-tmp-" and exactly six more characters are
    // swept. A three-character suffix, a suffix with more after it, another book's name and a
    // folder are all kept.
    const std::vector<std::string> kept = {"Sudoku.par",
                                           "Sudoku.par.backup",
                                           "Sudoku.par.sv-tmp-Ab1",
                                           "Sudoku.par.sv-tmp-Ab1-x2",
                                           "other.par.sv-tmp-Ab12Cd",
                                           "Sudoku.par.sv-tmp-folder"};
    for (const std::string& name : kept)
        if (name != "Sudoku.par" && name != "Sudoku.par.sv-tmp-folder")
            WriteFile(dir.File(name), "");
    // This folder has a six-character suffix, but as a directory it must survive the sweep.
    std::filesystem::create_directory(dir.File("Sudoku.par.sv-tmp-folder"));
    WriteFile(dir.File("Sudoku.par.sv-tmp-Ab12Cd"), "half a book");
    WriteFile(dir.File("Sudoku.par.sv-tmp-zzzzzz"), "");

    EXPECT_TRUE(UpdateFileLocked(dir.File("Sudoku.par"), Append("more")).ok());
    // The entries are compared as a sorted list.
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderEntries(dir.Path()), expected);
}

// Several processes appending at once: each update reads what the others wrote before it.
TEST(UpdateFileLocked, ConcurrentWritersLoseNothing) {
    TempDir dir;
    const std::string book = dir.File("Sudoku.par");
    constexpr int kWriters = 4, kLines = 25;
    // Each writer stops and reports failure at its first failed update.
    EXPECT_TRUE(test::RunConcurrently(kWriters, [&](int w) {
        for (int n = 0; n < kLines; ++n)
            if (!UpdateFileLocked(book, Append(std::to_string(w) + "-" + std::to_string(n))).ok())
                return false;
        return true;
    }));
    std::istringstream lines(ReadFile(book));
    std::set<std::string> seen;
    for (std::string line; std::getline(lines, line);) seen.insert(line);
    // Lines "w-n" are all distinct, so 4 × 25 = 100 of them means no update overwrote another's
    // line.
    EXPECT_EQ(seen.size(), static_cast<size_t>(kWriters * kLines));
    EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"Sudoku.par"});
}

// A read-only book, and a book in a read-only folder: refused with the system's reason, the
// book untouched, nothing left beside it. Run as an unprivileged user, as root writes anyway.
TEST(UpdateFileLocked, ReadOnlyBookOrFolderIsRefusedAsAnUnprivilegedUser) {
    TempDir dir;
    ::chmod(dir.Path().c_str(), 0755);
    std::filesystem::create_directory(dir.File("open"));
    std::filesystem::create_directory(dir.File("closed"));
    WriteFile(dir.File("open/readonly.par"), "book\n");
    WriteFile(dir.File("closed/Sudoku.par"), "book\n");
    ::chmod(dir.File("open").c_str(), 0777);
    ::chmod(dir.File("open/readonly.par").c_str(), 0444);
    ::chmod(dir.File("closed/Sudoku.par").c_str(), 0666);
    ::chmod(dir.File("closed").c_str(), 0555);

    // Three cases: a read-only book in a writable folder, a writable book in a read-only folder,
    // and a new book in a read-only folder. Each must fail with EACCES.
    for (const char* name : {"open/readonly.par", "closed/Sudoku.par", "closed/new.par"}) {
        const std::string book = dir.File(name);
        // The child exits 0 only on the expected failure and reason.
        const int status = test::RunUnprivileged([&] {
            const FileOutcome outcome = UpdateFileLocked(book, Append("new"));
            return outcome.status == FileStatus::Failed && outcome.error == EACCES ? 0 : 1;
        });
        // Without an unprivileged user to run as, the permission checks cannot be made.
        if (status == test::kChildCannotStart) GTEST_SKIP() << "no unprivileged user";
        EXPECT_EQ(status, 0) << name;
    }
    EXPECT_EQ(ReadFile(dir.File("open/readonly.par")), "book\n");
    EXPECT_EQ(ReadFile(dir.File("closed/Sudoku.par")), "book\n");
    EXPECT_EQ(FolderEntries(dir.File("open")), std::vector<std::string>{"readonly.par"});
    EXPECT_EQ(FolderEntries(dir.File("closed")), std::vector<std::string>{"Sudoku.par"});
    ::chmod(dir.File("closed").c_str(), 0755);
}

// A full disk: the write fails with the system's reason and the book stays as it was.
TEST(UpdateFileLocked, FullDiskLeavesTheBookAsItWas) {
    TempDir dir;
    const std::string folder = dir.Path();
    // The book is checked inside a 100k filesystem, and each return code from 1 to 5 names the
    // check that failed.
    const int status = test::RunWithTinyFileSystem(folder, "100k", [&] {
        const std::string book = folder + "/Sudoku.par";
        const std::string original(20000, 'b');
        WriteFile(book, original);
        // Fill the rest of the disk.
        {
            std::ofstream filler(folder + "/filler", std::ios::binary);
            const std::string block(4096, 'f');
            // Up to 100 blocks of 4096 bytes is more than the whole disk, so writing stops once
            // the stream fails on a full disk.
            for (int i = 0; i < 100 && filler; ++i) filler << block << std::flush;
        }
        // The new content, 20000 + 30000 + 1 bytes, cannot be placed on the filled disk.
        const FileOutcome outcome = UpdateFileLocked(book, Append(std::string(30000, 'n')));
        if (outcome.status != FileStatus::Failed || outcome.error != ENOSPC) return 1;
        if (ReadFile(book) != original) return 2;
        // Only the book and the filler remain, so the failed write left no temporary file.
        if (FolderEntries(folder) != std::vector<std::string>{"Sudoku.par", "filler"}) return 3;
        // A missing book on the full disk is not left behind empty either.
        if (UpdateFileLocked(folder + "/new.par", Append(std::string(30000, 'n'))).ok()) return 4;
        // A failed first write must not leave an empty new file.
        if (std::filesystem::exists(folder + "/new.par")) return 5;
        return 0;
    });
    // Mounting the small filesystem can be refused, and then the test is skipped.
    if (status == test::kChildCannotStart) GTEST_SKIP() << "cannot mount a tmpfs here";
    EXPECT_EQ(status, 0);
}

} // namespace
} // namespace sv
