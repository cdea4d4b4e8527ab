/*
 * Thin wrappers over the system's Unix domain socket calls. AddressOf builds the address that both
 * ListenAt and Connect need, and it refuses paths that would not fit. Each call returns a plain
 * descriptor, and the caller must end it with Close. SendAll and ReadAvailable never block on the
 * socket itself; SendAll waits in poll against a deadline that NowMs takes from the monotonic
 * clock.
 */
#include "window/LocalSocket.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include "files/FileSystem.h"

namespace sv::local_socket {

namespace {

bool AddressOf(const std::string& path, sockaddr_un& address) {
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    // The path must leave a byte for the terminating zero, which the zeroed address already holds;
    // an empty path is refused too.
    if (path.empty() || path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.data(), path.size());
    return true;
}

long long NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // For example, "a/b" gives "a", "/s" gives "/" and a bare "s" gives ".".
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

int ListenAt(const std::string& path, int backlog, std::string& why) {
    sockaddr_un final{};
    if (!AddressOf(path, final)) {
        why = "the path is too long for a socket";
        return -1;
    }
    // A private folder beside the socket's place: the socket is never reachable by others,
    // not even for the moment between making it and closing it to them.
    std::string folder = FolderOf(path) + "/.sv-socket-XXXXXX";
    // mkdtemp rewrites the XXXXXX in place, so `folder` holds the real name from here on, and it
    // makes the folder with mode 0700.
    if (!::mkdtemp(folder.data())) {
        why = SystemReason(errno);
        return -1;
    }
    const std::string made = folder + "/s";
    sockaddr_un address{};
    int fd = -1;
    if (AddressOf(made, address))
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // errno is taken first, before close, unlink and rmdir can overwrite it. The cleanup runs
    // whatever step failed, even when the socket file was never made.
    const auto fail = [&] {
        why = SystemReason(errno);
        if (fd >= 0) ::close(fd);
        ::unlink(made.c_str());
        ::rmdir(folder.c_str());
        return -1;
    };
    if (fd < 0) return fail();
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return fail();
    if (::listen(fd, backlog) != 0) return fail();
    // The socket is narrowed to its owner while it still sits in the private folder, before it
    // moves to `path`.
    if (::chmod(made.c_str(), 0700) != 0) return fail();
    // rename replaces anything already at `path` in one step, so a caller never finds the path
    // missing.
    if (::rename(made.c_str(), path.c_str()) != 0) return fail();
    ::rmdir(folder.c_str());
    return fd;
}

int Accept(int listening, bool& failed) {
    failed = false;
    for (;;) {
        const int fd = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd >= 0) return fd;
        // A caller that gave up before being accepted is not a failure of the listener, so the
        // next one is taken.
        if (errno == EINTR || errno == ECONNABORTED) continue;
        failed = errno != EAGAIN && errno != EWOULDBLOCK;
        return -1;
    }
}

int Connect(const std::string& path) {
    sockaddr_un address{};
    if (!AddressOf(path, address)) return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    int status;
    do {
        status = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    } while (status != 0 && errno == EINTR);
    if (status != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool SendAll(int fd, std::string_view bytes, int timeoutMs) {
    // The deadline is fixed once, so `timeoutMs` covers all waits together. With 500 and a first
    // wait of 300, the next poll gets at most 200.
    const long long deadline = NowMs() + timeoutMs;
    while (!bytes.empty()) {
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(sent));
            continue;
        }
        if (sent < 0 && errno == EINTR) continue;
        // A send of zero bytes, or a full buffer, falls through to a wait. The poll result is not
        // checked, because the loop tries send again and checks the deadline again.
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
        const long long left = deadline - NowMs();
        if (left <= 0) return false;
        pollfd wait{fd, POLLOUT, 0};
        ::poll(&wait, 1, static_cast<int>(left));
    }
    return true;
}

bool ReadAvailable(int fd, std::string& into, std::size_t most) {
    char buffer[256];
    for (;;) {
        if (into.size() >= most) return true;
        // For example, with `most` 1000 and 900 bytes already held, at most 100 are asked for.
        const std::size_t room = std::min(sizeof buffer, most - into.size());
        const ssize_t got = ::recv(fd, buffer, room, MSG_DONTWAIT);
        if (got > 0) {
            into.append(buffer, static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        // A read of zero means the other end closed, which gives false; EAGAIN means nothing more
        // has arrived yet, which gives true.
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

void Close(int fd) {
    if (fd >= 0) ::close(fd);
}

} // namespace sv::local_socket
