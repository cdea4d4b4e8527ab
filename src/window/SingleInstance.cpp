#include "window/SingleInstance.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/FileSystem.h"
#include "window/CallRequest.h"
#include "window/LocalSocket.h"

namespace sv {

namespace {

// How often the running copy checks that it still listens.
constexpr int kListenCheckMs = 2000;
// Starts waiting to be accepted; more than are ever answered at once, so that a crowd of silent
// callers cannot keep a real start from connecting before they are dropped.
constexpr int kListenBacklog = 64;

QString SocketPathBeside(const QString& lockPath) {
    const QString suffix = QStringLiteral(".lock");
    const QString base = lockPath.endsWith(suffix) ? lockPath.chopped(suffix.size()) : lockPath;
    return base + QStringLiteral(".socket");
}

void Warn(const QString& text) {
    std::fprintf(stderr, "sv: %s\n", qPrintable(text));
}

bool IsSocketAt(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// Removes what a crashed copy left at the socket's path: a socket, and nothing else.
void RemoveStaleSocket(const QString& path) {
    if (IsSocketAt(path)) ::unlink(QFile::encodeName(path).constData());
}

} // namespace

FileInstanceLock::FileInstanceLock(QString path)
    : path_(std::move(path)), socketPath_(SocketPathBeside(path_)) {}

FileInstanceLock::~FileInstanceLock() {
    for (const auto& caller : callers_) local_socket::Close(caller->fd);
    callers_.clear();
    if (Listening()) StopListening();
    if (lockFd_ >= 0) ::close(lockFd_);
}

QString FileInstanceLock::DefaultPath() {
    // The runtime folder is the player's alone; Qt makes up one in the shared temporary folder
    // when the desktop names none, where another user could have put a file by that name first.
    QString dir;
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) {
        dir = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
              QStringLiteral("/sudoku-voltane");
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return dir + QStringLiteral("/sudoku-voltane.lock");
}

bool FileInstanceLock::TryAcquire() {
    if (lockFd_ >= 0) return true;
    const QByteArray name = QFile::encodeName(path_);
    const int fd =
        ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        // A folder, a link or another user's file at the lock's path: no copy of ours holds it,
        // so the game starts, without the one-copy check.
        Warn(QStringLiteral("cannot use the lock %1 (%2); starting anyway")
                 .arg(path_, QString::fromStdString(SystemReason(errno))));
        return true;
    }
    int status;
    do {
        status = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (status != 0 && errno == EINTR);
    if (status != 0 && errno == EWOULDBLOCK) {
        ::close(fd); // a live copy holds it
        return false;
    }
    if (status != 0) {
        Warn(QStringLiteral("cannot lock %1 (%2); starting anyway")
                 .arg(path_, QString::fromStdString(SystemReason(errno))));
        ::close(fd);
        return true;
    }
    lockFd_ = fd;
    // For people looking at the file; no program reads it.
    const QByteArray pid = QByteArray::number(static_cast<qint64>(::getpid())) + '\n';
    if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.constData(), pid.size(), 0);
    return true;
}

bool FileInstanceLock::CallRunningCopy() {
    // The running copy may still be starting and not listen yet: try again for a little while.
    const QDeadlineTimer deadline(kCallPatienceMs);
    const std::string path = QFile::encodeName(socketPath_).toStdString();
    int fd;
    while ((fd = local_socket::Connect(path)) < 0) {
        if (deadline.hasExpired()) {
            Warn(QStringLiteral("a running copy holds %1 but does not answer at %2")
                     .arg(path_, socketPath_));
            return false;
        }
        QThread::msleep(50);
    }
    const bool sent = local_socket::SendAll(
        fd, kBringBackRequest, static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)));
    local_socket::Close(fd);
    return sent;
}

void FileInstanceLock::AnswerLaterStarts(std::function<void()> bringBack) {
    bringBack_ = std::move(bringBack);
    if (watch_ || lockFd_ < 0) return;
    Listen();
    // Accepting may fail for a while (no descriptor left, say), and a cleaner may remove the
    // socket: look now and then, and listen again.
    watch_ = std::make_unique<QTimer>();
    QObject::connect(watch_.get(), &QTimer::timeout, watch_.get(), [this] {
        if (!Listening() || !IsSocketAt(socketPath_))
            Listen();
        else
            listening_->setEnabled(true);
    });
    watch_->start(kListenCheckMs);
}

