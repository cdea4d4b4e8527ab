#pragma once
// One game at a time. The lock is the system's own lock on a file (flock), which goes with the
// process that holds it: a copy that crashed, a file left empty or damaged, a file naming
// another machine never keep a later start out, since what the file holds is never read (it
// holds the owner's process id for people to read). Only a lock held by a live copy refuses a
// start; a lock that cannot be taken at all (a folder or another user's file at its path) lets
// the game start and says why on standard error.
// A later start does not just end: it first asks the running copy, through a local socket
// beside the lock, to bring its window back, since that window may be hidden in the
// notification area or minimised where the player cannot find it. The running copy drops
// callers that say nothing within a second, answers a few at a time, and listens again if its
// server is ever closed.
#include <functional>
#include <memory>
#include <QString>
#include <string>
#include <vector>

class QSocketNotifier;
class QTimer;

namespace sv {

class InstanceLock {
public:
    virtual ~InstanceLock() = default;
    // True when this process now holds the lock (or already held it).
    virtual bool TryAcquire() = 0;
    // On a copy refused the lock: asks the copy holding it to bring its window back. Gives up
    // after a short while when that copy cannot be reached; false then.
    virtual bool CallRunningCopy() = 0;
    // On the copy holding the lock: from now on `bringBack` runs, from the event loop, each
    // time a later start calls.
    virtual void AnswerLaterStarts(std::function<void()> bringBack) = 0;
};

class FileInstanceLock : public InstanceLock {
public:
    // `path` defaults to a file in the per-user runtime folder, or in the player's own cache
    // folder when there is none (never a fixed name in a folder every user shares); the socket
    // is beside it, named alike with ".socket" for ".lock".
    explicit FileInstanceLock(QString path = DefaultPath());
    ~FileInstanceLock() override;
    bool TryAcquire() override;
    bool CallRunningCopy() override;
    void AnswerLaterStarts(std::function<void()> bringBack) override;

    static QString DefaultPath();
    const QString& SocketPath() const { return socketPath_; }
    // How long a later start keeps trying to reach a running copy that is still starting.
    static constexpr int kCallPatienceMs = 2000;
    // How long a caller may take to send its request, and how many are answered at once.
    static constexpr int kCallerSilenceMs = 1000;
    static constexpr int kMostCallers = 16;
    // Whether the copy holding the lock is listening for later starts.
    bool Listening() const;

private:
    // A later start connected, and what it has said so far.
    struct Caller {
        int fd = -1;
        std::string received;
        std::unique_ptr<QSocketNotifier> readable;
        std::unique_ptr<QTimer> silence;
    };

    bool Listen();
    void StopListening();
    void AcceptCalls();
    void ReadCall(Caller& caller);
    void DropCaller(Caller& caller);

    QString path_;
    QString socketPath_;
    int lockFd_ = -1;
    int listenFd_ = -1;
    std::unique_ptr<QSocketNotifier> listening_;
    std::unique_ptr<QTimer> watch_;
    std::vector<std::unique_ptr<Caller>> callers_;
    bool listenFailureTold_ = false; // said once until listening works again
    std::function<void()> bringBack_;
};

} // namespace sv
