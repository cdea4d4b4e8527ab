#pragma once
// Figures of this process for the start-up measurements: how long since it started, and its
// resident memory, both from the kernel's records. Qt Core only, so a bare window measured
// beside the game (bench/EmptyWindow.cpp) counts the same way.
#include <cstdlib>
#include <ctime>
#include <QFile>
#include <QList>
#include <unistd.h>

namespace sv {

// "1765432101.123456" read whatever the decimal mark (the locale may make it a comma).
inline double LaunchSeconds(const char* text) {
    double seconds = 0, scale = 0;
    for (const char* c = text; *c; ++c) {
        if (*c >= '0' && *c <= '9') {
            if (scale == 0) {
                seconds = seconds * 10 + (*c - '0');
            } else {
                seconds += (*c - '0') * scale;
                scale /= 10;
            }
        } else if (scale == 0) {
            scale = 0.1;
        }
    }
    return seconds;
}

// Milliseconds since this process started. A launcher that writes its own wall-clock time
// (seconds, as bash's $EPOCHREALTIME gives it) into SV_LAUNCHED_AT just before it execs us
// gives microseconds; otherwise the kernel's record, kept in clock ticks (10 ms here).
inline double MsSinceProcessStart() {
    if (const char* launched = std::getenv("SV_LAUNCHED_AT")) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const double nowSeconds = static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
        return (nowSeconds - LaunchSeconds(launched)) * 1000.0;
    }
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly)) return -1;
    const QByteArray s = stat.readAll();
    // Field 22 (start time in clock ticks since boot) comes after the command name in ( ).
    const QList<QByteArray> fields = s.mid(s.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble();
    const double upSeconds = uptime.readAll().split(' ').value(0).toDouble();
    return (upSeconds - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000.0;
}

inline long ResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace sv
