#pragma once
// The few file-system calls the core makes, in one place: whole-file reads that never block or
// run away, writes that never leave a half-written file, and the questions asked before
// writing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sv {

// The largest text file the program reads whole (puzzle book, language file, score files).
// Far above anything the program writes, far below what would exhaust memory.
inline constexpr std::size_t kMaxTextFileBytes = std::size_t{64} << 20;

// Earlier versions named a writer's temporary file after its target, with this suffix and six
// random characters; what a killed writer of theirs left is still cleared away.
inline constexpr std::string_view kTemporarySuffix = ".sv-tmp-";

// What became of a read or a write.
enum class FileStatus {
    Ok,
    Missing,    // nothing by that name (reads only: a write creates the file)
    NotRegular, // a folder, pipe, device or socket: never read, never replaced
    TooLarge,   // larger than the bound of the read
    Failed,     // the system refused; `error` says why
};

struct FileOutcome {
    FileStatus status = FileStatus::Ok;
    int error = 0; // the errno of a Failed (or Missing) outcome
    bool ok() const { return status == FileStatus::Ok; }
};

struct FileRead : FileOutcome {
    std::string content;
};

// The system's wording of an errno value.
std::string SystemReason(int error);

// The outcome in plain English for command-line messages: "not a regular file", "larger than
// 64 MiB", or the system's reason. The player's words are language/FileProblemText.h's.
std::string DescribeInEnglish(const FileOutcome& outcome, std::size_t maxBytes = kMaxTextFileBytes);

// True for an existing regular file (symbolic links followed).
bool FileExists(const std::string& path);

// What is at path, symbolic links followed: Ok for a regular file of at most maxBytes,
// TooLarge for a larger one, Missing for nothing, NotRegular for anything else, Failed when the
// system cannot tell (a folder without access). Nothing is opened.
FileOutcome CheckRegularFile(const std::string& path, std::size_t maxBytes = SIZE_MAX);

// The path with its symbolic links followed as far as they go, so that a write replaces the
// file a link points to, in that file's own folder, and not the link. A missing target is
// still followed to; a path that is no link comes back as it is.
std::string FollowLinks(const std::string& path);

// Creates the folder and every missing folder above it; true when the folder exists afterwards.
bool MakeDirectories(const std::string& path);

// True when a file can be created in dir (checked by creating one, so read-only file systems
// and permissions are both caught, whoever runs the program).
bool DirectoryIsWritable(const std::string& dir);

// Reads a regular file whole (symbolic links followed). A pipe, a device or a folder is refused
// before anything is read, so nothing blocks or reads without end; a file larger than maxBytes
// is refused without being read.
FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes = kMaxTextFileBytes);

// The first `bytes` bytes of a regular file (all of a shorter one), refused as ReadRegularFile
// refuses what is no regular file; a larger file is not refused, only read no further.
FileRead ReadRegularFileStart(const std::string& path, std::size_t bytes);

// ReadRegularFile's content, or nullopt whatever went wrong.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes the whole content to path through a temporary file in the target's folder that then
// takes its place (files/ReplacementFile.h), so readers see either the old or the new file,
// never a mix, even after a crash or a full disk. Links are written through; a target that is no
// regular file is refused (NotRegular) and left alone; an existing file keeps its owner, mode
// and hard links. A failure leaves the old file untouched.
FileOutcome ReplaceFileContent(const std::string& path, std::string_view content);

// ReplaceFileContent as true or false; error, when given, receives the system's errno (EISDIR
// for a folder, EEXIST for any other target that is no regular file).
bool WriteFileAtomically(const std::string& path, std::string_view content, int* error = nullptr);

} // namespace sv
