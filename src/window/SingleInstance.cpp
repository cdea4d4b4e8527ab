#include "window/SingleInstance.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/FileSystem.h"
#include "window/CallRequest.h"

namespace sv {

namespace {

// How often the running copy checks that it still listens.
constexpr int kListenCheckMs = 2000;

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
    if (server_) server_->close();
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
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(socketPath_);
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) break;
        if (deadline.hasExpired()) {
            Warn(QStringLiteral("a running copy holds %1 but does not answer at %2")
                     .arg(path_, socketPath_));
            return false;
        }
        QThread::msleep(50);
    }
    socket.write(kBringBackRequest.data(), static_cast<qint64>(kBringBackRequest.size()));
    bool sent = true;
    while (sent && socket.bytesToWrite() > 0)
        sent = socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()));
    socket.disconnectFromServer();
    return sent;
}

void FileInstanceLock::AnswerLaterStarts(std::function<void()> bringBack) {
    bringBack_ = std::move(bringBack);
    if (server_ || lockFd_ < 0) return;
    Listen();
    // Qt closes a server whose accept fails (no descriptor left, say) and removes its socket,
    // and tells nobody; a cleaner may remove the socket too. Look now and then, and listen
    // again.
    watch_ = std::make_unique<QTimer>();
    QObject::connect(watch_.get(), &QTimer::timeout, watch_.get(), [this] {
        if (!server_->isListening() || !IsSocketAt(socketPath_)) Listen();
    });
    watch_->start(kListenCheckMs);
}

bool FileInstanceLock::Listening() const {
    return server_ && server_->isListening();
}

bool FileInstanceLock::Listen() {
    if (!server_) {
        server_ = std::make_unique<QLocalServer>();
        // Only this user's own starts may call.
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        server_->setMaxPendingConnections(kMostCallers);
        QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(),
                         [this] { AcceptCalls(); });
    }
    if (server_->isListening()) {
        // Closing removes whatever is at the path: only when that is nothing, or a socket.
        struct stat info {};
        if (::lstat(QFile::encodeName(socketPath_).constData(), &info) == 0 &&
            !S_ISSOCK(info.st_mode))
            return false;
        server_->close();
    }
    // This copy holds the lock, so no other copy runs: a socket at the path belongs to a copy
    // that crashed, and would keep us from listening. Anything else there is not ours.
    RemoveStaleSocket(socketPath_);
    // Qt's listening puts its socket in place by renaming it over whatever is at the path.
    struct stat existing {};
    if (::lstat(QFile::encodeName(socketPath_).constData(), &existing) == 0) {
        if (!listenFailureTold_)
            Warn(QStringLiteral("cannot answer later starts: %1 is in the way").arg(socketPath_));
        listenFailureTold_ = true;
        return false;
    }
    if (server_->listen(socketPath_)) {
        listenFailureTold_ = false;
        return true;
    }
    if (!listenFailureTold_)
        Warn(QStringLiteral("cannot answer later starts at %1 (%2)")
                 .arg(socketPath_, server_->errorString()));
    listenFailureTold_ = true;
    return false;
}

void FileInstanceLock::AcceptCalls() {
    while (QLocalSocket* caller = server_->nextPendingConnection()) {
        if (callers_ >= kMostCallers) {
            caller->abort();
            caller->deleteLater();
            continue;
        }
        ++callers_;
        QObject::connect(caller, &QObject::destroyed, server_.get(), [this] { --callers_; });
        QObject::connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
        QObject::connect(caller, &QLocalSocket::readyRead, caller,
                         [this, caller] { ReadCall(*caller); });
        // A caller that says nothing is not a start of ours.
        QTimer::singleShot(kCallerSilenceMs, caller, [caller] {
            caller->abort();
            caller->deleteLater();
        });
        ReadCall(*caller);
    }
}

void FileInstanceLock::ReadCall(QLocalSocket& caller) {
    const QByteArray received = caller.peek(static_cast<qint64>(kLongestRequest) + 1);
    switch (
        JudgeCall(std::string_view(received.constData(), static_cast<size_t>(received.size())))) {
    case CallVerdict::Waiting:
        return;
    case CallVerdict::Refused:
        caller.abort();
        caller.deleteLater();
        return;
    case CallVerdict::BringBack:
        caller.disconnectFromServer();
        caller.deleteLater();
        if (bringBack_) bringBack_();
        return;
    }
}

} // namespace sv
