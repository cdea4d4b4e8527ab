// The floor under the game's start-up: a bare Qt Widgets window, nothing else linked, that
// writes one line of text (so it pays for the font database, as any window with words does),
// prints "startup_ms=... rss_kb=..." the way `sv --measure-startup` does once it has painted,
// and quits. scripts/measure_startup.sh runs it between the game's runs.
#include <cstdio>
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "window/ProcessFigures.h"

namespace {

class EmptyWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).drawText(rect(), Qt::AlignCenter, QStringLiteral("Sudoku Voltane"));
        if (reported_) return;
        reported_ = true;
        // After the paint, as the game reports.
        QTimer::singleShot(0, [] {
            std::printf("startup_ms=%.1f rss_kb=%ld\n", sv::MsSinceProcessStart(),
                        sv::ResidentKb());
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }

private:
    bool reported_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    EmptyWindow window;
    window.resize(745, 600);
    window.show();
    return app.exec();
}
