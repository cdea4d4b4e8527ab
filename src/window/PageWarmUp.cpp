#include "window/PageWarmUp.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <sys/mman.h>
#include <unistd.h>

namespace sv {

namespace {

// Makes the pages of [begin, begin + bytes) ready for writing: the kernel maps them in one call
// (a kernel older than 5.14 does not know the request and leaves that to the reads), then a read
// of one byte a page gets the machine's own mapping made. What the pages hold is left as it is.
void MakePagesReady(const char* begin, std::size_t bytes) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const auto offset = reinterpret_cast<std::uintptr_t>(begin) % page;
#ifdef MADV_POPULATE_WRITE
    madvise(const_cast<char*>(begin - offset), bytes + offset, MADV_POPULATE_WRITE);
#endif
    for (std::size_t at = offset == 0 ? 0 : page - offset; at < bytes; at += page)
        static_cast<void>(*static_cast<const volatile char*>(begin + at));
}

// Below the allocator's threshold for giving a block a mapping of its own, so the blocks come
// from the heap; together about what a 16x16 start adds to it (2.3 MB for 9x9, 2.8 for 16x16).
constexpr std::size_t kBlockBytes = 96 * 1024;

} // namespace

HeapWarmUp::HeapWarmUp() {
    for (char*& block : blocks_) block = static_cast<char*>(std::malloc(kBlockBytes));
    std::sort(blocks_.begin(), blocks_.end());
}

// The highest block stays taken while this lives, all through the start: freed, the blocks would
// join the free space at the top of the heap, which the allocator hands back to the system at
// once; below a block in use they stay free space in the heap, where the start's own allocations
// find them.
void HeapWarmUp::MakeReady() {
    // Done already, or some block was refused (the lowest address is then null): nothing to do.
    if (blocks_.front() == nullptr) return;
    for (int i = 0; i + 1 < kBlocks; ++i) {
        MakePagesReady(blocks_[i], kBlockBytes);
        std::free(blocks_[i]);
        blocks_[i] = nullptr;
    }
}

HeapWarmUp::~HeapWarmUp() {
    for (char* block : blocks_) std::free(block);
}

// Waits for the helper before anything can write the picture or make it again: the first paint
// comes with the display's expose (or, on a platform that shows a window at once, such as the
// offscreen one, before show() returns), a window manager may give the window another size
// first, and the window may be destroyed before either. Nothing paints a window not yet exposed.
class BackingStoreWarmUp::PaintWait : public QObject {
public:
    PaintWait(std::thread& helper, QWindow& window) : helper_(helper), window_(&window) {
        window.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Expose:
        case QEvent::Resize:
        case QEvent::PlatformSurface:
        case QEvent::UpdateRequest:
            Join();
            break;
        default:
            break;
        }
        return false;
    }
    // Once the helper is done the window's events go by unwatched.
    void Join() {
        if (helper_.joinable()) helper_.join();
        if (window_) window_->removeEventFilter(this);
    }

private:
    std::thread& helper_;
    QPointer<QWindow> window_;
};

BackingStoreWarmUp::BackingStoreWarmUp(QWidget& window) {
    // The window made on the display now rather than on showing, so the helper runs while the
    // showing polishes every widget.
    window.winId();
    QBackingStore* store = window.backingStore();
    QWindow* handle = window.windowHandle();
    if (!store || !handle) return;
    // The size the first paint asks for, so the paint finds the picture made.
    store->resize(window.size());
    const QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image) return;
    const auto* picture = static_cast<const QImage*>(device);
    const auto* bits = reinterpret_cast<const char*>(picture->constBits());
    const auto bytes = static_cast<std::size_t>(picture->sizeInBytes());
    helper_ = std::thread([bits, bytes] { MakePagesReady(bits, bytes); });
    wait_ = std::make_unique<PaintWait>(helper_, *handle);
}

BackingStoreWarmUp::~BackingStoreWarmUp() {
    if (wait_) wait_->Join();
}

} // namespace sv
