#pragma once
// The font configuration read on a second core while the main thread connects to the display.
// Reading it (the configuration files and the cached font lists) is a quarter of the start-up of
// any window with words in it, and nothing on screen needs it until the first caption; the
// connection to the display, which comes first, waits on the display most of its time.
#include <thread>

namespace sv {

class FontWarmUp {
public:
    FontWarmUp();
    // Waits for the reading to end.
    void Join();
    ~FontWarmUp() { Join(); }

    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::thread reader_;
};

} // namespace sv
