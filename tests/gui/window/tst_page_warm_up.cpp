// The start's memory made ready on a second core: the heap's blocks handed back to the allocator
// and kept in the heap, and the window's picture left for the first paint to draw, whole.
#include <malloc.h>
#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include "window/PageWarmUp.h"
#include "window/StartWarmUp.h"

using namespace sv;

namespace {

class RedWindow : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        QPainter(this).fillRect(rect(), Qt::red);
    }
};

} // namespace

class PageWarmUpTest : public QObject {
    Q_OBJECT

private slots:
    void heapBlocksStayFreeInTheHeap() {
        const std::size_t freeBefore = mallinfo2().fordblks;
        HeapWarmUp heap;
        StartWarmUp warmUp(heap);
        warmUp.Join();
        // All but the highest block came back as free heap space for the program's own
        // allocations; none went back to the system.
        QVERIFY(mallinfo2().fordblks >= freeBefore + 30 * 96 * 1024);
        std::vector<void*> taken;
        for (int i = 0; i < 64; ++i) taken.push_back(std::malloc(40 * 1024));
        for (void* p : taken) {
            QVERIFY(p != nullptr);
            std::free(p);
        }
        // Made ready once: a second call finds nothing left to free.
        heap.MakeReady();
    }

    // Never made ready (the helper could not start, say): every block goes back.
    void heapBlocksFreedWhenNeverMadeReady() {
        const std::size_t inUseBefore = mallinfo2().uordblks;
        { HeapWarmUp heap; }
        QCOMPARE(mallinfo2().uordblks, inUseBefore);
    }

    void firstPaintDrawsTheWholeWindow() {
        RedWindow window;
        window.resize(300, 200);
        BackingStoreWarmUp warmUp(window);
        QCOMPARE(window.backingStore()->size(), QSize(300, 200));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(window.paints > 0);
        const auto* picture = static_cast<const QImage*>(window.backingStore()->paintDevice());
        for (const QPoint p : {QPoint(0, 0), QPoint(150, 100), QPoint(299, 199)})
            QCOMPARE(picture->pixelColor(p), QColor(Qt::red));
    }

    // A window manager that gives the window another size before it is first painted (a tiling
    // one does) has its backing store made again: the helper must be done with the old one.
    void resizedBeforeItsFirstPaint() {
        for (int round = 0; round < 5; ++round) {
            RedWindow window;
            window.resize(2400, 1800);
            BackingStoreWarmUp warmUp(window);
            window.resize(300, 200);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTRY_VERIFY(window.paints > 0);
            const auto* picture = static_cast<const QImage*>(window.backingStore()->paintDevice());
            QCOMPARE(picture->pixelColor(QPoint(299, 199)), QColor(Qt::red));
        }
    }

    void windowGoneBeforeItsFirstPaint() {
        auto window = std::make_unique<QWidget>();
        window->resize(300, 200);
        { BackingStoreWarmUp warmUp(*window); }
        window.reset();
        BackingStoreWarmUp(*std::make_unique<QWidget>());
    }
};

QTEST_MAIN(PageWarmUpTest)
#include "tst_page_warm_up.moc"
