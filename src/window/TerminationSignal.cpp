#include "window/TerminationSignal.h"

#include <cerrno>
#include <csignal>
#include <QSocketNotifier>
#include <sys/socket.h>
#include <unistd.h>

namespace sv {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
// [0] written by the handler, [1] read by the notifier.
int g_pair[2] = {-1, -1};

extern "C" void OnTermination(int) {
    const int saved = errno;
    const char byte = 1;
    // A full socket means a byte is already waiting: nothing is lost by dropping this one.
    [[maybe_unused]] const ssize_t ignored = ::write(g_pair[0], &byte, 1);
    errno = saved;
}

} // namespace

TerminationSignal::TerminationSignal(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pair) != 0) return;
    notifier_ = new QSocketNotifier(g_pair[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignal::Read);
    struct sigaction action {};
    action.sa_handler = OnTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : kSignals) sigaction(s, &action, nullptr);
}

TerminationSignal::~TerminationSignal() {
    if (!notifier_) return;
    for (int s : kSignals) std::signal(s, SIG_DFL);
    ::close(g_pair[0]);
    ::close(g_pair[1]);
    g_pair[0] = g_pair[1] = -1;
}

void TerminationSignal::Read() {
    char bytes[16];
    while (::read(g_pair[1], bytes, sizeof bytes) > 0) {
    }
    emit Received();
}

} // namespace sv
