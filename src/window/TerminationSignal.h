#pragma once
// The signals that end the program from outside (SIGTERM at shutdown or from `kill`, SIGHUP when
// the session goes, SIGINT from a terminal) turned into a Qt signal in the event loop, so the
// game in progress can be kept before the program ends. The handler itself only writes one byte
// to a socket (the one thing a signal handler may safely do here); a notifier reads it in the
// event loop.
#include <QObject>

class QSocketNotifier;

namespace sv {

class TerminationSignal : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; one object per program.
    explicit TerminationSignal(QObject* parent = nullptr);
    ~TerminationSignal() override;

signals:
    void Received();

private:
    void Read();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace sv
