#pragma once
// A clipboard of its own for window tests: what the game copies, what a paste finds.
#include "shell/Clipboard.h"

namespace sv::test {

class FakeClipboard : public Clipboard {
public:
    QString text;
    QString Text() override { return text; }
    void SetText(const QString& t) override { text = t; }
};

} // namespace sv::test
