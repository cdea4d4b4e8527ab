#include "files/LockedUpdate.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sv {
namespace {

FileOutcome Failure(FileStatus status, int error = 0) {
    return {status, error};
}

bool IsTemporaryName(std::string_view entry, std::string_view base) {
    const std::size_t prefix = base.size() + kTemporarySuffix.size();
    if (entry.size() != prefix + 6 || !entry.starts_with(base) ||
        entry.substr(base.size(), kTemporarySuffix.size()) != kTemporarySuffix)
        return false;
    for (char c : entry.substr(prefix))
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    return true;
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

int RemoveStaleTemporaries(const std::string& file) {
    const auto slash = file.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : file.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTemporaryName(entry->d_name, base)) continue;
        const std::string path = (slash == std::string::npos ? "" : folder) + entry->d_name;
        struct stat info {};
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            ::unlink(path.c_str()) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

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
        if (!WriteFileAtomically(target, *next, &error))
            return undo(Failure(FileStatus::Failed, error));
        return {};
    }
    return Failure(FileStatus::Failed, EAGAIN);
}

} // namespace sv
