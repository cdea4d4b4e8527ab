#pragma once
// Memory the start is about to write for the first time, made ready on a second core. On some
// machines (virtual ones above all) the first write to each fresh page stops the program for two
// faults, the system's and the machine's underneath, some 11 us a page where a page already in
// use costs nothing; a start writes a couple of thousand fresh pages. A helper thread has the
// kernel map a whole range at once, then reads a byte of each page, which takes both faults off
// the main thread.
#include <array>
#include <memory>
#include <thread>

class QWidget;

namespace sv {

// The heap grown by about what a start adds to it, first thing in main; MakeReady, on a helper
// thread while the main thread connects to the display, makes those pages ready and hands them
// back to the allocator, where the window's allocations find them.
class HeapWarmUp {
public:
    HeapWarmUp();
    // Makes each block's pages ready, then frees it. Nothing else touches the blocks meanwhile.
    void MakeReady();
    // Frees what is left: the highest block, or all of them when MakeReady did not run.
    ~HeapWarmUp();

    HeapWarmUp(const HeapWarmUp&) = delete;
    HeapWarmUp& operator=(const HeapWarmUp&) = delete;

private:
    static constexpr int kBlocks = 32;
    std::array<char*, kBlocks> blocks_{}; // by address, lowest first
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
