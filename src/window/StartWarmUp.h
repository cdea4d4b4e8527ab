#pragma once
// What the start needs soon, made ready on one helper thread while the main thread connects to
// the display, which waits on the display most of its time:
// - the font configuration read (the configuration files and the cached font lists), a quarter
//   of the start-up of any window with words in it, which nothing on screen needs until the first
//   caption;
// - then the heap's fresh pages for the window (HeapWarmUp).
// One thread for both: on a machine of two cores, a second helper took the core the display
// server needed to answer the connection, and the start came out slower.
#include <thread>

namespace sv {

class HeapWarmUp;

class StartWarmUp {
public:
    // `heap` is made ready after the fonts; it outlives this.
    explicit StartWarmUp(HeapWarmUp& heap);
    // Waits for the helper to end.
    void Join();
    ~StartWarmUp() { Join(); }

    StartWarmUp(const StartWarmUp&) = delete;
    StartWarmUp& operator=(const StartWarmUp&) = delete;

private:
    std::thread helper_;
};

} // namespace sv
