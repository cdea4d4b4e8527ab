#include "files/ReplacementFile.h"

#include <cerrno>
#include <cstdlib>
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

std::string FolderOf(const std::string& file) {
    const auto slash = file.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : file.substr(0, slash);
}

bool IsRandomTail(std::string_view tail) {
    if (tail.size() != 6) return false;
    for (char c : tail)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// ".sv-tmp-" and six characters: what a writer of this version makes.
bool IsTemporaryName(std::string_view entry) {
    return entry.starts_with(kTemporaryPrefix) &&
           IsRandomTail(entry.substr(kTemporaryPrefix.size()));
}

// The file's name, ".sv-tmp-" and six characters: what earlier versions made beside it.
bool IsEarlierTemporaryName(std::string_view entry, std::string_view base) {
    return entry.size() == base.size() + kTemporarySuffix.size() + 6 && entry.starts_with(base) &&
           entry.substr(base.size(), kTemporarySuffix.size()) == kTemporarySuffix &&
           IsRandomTail(entry.substr(base.size() + kTemporarySuffix.size()));
}

// Removes a regular file nobody holds: a writer at work holds its temporary file's lock.
bool RemoveIfUnheld(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    bool removed = false;
    struct stat held {
    }, now{};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
        ::lstat(path.c_str(), &now) == 0 && now.st_ino == held.st_ino && now.st_dev == held.st_dev)
        removed = ::unlink(path.c_str()) == 0;
    ::close(fd);
    return removed;
}

FileOutcome WriteAll(int fd, std::string_view content) {
    size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Failure(FileStatus::Failed, errno);
        written += static_cast<size_t>(n);
    }
    return {};
}

} // namespace

int RemoveStaleTemporaries(const std::string& file) {
    const std::string folder = FolderOf(file);
    const auto slash = file.rfind('/');
    const std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!IsTemporaryName(name) && !IsEarlierTemporaryName(name, base)) continue;
        if (RemoveIfUnheld(folder + "/" + entry->d_name)) ++removed;
    }
    ::closedir(dir);
    return removed;
}

ReplacementFile::ReplacementFile(const std::string& path) : target_(FollowLinks(path)) {
    struct stat info {};
    if (::lstat(target_.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        opened_ = Failure(FileStatus::NotRegular, S_ISDIR(info.st_mode) ? EISDIR : 0);
        return;
    }
    // A cleaner in another process may take a temporary file between its making and its lock;
    // then we make another.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = FolderOf(target_) + "/" + std::string(kTemporaryPrefix) + "XXXXXX";
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) {
            opened_ = Failure(FileStatus::Failed, errno);
            return;
        }
        struct stat held {
        }, now{};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 &&
            ::lstat(name.c_str(), &now) == 0 && now.st_ino == held.st_ino &&
            now.st_dev == held.st_dev) {
            fd_ = fd;
            temporary_ = std::move(name);
            return;
        }
        ::close(fd);
    }
    opened_ = Failure(FileStatus::Failed, EAGAIN);
}

ReplacementFile::~ReplacementFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

FileOutcome ReplacementFile::Write(std::string_view content) {
    if (!opened_.ok()) return opened_;
    return WriteAll(fd_, content);
}

FileOutcome ReplacementFile::Commit() {
    if (!opened_.ok()) return opened_;
    if (::fsync(fd_) != 0) return Failure(FileStatus::Failed, errno);
    struct stat old {};
    if (::lstat(target_.c_str(), &old) != 0) {
        if (errno != ENOENT) return Failure(FileStatus::Failed, errno);
        // mkstemp makes the file private to the user; a new file is as readable as any other.
        ::fchmod(fd_, 0644);
    } else {
        if (!S_ISREG(old.st_mode)) return Failure(FileStatus::NotRegular);
        if (old.st_nlink > 1) {
            const FileOutcome copied = CopyIntoLinkedFile();
            if (copied.ok()) RemoveStaleTemporaries(target_);
            return copied;
        }
        // The owner first: giving a file away clears its set-id bits, which the mode restores.
        // Only root may give a file to another user; anyone else keeps the file as their own.
        (void)!::fchown(fd_, old.st_uid, old.st_gid);
        ::fchmod(fd_, old.st_mode & 07777);
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        return Failure(FileStatus::Failed, errno);
    committed_ = true;
    RemoveStaleTemporaries(target_);
    return {};
}

// A file with several names is one file: replacing it under one name would part it from the
// others. The new content is complete on disk in the temporary file; the target's room is
// reserved before its first byte changes, so a full disk stops the copy before it starts.
FileOutcome ReplacementFile::CopyIntoLinkedFile() {
    const int out =
        ::open(target_.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (out < 0) return Failure(FileStatus::Failed, errno);
    auto finish = [&](FileOutcome outcome) {
        ::close(out);
        return outcome;
    };
    struct stat info {};
    if (::fstat(out, &info) != 0) return finish(Failure(FileStatus::Failed, errno));
    if (!S_ISREG(info.st_mode)) return finish(Failure(FileStatus::NotRegular));
    const off_t size = ::lseek(fd_, 0, SEEK_END);
    if (size < 0) return finish(Failure(FileStatus::Failed, errno));
    if (size > 0) {
        const int reserved = ::posix_fallocate(out, 0, size);
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL)
            return finish(Failure(FileStatus::Failed, reserved));
    }
    char buffer[65536];
    for (off_t at = 0; at < size;) {
        const ssize_t n = ::pread(fd_, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return finish(Failure(FileStatus::Failed, n < 0 ? errno : EIO));
        for (ssize_t done = 0; done < n;) {
            const ssize_t w =
                ::pwrite(out, buffer + done, static_cast<size_t>(n - done), at + done);
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) return finish(Failure(FileStatus::Failed, errno));
            done += w;
        }
        at += n;
    }
    if (::ftruncate(out, size) != 0 || ::fsync(out) != 0)
        return finish(Failure(FileStatus::Failed, errno));
    return finish({});
}

} // namespace sv
