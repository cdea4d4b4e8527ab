#pragma once
// Memory the start is about to write for the first time, made ready on a second core. On some
// machines (virtual ones above all) the first write to each fresh page stops the program for two
// faults, the system's and the machine's underneath, some 11 us a page where a page already in
// use costs nothing; a start writes a couple of thousand fresh pages. A helper thread has the
// kernel map a whole range at once, then reads a byte of each page, which takes both faults off
// the main thread.
#include <memory>
#include <thread>

class QWidget;

namespace sv {

// The heap grown by about what a start adds to it, and those pages made ready on a second core
// while the main thread connects to the display. Made first thing in main.
class HeapWarmUp {
public:
    HeapWarmUp();
    // Waits for the helper to end.
    void Join();
    ~HeapWarmUp() { Join(); }

    HeapWarmUp(const HeapWarmUp&) = delete;
    HeapWarmUp& operator=(const HeapWarmUp&) = delete;

private:
    std::thread helper_;
};

// The shown top-level window's backing store, the picture every paint goes into (about 1.7 MB
// for the main window), sized now and made ready on a second core while the window is shown and
// the display answers. The first paint, a resize or the window's end waits for the helper,
// which is done by then as a rule. Made just before show(), and ended before the window is.
class BackingStoreWarmUp {
public:
    explicit BackingStoreWarmUp(QWidget& window);
    ~BackingStoreWarmUp();

    BackingStoreWarmUp(const BackingStoreWarmUp&) = delete;
    BackingStoreWarmUp& operator=(const BackingStoreWarmUp&) = delete;

private:
    class PaintWait;
    std::thread helper_;
    std::unique_ptr<PaintWait> wait_;
};

} // namespace sv
