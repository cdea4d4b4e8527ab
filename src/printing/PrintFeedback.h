#pragma once
// What a print shows the player while it runs: the status strip's texts and a progress bar
// that advances page by page, with the window repainted in between. No Qt here.
#include <string>

namespace sv {

class PrintFeedback {
public:
    virtual ~PrintFeedback() = default;

    // Status strip: set its caption, show it and repaint it at once.
    virtual void ShowStatus(const std::string& text) = 0;
    // Status strip: empty its caption and hide it.
    virtual void HideStatus() = 0;
    // Progress bar: `pagesDone` of `pageCount` pages printed; shown and repainted.
    virtual void ShowProgress(int pagesDone, int pageCount) = 0;
    virtual void HideProgress() = 0;
    // Let pending repaints through (not the player's clicks and keys).
    virtual void LetEventsThrough() = 0;
};

// Shows nothing: sv-cli and the benchmarks.
class SilentFeedback : public PrintFeedback {
public:
    void ShowStatus(const std::string&) override {}
    void HideStatus() override {}
    void ShowProgress(int, int) override {}
    void HideProgress() override {}
    void LetEventsThrough() override {}
};

} // namespace sv
