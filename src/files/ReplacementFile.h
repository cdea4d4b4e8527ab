#pragma once
// Writing a file whole without ever leaving it half written, and without touching what is not
// an ordinary file of the player's: the content goes to a temporary file in the target's own
// folder, which then takes the target's place.
//
//   - A symbolic link is written through: the file it points to is replaced, in that file's
//     folder, and the link stays a link.
//   - A target that exists and is not a regular file (a folder, pipe, socket or device) is
//     refused untouched.
//   - An existing file keeps its owner (where the system lets us give it back) and its mode.
//   - A file with several hard links is rewritten in place once the new content is complete
//     on disk, so every name keeps seeing the same file.
//   - The temporary file has a short name of its own (kTemporaryPrefix and six characters), so
//     any name the system allows can be written; while it is being written its writer holds a
//     lock on it, so one left by a writer that was killed can be told apart and is removed by
//     the next write in that folder.
#include <string>
#include <string_view>

#include "files/FileSystem.h"

namespace sv {

// The name of a temporary file is this and six random characters.
inline constexpr std::string_view kTemporaryPrefix = ".sv-tmp-";

class ReplacementFile {
public:
    // Creates the temporary file for path (links followed). Check Opened() before writing.
    explicit ReplacementFile(const std::string& path);
    // Removes the temporary file unless Commit() put it in place.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Whether the temporary file is ready; NotRegular when the target is no regular file.
    const FileOutcome& Opened() const { return opened_; }
    // The temporary file's descriptor, open for writing (-1 when not opened).
    int Descriptor() const { return fd_; }
    // The file the content goes to: path with its links followed.
    const std::string& Target() const { return target_; }

    // Writes all of content at the temporary file's current end.
    FileOutcome Write(std::string_view content);
    // Flushes the temporary file to disk and puts it in the target's place. The target is looked
    // at again first: if it became something other than a regular file meanwhile, it is left
    // alone and NotRegular comes back.
    FileOutcome Commit();

private:
    FileOutcome CopyIntoLinkedFile();

    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    FileOutcome opened_;
    bool committed_ = false;
};

// Removes the temporary files that killed writers left in file's folder: the ones named with
// kTemporaryPrefix that no writer holds any more, and the longer names of earlier versions (the
// file's name, ".sv-tmp-" and six characters) beside file. Returns how many were removed.
int RemoveStaleTemporaries(const std::string& file);

} // namespace sv
