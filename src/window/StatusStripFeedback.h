#pragma once
// What a print shows in the main window: the status strip's texts and its progress bar, with
// pending repaints let through after each page so the window never looks frozen.
#include "printing/PrintFeedback.h"

namespace sv {

class Panel3D;
class XP_ProgressBar;

class StatusStripFeedback : public PrintFeedback {
public:
    StatusStripFeedback(Panel3D& statusStrip, XP_ProgressBar& progressBar);

    void ShowStatus(const std::string& text) override;
    void HideStatus() override;
    void ShowProgress(int pagesDone, int pageCount) override;
    void HideProgress() override;
    void LetEventsThrough() override;

private:
    Panel3D& statusStrip_;
    XP_ProgressBar& progressBar_;
};

} // namespace sv
