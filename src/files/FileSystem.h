#pragma once
// The few file-system calls the core makes, in one place: whole-file reads, writes that never
// leave a half-written file, and the questions asked before writing.
#include <optional>
#include <string>
#include <string_view>

namespace sv {

// True for an existing regular file.
bool FileExists(const std::string& path);

// Creates the folder and every missing folder above it; true when the folder exists afterwards.
bool MakeDirectories(const std::string& path);

// True when a file can be created in dir (checked by creating one, so read-only file systems
// and permissions are both caught, whoever runs the program).
bool DirectoryIsWritable(const std::string& dir);

// The file's bytes, or nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes the whole content to path through a temporary file in the same folder and a rename,
// so readers see either the old or the new file, never a mix, even after a crash or a full
// disk. An existing file keeps its permissions. False when the file could not be written (the
// old one is then untouched); `failureReason`, when given, then receives the system's reason
// ("No space left on device").
bool WriteFileAtomically(const std::string& path, std::string_view content,
                         std::string* failureReason = nullptr);

} // namespace sv