bool FileInstanceLock::Listening() const {
    return listenFd_ >= 0;
}

void FileInstanceLock::StopListening() {
    listening_.reset();
    local_socket::Close(listenFd_);
    listenFd_ = -1;
    // Our socket goes with us; anything else at its path is not ours.
    RemoveStaleSocket(socketPath_);
}

bool FileInstanceLock::Listen() {
    if (Listening()) {
        // Stopping removes whatever is at the path: only when that is nothing, or a socket.
        struct stat info {};
        if (::lstat(QFile::encodeName(socketPath_).constData(), &info) == 0 &&
            !S_ISSOCK(info.st_mode))
            return false;
        StopListening();
    }
    // This copy holds the lock, so no other copy runs: a socket at the path belongs to a copy
    // that crashed, and would keep us from listening. Anything else there is not ours.
    RemoveStaleSocket(socketPath_);
    // Listening puts the socket in place by renaming it over whatever is at the path.
    struct stat existing {};
    if (::lstat(QFile::encodeName(socketPath_).constData(), &existing) == 0) {
        if (!listenFailureTold_)
            Warn(QStringLiteral("cannot answer later starts: %1 is in the way").arg(socketPath_));
        listenFailureTold_ = true;
        return false;
    }
    std::string why;
    listenFd_ =
        local_socket::ListenAt(QFile::encodeName(socketPath_).toStdString(), kListenBacklog, why);
    if (listenFd_ >= 0) {
        listening_ = std::make_unique<QSocketNotifier>(listenFd_, QSocketNotifier::Read);
        QObject::connect(listening_.get(), &QSocketNotifier::activated, listening_.get(),
                         [this] { AcceptCalls(); });
        listenFailureTold_ = false;
        return true;
    }
    if (!listenFailureTold_)
        Warn(QStringLiteral("cannot answer later starts at %1 (%2)")
                 .arg(socketPath_, QString::fromStdString(why)));
    listenFailureTold_ = true;
    return false;
}

void FileInstanceLock::AcceptCalls() {
    for (;;) {
        bool failed = false;
        const int fd = local_socket::Accept(listenFd_, failed);
        if (fd < 0) {
            // Asked again when the watch next looks, rather than at once and for ever.
            if (failed) listening_->setEnabled(false);
            return;
        }
        if (callers_.size() >= static_cast<std::size_t>(kMostCallers)) {
            local_socket::Close(fd);
            continue;
        }
        auto caller = std::make_unique<Caller>();
        Caller* c = caller.get();
        c->fd = fd;
        c->readable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(c->readable.get(), &QSocketNotifier::activated, c->readable.get(),
                         [this, c] { ReadCall(*c); });
        // A caller that says nothing is not a start of ours.
        c->silence = std::make_unique<QTimer>();
        c->silence->setSingleShot(true);
        QObject::connect(c->silence.get(), &QTimer::timeout, c->silence.get(),
                         [this, c] { DropCaller(*c); });
        c->silence->start(kCallerSilenceMs);
        callers_.push_back(std::move(caller));
        ReadCall(*c);
    }
}

void FileInstanceLock::DropCaller(Caller& caller) {
    const auto it = std::find_if(callers_.begin(), callers_.end(),
                                 [&](const auto& c) { return c.get() == &caller; });
    if (it == callers_.end()) return;
    local_socket::Close(caller.fd);
    // Dropped from its own notifier's or timer's report: both go once that report is over.
    caller.readable->setEnabled(false);
    caller.readable.release()->deleteLater();
    caller.silence->stop();
    caller.silence.release()->deleteLater();
    callers_.erase(it);
}

void FileInstanceLock::ReadCall(Caller& caller) {
    const bool open = local_socket::ReadAvailable(caller.fd, caller.received, kLongestRequest + 1);
    switch (JudgeCall(caller.received)) {
    case CallVerdict::Waiting:
        if (!open) DropCaller(caller);
        return;
    case CallVerdict::Refused:
        DropCaller(caller);
        return;
    case CallVerdict::BringBack:
        DropCaller(caller);
        if (bringBack_) bringBack_();
        return;
    }
}

} // namespace sv
