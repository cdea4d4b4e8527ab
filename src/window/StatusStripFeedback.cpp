#include "window/StatusStripFeedback.h"

#include <QCoreApplication>

#include "controls/Panel3D.h"
#include "controls/XP_ProgressBar.h"

namespace sv {

StatusStripFeedback::StatusStripFeedback(Panel3D& statusStrip, XP_ProgressBar& progressBar)
    : statusStrip_(statusStrip), progressBar_(progressBar) {}

void StatusStripFeedback::ShowStatus(const std::string& text) {
    const QString caption = QString::fromStdString(text);
    if (statusStrip_.isVisible() && statusStrip_.Caption() == caption) return;
    statusStrip_.SetCaption(caption);
    statusStrip_.show();
    statusStrip_.repaint();
}

void StatusStripFeedback::HideStatus() {
    statusStrip_.SetCaption(QString());
    statusStrip_.hide();
}

void StatusStripFeedback::ShowProgress(int pagesDone, int pageCount) {
    progressBar_.SetMin(0);
    progressBar_.SetMax(pageCount);
    progressBar_.SetValue(pagesDone);
    if (!progressBar_.isVisible()) {
        progressBar_.show();
        progressBar_.raise();
    }
    progressBar_.repaint();
}

void StatusStripFeedback::HideProgress() {
    progressBar_.hide();
    progressBar_.SetValue(0);
}

void StatusStripFeedback::LetEventsThrough() {
    // Repaints and window-manager events, but not the player's clicks and keys: those would run
    // game commands in the middle of the print.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace sv
