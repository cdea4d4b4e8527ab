#pragma once
// The desktop's notification area as the program's icon there sees it: one icon with a tool tip
// that can be put there and taken away, and the player's clicks on it. QtTrayIcon is the real
// one; window tests hand in a double, so they run without a desktop.
#include <functional>
#include <QIcon>
#include <QString>

namespace sv {

class TrayIcon {
public:
    // What the player did on the icon: a left click, a right click (or the desktop's other way
    // of asking for the icon's menu), a left double click, a right double click (the second
    // right click of the two).
    enum class Activation { Click, ContextRequest, DoubleClick, ContextDoubleClick };

    virtual ~TrayIcon() = default;
    // Whether the desktop has a notification area at all. Without one an icon put there is
    // never seen, so a window hidden behind it would be lost.
    virtual bool AreaAvailable() const = 0;
    virtual void SetIcon(const QIcon& icon) = 0;
    virtual void SetToolTip(const QString& text) = 0;
    // Puts the icon into the notification area, or takes it out.
    virtual void SetShown(bool shown) = 0;
    virtual bool Shown() const = 0;

    // Called with each activation; the icon's owner sets it.
    std::function<void(Activation)> onActivated;
    // Called when the notification area goes away (its program ended) while the icon is in
    // it: the icon went with it, and a window hidden behind it can no longer be reached.
    std::function<void()> onAreaGone;
};

} // namespace sv
