#pragma once
// Figures of this process for the start-up measurements: how long since it started, and its
// resident memory, both from the kernel's records. Qt Core only, so a bare window measured
// beside the game (bench/EmptyWindow.cpp) counts the same way.
#include <QFile>
#include <QList>
#include <unistd.h>

namespace sv {

// Milliseconds since this process started (the kernel counts in clock ticks, 10 ms here).
inline double MsSinceProcessStart() {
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
