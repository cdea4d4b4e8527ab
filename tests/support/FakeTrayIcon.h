#pragma once
// A notification area moved by hand: whether the desktop has one, what the icon shows, and the
// player's clicks on it, delivered at once.
#include "tray/TrayIcon.h"

namespace sv::test {

class FakeTrayIcon : public TrayIcon {
public:
    bool available = true;
    QIcon icon;
    QString toolTip;
    bool shown = false;

    bool AreaAvailable() const override { return available; }
    void SetIcon(const QIcon& i) override { icon = i; }
    void SetToolTip(const QString& text) override { toolTip = text; }
    void SetShown(bool s) override { shown = s; }
    bool Shown() const override { return shown; }

    // The player acts on the icon.
    void Activate(Activation activation) {
        if (onActivated) onActivated(activation);
    }
    // The notification area's program ends: the icon goes with it.
    void AreaGoes() {
        available = false;
        if (!shown) return;
        shown = false;
        if (onAreaGone) onAreaGone();
    }
};

} // namespace sv::test
