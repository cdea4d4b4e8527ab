#include "files/LockedUpdate.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sv {
namespace {

FileOutcome Failure(FileStatus status, int error = 0) {
    return {status, error};
}

// The held file: its descriptor, closed (and the lock with it) on every way out.
class LockedFile {
public:
    ~LockedFile() {
        if (fd >= 0) ::close(fd);
    }
    int fd = -1;
    bool created = false; // this update made the file to carry the lock
    bool locked = false;
};

std::optional<std::string> ReadDescriptor(int fd, std::size_t size, int& error) {
    std::string content(size, '\0');
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t n =
            ::pread(fd, content.data() + filled, size - filled, static_cast<off_t>(filled));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errno;
            return std::nullopt;
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    content.resize(filled);
    return content;
}

} // namespace

FileOutcome UpdateFileLocked(const std::string& path, const FileEdit& edit, std::size_t maxBytes) {
    const std::string target = FollowLinks(path);
    // Another writer may replace or remove the file between our opening and our lock; then the
    // lock guards a file nobody reads any more, and we start again on the one now there.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const FileOutcome kind = CheckRegularFile(target);
        if (kind.status == FileStatus::NotRegular || kind.status == FileStatus::Failed) return kind;

        LockedFile file;
        const int flags = O_RDWR | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC;
        file.fd = ::open(target.c_str(), flags);
        if (file.fd < 0 && errno == ENOENT) {
            file.fd = ::open(target.c_str(), flags | O_CREAT | O_EXCL, 0644);
            if (file.fd < 0 && errno == EEXIST) continue; // another writer made it first
            file.created = file.fd >= 0;
        }
        if (file.fd < 0) return Failure(FileStatus::Failed, errno);

        int status;
        do {
            status = ::flock(file.fd, LOCK_EX);
        } while (status != 0 && errno == EINTR);
        // A file system without locks (some network mounts) still gets its update, unguarded,
        // rather than none at all.
        if (status != 0 && errno != ENOLCK && errno != EOPNOTSUPP)
            return Failure(FileStatus::Failed, errno);
        file.locked = status == 0;

        struct stat held {
        }, now{};
        if (::fstat(file.fd, &held) != 0) return Failure(FileStatus::Failed, errno);
        if (::lstat(target.c_str(), &now) != 0 || now.st_ino != held.st_ino ||
            now.st_dev != held.st_dev)
            continue;
        if (!S_ISREG(held.st_mode)) return Failure(FileStatus::NotRegular);

        auto undo = [&](FileOutcome outcome) {
            if (file.created) ::unlink(target.c_str());
            return outcome;
        };
        if (static_cast<std::size_t>(held.st_size) > maxBytes)
            return undo(Failure(FileStatus::TooLarge));
        int error = 0;
        std::optional<std::string> current;
        if (!file.created) {
            current = ReadDescriptor(file.fd, static_cast<std::size_t>(held.st_size), error);
            if (!current) return Failure(FileStatus::Failed, error);
        }
        if (file.locked) RemoveStaleTemporaries(target);

        const std::optional<std::string> next = edit(current);
        if (!next) return undo({});
        const FileOutcome written = ReplaceFileContent(target, *next);
        return written.ok() ? written : undo(written);
    }
    return Failure(FileStatus::Failed, EAGAIN);
}

} // namespace sv
