#pragma once
// A window seam double that keeps everything the core shows: the status texts, how often the
// status strip was hidden, and every message box with its title and icon.
#include <string>
#include <vector>

#include "host/HeadlessSeam.h"

namespace sv::test {

class RecordingSeam : public HeadlessSeam {
public:
    struct Message {
        std::string text;
        std::string title;
        MessageIcon icon;
    };
    std::vector<std::string> statusShown;
    int statusHidden = 0;
    std::vector<Message> messages;

    void ShowStatus(const std::string& text) override { statusShown.push_back(text); }
    void HideStatus() override { ++statusHidden; }
    void ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) override {
        HeadlessSeam::ShowMessage(text, title, icon);
        messages.push_back({text, title, icon});
    }
};

} // namespace sv::test
