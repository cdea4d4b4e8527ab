#include "window/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace sv {

namespace {

// The one request a later start makes.
constexpr char kBringBackRequest[] = "show\n";
constexpr qint64 kLongestRequest = 64;

QString SocketPathBeside(const QString& lockPath) {
    const QString suffix = QStringLiteral(".lock");
    const QString base = lockPath.endsWith(suffix) ? lockPath.chopped(suffix.size()) : lockPath;
    return base + QStringLiteral(".socket");
}

} // namespace

FileInstanceLock::FileInstanceLock(QString path)
    : path_(std::move(path)), socketPath_(SocketPathBeside(path_)) {}

FileInstanceLock::~FileInstanceLock() = default;

QString FileInstanceLock::DefaultPath() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return dir + QStringLiteral("/sudoku-voltane.lock");
}

bool FileInstanceLock::TryAcquire() {
    if (lock_ && lock_->isLocked()) return true;
    lock_ = std::make_unique<QLockFile>(path_);
    // No age limit: only a lock whose owner process has gone is stale, and QLockFile
    // checks that itself.
    lock_->setStaleLockTime(0);
    return lock_->tryLock(0);
}

bool FileInstanceLock::CallRunningCopy() {
    // The running copy may still be starting and not listen yet: try again for a little while.
    const QDeadlineTimer deadline(kCallPatienceMs);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(socketPath_);
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) break;
        if (deadline.hasExpired()) return false;
        QThread::msleep(50);
    }
    socket.write(kBringBackRequest);
    bool sent = true;
    while (sent && socket.bytesToWrite() > 0)
        sent = socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()));
    socket.disconnectFromServer();
    return sent;
}

void FileInstanceLock::AnswerLaterStarts(std::function<void()> bringBack) {
    bringBack_ = std::move(bringBack);
    if (server_ || !lock_ || !lock_->isLocked()) return;
    server_ = std::make_unique<QLocalServer>();
    // Only this user's own starts may call.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // This copy holds the lock, so no other copy runs: a socket left at the path belongs to a
    // copy that crashed, and would keep us from listening.
    QLocalServer::removeServer(socketPath_);
    if (!server_->listen(socketPath_)) {
        // Later starts then simply end, as before.
        server_.reset();
        return;
    }
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(),
                     [this] { AcceptCalls(); });
}

void FileInstanceLock::AcceptCalls() {
    while (QLocalSocket* caller = server_->nextPendingConnection()) {
        QObject::connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
        QObject::connect(caller, &QLocalSocket::readyRead, caller,
                         [this, caller] { ReadCall(*caller); });
        ReadCall(*caller);
    }
}

void FileInstanceLock::ReadCall(QLocalSocket& caller) {
    if (!caller.canReadLine()) {
        // Anything longer than the request is not a start of ours.
        if (caller.bytesAvailable() > kLongestRequest) caller.abort();
        return;
    }
    const QByteArray request = caller.readLine(kLongestRequest);
    caller.disconnectFromServer();
    if (request == kBringBackRequest && bringBack_) bringBack_();
}

} // namespace sv
