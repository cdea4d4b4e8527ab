#pragma once
// The notification-area icon through Qt's QSystemTrayIcon (an embedded icon on X11 desktops, a
// status notifier where the desktop offers one). While the icon is shown, a notification area
// that goes away (its program ends or crashes) is noticed within a second. Qt's icon is made the
// first time it is shown: making it asks the desktop's session bus about status notifiers, which
// costs every start a few milliseconds although most games never leave the window.
#include <memory>

#include <QElapsedTimer>
#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>
#include <QTimer>

#include "tray/TrayIcon.h"

namespace sv {

class QtTrayIcon : public QObject, public TrayIcon {
    Q_OBJECT
public:
    explicit QtTrayIcon(QObject* parent = nullptr);
    ~QtTrayIcon() override;

    bool AreaAvailable() const override;
    void SetIcon(const QIcon& icon) override;
    void SetToolTip(const QString& text) override;
    void SetShown(bool shown) override;
    bool Shown() const override;

    // QSystemTrayIcon's report, passed on as an Activation. The desktop reports the first
    // press of a double click as a click of its own; a click is therefore held back for the
    // desktop's double-click interval and dropped when the double click follows, so that a
    // double click brings the window back instead of opening the icon's menu first. The desktop
    // has no right double click: a right click within that interval of the one before is one.
    void Activated(QSystemTrayIcon::ActivationReason reason);

private:
    void Report(Activation activation);

    // While the icon is in the notification area: whether the area is still there. Qt says
    // nothing when it goes, so it is asked now and then.
    void CheckAreaStillThere();
    // Qt's icon, made with the picture and tip given so far.
    QSystemTrayIcon& MadeIcon();

    std::unique_ptr<QSystemTrayIcon> icon_;
    QIcon picture_;
    QString toolTip_;
    QTimer heldClick_;
    QTimer areaWatch_;
    // Since the last right click that could begin a double click; invalid when none can.
    QElapsedTimer sinceContext_;
};

} // namespace sv
