#include "files/FileSystem.h"

#include "files/ReplacementFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sv {
namespace {

FileOutcome Failure(FileStatus status, int error = 0) {
    return {status, error};
}

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

std::string SystemReason(int error) {
    char buffer[256];
    // The GNU strerror_r returns its text, which may or may not be the buffer.
    return ::strerror_r(error, buffer, sizeof buffer);
}

std::string DescribeInEnglish(const FileOutcome& outcome, std::size_t maxBytes) {
    switch (outcome.status) {
    case FileStatus::Ok:
        return "no error";
    case FileStatus::NotRegular:
        return "not a regular file";
    case FileStatus::TooLarge:
        return "larger than " + std::to_string(maxBytes >> 20) + " MiB";
    case FileStatus::Missing:
    case FileStatus::Failed:
        break;
    }
    return SystemReason(outcome.error != 0 ? outcome.error : ENOENT);
}

bool FileExists(const std::string& path) {
    return CheckRegularFile(path).ok();
}

FileOutcome CheckRegularFile(const std::string& path, std::size_t maxBytes) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return Failure(errno == ENOENT ? FileStatus::Missing : FileStatus::Failed, errno);
    if (!S_ISREG(info.st_mode)) return Failure(FileStatus::NotRegular);
    if (static_cast<std::size_t>(info.st_size) > maxBytes) return Failure(FileStatus::TooLarge);
    return {};
}

std::string FollowLinks(const std::string& path) {
    std::string current = path;
    // As many links as the system itself follows; a longer chain is a loop, and opening the
    // path then fails with the system's own reason.
    for (int hop = 0; hop < 40; ++hop) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), target, sizeof target);
        if (length < 0 || static_cast<size_t>(length) == sizeof target) break;
        const std::string link(target, static_cast<size_t>(length));
        const auto slash = current.rfind('/');
        if (link.empty() || link.front() == '/' || slash == std::string::npos)
            current = link;
        else
            current = current.substr(0, slash + 1) + link;
    }
    return current;
}

bool MakeDirectories(const std::string& path) {
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool DirectoryIsWritable(const std::string& dir) {
    std::string probe = (dir.empty() ? std::string(".") : dir) + "/.sv-write-probe-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

namespace {

// Reads a regular file's first bytes: at most maxBytes of them, and when wholeOnly a file past
// that is refused unread (TooLarge). Nothing but a regular file is opened for reading, and the
// opening itself never waits.
FileRead ReadRegularFileUpTo(const std::string& path, std::size_t maxBytes, bool wholeOnly) {
    FileRead read;
    // Asked before opening: opening a pipe can block, and opening some devices acts.
    static_cast<FileOutcome&>(read) = CheckRegularFile(path);
    if (!read.ok() && read.status != FileStatus::TooLarge) return read;
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        static_cast<FileOutcome&>(read) =
            Failure(errno == ENOENT ? FileStatus::Missing : FileStatus::Failed, errno);
        return read;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        // Swapped for something else between the question and the opening.
        static_cast<FileOutcome&>(read) = Failure(FileStatus::NotRegular);
        return read;
    }
    static_cast<FileOutcome&>(read) = {};
    if (wholeOnly && static_cast<std::size_t>(info.st_size) > maxBytes) {
        static_cast<FileOutcome&>(read) = Failure(FileStatus::TooLarge);
        return read;
    }
    // A file still growing is read on, but never past the bound (one byte past it, when the
    // whole file is wanted, tells a file that is too large).
    const std::size_t limit = wholeOnly ? maxBytes + 1 : maxBytes;
    read.content.resize(std::min(limit, static_cast<size_t>(info.st_size)));
    size_t filled = 0;
    for (;;) {
        if (filled == read.content.size()) {
            if (filled >= limit) break;
            read.content.resize(std::min(limit, filled + 65536));
        }
        const ssize_t n =
            ::read(fd.get(), read.content.data() + filled, read.content.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // EAGAIN too: a file that says it is regular but has nothing to give yet (as some
            // kernel files do) is not waited for.
            read.content.clear();
            static_cast<FileOutcome&>(read) = Failure(FileStatus::Failed, errno);
            return read;
        }
        if (n == 0) break;
        filled += static_cast<size_t>(n);
    }
    read.content.resize(filled);
    if (wholeOnly && filled > maxBytes) {
        read.content.clear();
        static_cast<FileOutcome&>(read) = Failure(FileStatus::TooLarge);
    }
    return read;
}

} // namespace

FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes) {
    return ReadRegularFileUpTo(path, maxBytes, true);
}

FileRead ReadRegularFileStart(const std::string& path, std::size_t bytes) {
    return ReadRegularFileUpTo(path, bytes, false);
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    FileRead read = ReadRegularFile(path);
    if (!read.ok()) return std::nullopt;
    return std::move(read.content);
}

FileOutcome ReplaceFileContent(const std::string& path, std::string_view content) {
    ReplacementFile file(path);
    if (const FileOutcome written = file.Write(content); !written.ok()) return written;
    return file.Commit();
}

bool WriteFileAtomically(const std::string& path, std::string_view content, int* error) {
    const FileOutcome outcome = ReplaceFileContent(path, content);
    if (error) *error = outcome.ok() || outcome.error != 0 ? outcome.error : EEXIST;
    return outcome.ok();
}

} // namespace sv
