#pragma once
// A game clock moved by hand, so timed rules are checked without waiting.
#include "game/GameClock.h"

namespace sv::test {

class ManualClock : public Clock {
public:
    qint64 now = 1'000'000;
    qint64 NowMs() override { return now; }
    void AdvanceSeconds(int s) { now += 1000LL * s; }
};

} // namespace sv::test
