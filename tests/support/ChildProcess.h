#pragma once
// Running a check in a child process: as an unprivileged user (the tests often run as root,
// who may write anywhere), or with a tiny file system of its own. The child's exit status is
// the check's result: 0 when it held, the number of the first failed step otherwise.
#include <cerrno>
#include <functional>
#include <grp.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace sv::test {

// Exit statuses of a child that could not set itself up; the test is then skipped.
inline constexpr int kChildCannotStart = 254;

// Runs check in a child process and returns its exit status (kChildCannotStart when the child
// could not be made or set up).
inline int RunInChild(const std::function<bool()>& setUp, const std::function<int()>& check) {
    const pid_t pid = ::fork();
    if (pid < 0) return kChildCannotStart;
    if (pid == 0) {
        if (!setUp()) ::_exit(kChildCannotStart);
        ::_exit(check());
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : kChildCannotStart;
}

// Runs work(0) .. work(count - 1) at the same time, each in a process of its own, and waits for
// them all; true when every one returned true.
inline bool RunConcurrently(int count, const std::function<bool(int)>& work) {
    std::vector<pid_t> children;
    bool started = true;
    for (int i = 0; i < count && started; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) ::_exit(work(i) ? 0 : 1);
        if (pid < 0)
            started = false;
        else
            children.push_back(pid);
    }
    bool allDone = started;
    for (const pid_t pid : children) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        allDone = allDone && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return allDone;
}

// The user "nobody" when running as root; otherwise the user as it is, who cannot write what
// its permissions forbid anyway.
inline int RunUnprivileged(const std::function<int()>& check) {
    return RunInChild(
        [] {
            if (::geteuid() != 0) return true;
            constexpr gid_t kNoGroup = 65534;
            constexpr uid_t kNobody = 65534;
            return ::setgroups(0, nullptr) == 0 && ::setgid(kNoGroup) == 0 &&
                   ::setuid(kNobody) == 0;
        },
        check);
}

// A tmpfs of `size` (e.g. "100k") mounted on folder, seen by the child alone: it lives in the
// child's own mount namespace and goes away with it. Needs root allowed to mount.
inline int RunWithTinyFileSystem(const std::string& folder, const std::string& size,
                                 const std::function<int()>& check) {
    return RunInChild(
        [&] {
            if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0) return false;
            // Keep the mount from propagating back to the parent's namespace.
            if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
            const std::string options = "size=" + size;
            return ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
        },
        check);
}

} // namespace sv::test
