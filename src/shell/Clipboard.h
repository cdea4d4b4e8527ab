#pragma once
// The desktop's clipboard as text, so tests can hand in their own.
#include <QString>

namespace sv {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual QString Text() = 0;
    virtual void SetText(const QString& text) = 0;
};

class SystemClipboard : public Clipboard {
public:
    QString Text() override;
    void SetText(const QString& text) override;
};

} // namespace sv
