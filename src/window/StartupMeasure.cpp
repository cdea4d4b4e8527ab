/*
 * Measures start-up: an event filter on the main window waits for its first paint, then prints
 * milliseconds since the process started and resident memory. When a rebuild count is given, it
 * also times that many grid repaints and prints the average. It then quits. RebuildCountArgument
 * reads the count from "--measure-rebuild=N", and MeasureWhenShown installs the filter.
 */
#include "window/StartupMeasure.h"

#include <cstdio>
#include <ctime>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include "window/frmSOLVER.h"
#include "window/ProcessFigures.h"

namespace sv {

namespace {

class FirstPaint : public QObject {
public:
    FirstPaint(frmSOLVER& window, int rebuilds) : window_(window), rebuilds_(rebuilds) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // A zero timer runs Report after this paint event is done; seen_ keeps later paints
            // from scheduling it again.
            QTimer::singleShot(0, &window_, [this] { Report(); });
        }
        // The paint itself goes on unchanged.
        return false;
    }

private:
    void Report() {
        std::printf("startup_ms=%.1f rss_kb=%ld\n", MsSinceProcessStart(), ResidentKb());
        if (rebuilds_ > 0) {
            window_.game().model().BlockSize = 4;
            QElapsedTimer t;
            t.start();
            for (int i = 0; i < rebuilds_; ++i) {
                window_.RepaintGrid();
                QCoreApplication::processEvents(); // paint the new cells too
            }
            // Average per repaint, events included: 900 ms over 30 gives 30.0.
            std::printf("rebuild16_ms=%.1f\n", static_cast<double>(t.elapsed()) / rebuilds_);
        }
        // Flushed before quitting, so a pipe reading the output gets every line.
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    frmSOLVER& window_;
    int rebuilds_;
    bool seen_ = false;
};

} // namespace

int RebuildCountArgument(const QStringList& args) {
    for (const QString& a : args)
        if (a.startsWith(QStringLiteral("--measure-rebuild=")))
            return a.section(QLatin1Char('='), 1).toInt();
    return 0;
}

void MeasureWhenShown(frmSOLVER& window, int rebuilds) {
    auto* watcher = new FirstPaint(window, rebuilds);
    // Owned by the window, so it goes when the window does.
    watcher->setParent(&window);
    window.installEventFilter(watcher);
}

} // namespace sv
