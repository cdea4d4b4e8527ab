#include "window/SessionBusWarmUp.h"

#include <QDBusConnection>

namespace sv {

// Qt keeps one session-bus connection per process, made under a lock by whichever thread asks
// first: when the main thread asks before this one is done, it waits for the same connection
// rather than opening a second. Without a session bus, the attempt fails here as it would have
// on the main thread, and nothing else changes.
SessionBusWarmUp::SessionBusWarmUp() : opener_([] { QDBusConnection::sessionBus(); }) {}

SessionBusWarmUp::~SessionBusWarmUp() {
    if (opener_.joinable()) opener_.join();
}

} // namespace sv
