/*
 * Print feedback on the status strip and its progress bar, delegating text and event handling to
 * the strip helpers.
 */
#include "window/StatusStripFeedback.h"

#include "controls/XP_ProgressBar.h"
#include "window/StatusStrip.h"

namespace sv {

StatusStripFeedback::StatusStripFeedback(Panel3D& statusStrip, XP_ProgressBar& progressBar)
    : statusStrip_(statusStrip), progressBar_(progressBar) {}

void StatusStripFeedback::ShowStatus(const std::string& text) {
    ShowStatusText(statusStrip_, QString::fromStdString(text));
}

void StatusStripFeedback::HideStatus() {
    HideStatusText(statusStrip_);
}

void StatusStripFeedback::ShowProgress(int pagesDone, int pageCount) {
    progressBar_.SetMin(0);
    // The range is set on every call, so the bar follows each print's page count: 3 of 10 fills it
    // to 30%.
    progressBar_.SetMax(pageCount);
    progressBar_.SetValue(pagesDone);
    if (!progressBar_.isVisible()) {
        progressBar_.show();
        // Raised above sibling controls when first shown.
        progressBar_.raise();
    }
    progressBar_.repaint();
}

void StatusStripFeedback::HideProgress() {
    progressBar_.hide();
    // Reset, so the next print starts from an empty bar.
    progressBar_.SetValue(0);
}

void StatusStripFeedback::LetEventsThrough() {
    PaintPendingWork();
}

} // namespace sv
