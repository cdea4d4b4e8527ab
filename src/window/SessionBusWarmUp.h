#pragma once
// The connection to the desktop's session bus opened on a second core while the window is built.
// Qt asks the session bus whether a screen reader is listening as soon as a widget first changes
// state, and opening the connection for that question (a thread, the socket, the greeting) is
// round trips between three processes that the main thread would otherwise sit out. Opened
// here, the question finds the connection there.
#include <thread>

namespace sv {

class SessionBusWarmUp {
public:
    // Needs the application object: the bus connection belongs to it.
    SessionBusWarmUp();
    ~SessionBusWarmUp();

    SessionBusWarmUp(const SessionBusWarmUp&) = delete;
    SessionBusWarmUp& operator=(const SessionBusWarmUp&) = delete;

private:
    std::thread opener_;
};

} // namespace sv
