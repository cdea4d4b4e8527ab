#include "files/FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace sv {

bool FileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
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

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return content.str();
}

bool WriteFileAtomically(const std::string& path, std::string_view content,
                         std::string* failureReason) {
    // The first failure's errno is the reason; cleaning up afterwards must not overwrite it.
    int error = 0;
    auto failed = [&error](bool ok) {
        if (!ok && error == 0) error = errno != 0 ? errno : EIO;
        return !ok;
    };
    std::string temp = path + ".XXXXXX";
    errno = 0;
    const int fd = ::mkstemp(temp.data());
    if (failed(fd >= 0)) {
        if (failureReason) *failureReason = std::strerror(error);
        return false;
    }
    // Keep the file's permissions; mkstemp makes the file private to the user.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        ::fchmod(fd, info.st_mode & 07777);
    else
        ::fchmod(fd, 0644);
    size_t written = 0;
    bool ok = true;
    while (ok && written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0)
            ok = !failed(false);
        else
            written += static_cast<size_t>(n);
    }
    ok = ok && !failed(::fsync(fd) == 0);
    ok = !failed(::close(fd) == 0) && ok;
    ok = ok && !failed(::rename(temp.c_str(), path.c_str()) == 0);
    if (!ok) {
        ::unlink(temp.c_str());
        if (failureReason) *failureReason = std::strerror(error);
    }
    return ok;
}

} // namespace sv
