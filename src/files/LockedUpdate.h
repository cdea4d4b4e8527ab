#pragma once
// Read-modify-write of a file that several programs change at once (the game and scripts
// filling the same puzzle book). Each update holds an advisory lock on the file while it reads
// the file afresh, decides and writes, so no update works from a copy another one has
// outdated and nothing another program added is lost.
#include <functional>
#include <optional>
#include <string>

#include "files/FileSystem.h"
#include "files/ReplacementFile.h"

namespace sv {

// What an update makes of the file's content (nullopt: no file yet); nullopt leaves the file as
// it is.
using FileEdit = std::function<std::optional<std::string>(const std::optional<std::string>&)>;

// Updates the file at path (symbolic links followed, so the file a link points to is the one
// written) under an exclusive flock, shared with every process that updates it this way:
//   - path must be a regular file or not exist yet; anything else is refused untouched;
//   - a file larger than maxBytes is refused unread;
//   - the file is read afresh under the lock and handed to edit;
//   - temporary files that killed writers left beside it are removed;
//   - edit's content is written with ReplaceFileContent.
// A file that did not exist is created empty to carry the lock, and removed again when the
// update writes nothing or fails.
FileOutcome UpdateFileLocked(const std::string& path, const FileEdit& edit,
                             std::size_t maxBytes = kMaxTextFileBytes);

} // namespace sv
