#pragma once
// Where the game clock reads the time, so tests can move time by hand.
#include <chrono>
#include <QString>

namespace sv {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since some fixed moment; only differences are used.
    virtual qint64 NowMs() = 0;
};

// The machine's monotonic clock. A game's time is the time that passed, so it must not follow
// the wall clock: setting the date back would show and score 00:00, and a jump forward (a
// daylight-saving change, a time correction) would add time nobody played.
class SystemClock : public Clock {
public:
    qint64 NowMs() override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

// The clock text "mm:ss" for an elapsed time. Minutes go on past 59 rather than wrapping each
// hour, so a long game never shows, or scores, less than it took.
QString ClockText(qint64 elapsedMs);

} // namespace sv
