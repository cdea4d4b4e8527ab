#pragma once
// A seam without a window: it shows nothing and answers every question with a fixed reply.
// The board it describes is "full" unless told otherwise. sv-cli uses it, and tests build
// their recording doubles on it.
#include <string>

#include "host/WindowSeam.h"

namespace sv {

class HeadlessSeam : public WindowSeam {
public:
    bool answerYes = true;
    bool boardHasEmptyCell = true;
    int messagesShown = 0;
    std::string lastMessage;
    std::string lastQuestion;
    bool clockStopped = false;

    void ShowStatus(const std::string&) override {}
    void HideStatus() override {}
    void PumpMessages() override {}
    void ShowMessage(const std::string& text, const std::string&, MessageIcon) override {
        ++messagesShown;
        lastMessage = text;
    }
    bool AskYesNo(const std::string& text, const std::string&) override {
        lastQuestion = text;
        return answerYes;
    }
    bool BoardHasEmptyCell() override { return boardHasEmptyCell; }
    void StopClock() override { clockStopped = true; }
};

} // namespace sv
