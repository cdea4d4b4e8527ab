#pragma once
// One game at a time. The lock is a file holding the owner's process id, so a copy that
// crashed cannot keep later starts out: a lock whose process is gone counts as free.
// A later start does not just end: it first asks the running copy, through a local socket
// beside the lock, to bring its window back, since that window may be hidden in the
// notification area or minimised where the player cannot find it.
#include <functional>
#include <memory>
#include <QLockFile>
#include <QString>

class QLocalServer;
class QLocalSocket;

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
    // `path` defaults to a file in the per-user runtime (or temporary) folder; the socket is
    // beside it, named alike with ".socket" for ".lock".
    explicit FileInstanceLock(QString path = DefaultPath());
    ~FileInstanceLock() override;
    bool TryAcquire() override;
    bool CallRunningCopy() override;
    void AnswerLaterStarts(std::function<void()> bringBack) override;

    static QString DefaultPath();
    const QString& SocketPath() const { return socketPath_; }
    // How long a later start keeps trying to reach a running copy that is still starting.
    static constexpr int kCallPatienceMs = 2000;

private:
    void AcceptCalls();
    void ReadCall(QLocalSocket& caller);

    QString path_;
    QString socketPath_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
    std::function<void()> bringBack_;
};

} // namespace sv
