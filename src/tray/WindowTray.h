#pragma once
// CTasknook: the icon that stands for a window in the desktop's notification area (the tray).
// Sending the window there hides it and shows the icon with its tool tip; the player's clicks on
// the icon come back as six events, and a double click brings the window back by itself unless
// told not to. The owner holds one for the whole run and pops its menu up on the button-up
// events.
#include <QObject>
#include <QPointer>
#include <QString>

#include "tray/TrayIcon.h"

class QWidget;

namespace sv {

// Shows a hidden or minimised window again, as a normal window. A window once minimised by the
// game and then restored by the window manager would otherwise be mapped again as an icon:
// Qt still asks for it to be hidden, and the player could find it only on the taskbar.
void ShowWindowAgain(QWidget& window);

class CTasknook : public QObject {
    Q_OBJECT
public:
    // The notification area holds this many characters of the tool tip.
    static constexpr int kToolTipLength = 63;

    // `platform` is the icon in the desktop's notification area; it must outlive this object.
    explicit CTasknook(TrayIcon& platform, QObject* parent = nullptr);
    ~CTasknook() override;

    // The tool tip last given, whole; the icon shows its first kToolTipLength characters.
    const QString& ToolTip() const { return toolTip_; }
    void SetToolTip(const QString& text) { ChangeToolTip(text); }
    // Whether a double click on the icon brings the source window back by itself (true at
    // first); LButtonDblClk is raised either way.
    bool DefaultDblClk() const { return defaultDblClk_; }
    void SetDefaultDblClk(bool on) { defaultDblClk_ = on; }
    // The window the icon stands for.
    void SetSourceWindow(QWidget* window);

    // Takes the icon out of the notification area.
    void RemoveFromTasknook();
    // Puts the icon into the notification area.
    void IconInTasknook();
    // Puts the icon there and hides the source window (and with it its taskbar button).
    void MinToTasknook();
    // The icon's picture from an icon file. A file that is missing or unreadable gives a
    // stand-in picture rather than none: an icon without a picture is never shown, and the
    // hidden window could not be reached any more.
    void ChangeIcon(const QString& path);
    // The same from a picture already read (the window's own icon, made from that file).
    void ChangeIconPicture(const QIcon& picture);
    void ChangeToolTip(const QString& text);

    // Whether the desktop has a notification area to send the window to.
    bool AreaAvailable() const;
    // Whether the icon is in the notification area now.
    bool IconShown() const;

signals:
    void LButtonDblClk();
    void LButtonDown();
    void LButtonUp();
    void RButtonDblClk();
    void RButtonDown();
    void RButtonUp();
    // The notification area went away with the icon in it.
    void AreaGone();

private:
    // One activation, turned into its events. While the owner's handler of an earlier one still
    // runs (a menu it popped up is open), activations are dropped.
    void Notify(TrayIcon::Activation activation);
    // A double click: the source window back to its normal state and shown, the icon taken out
    // (when DefaultDblClk), then LButtonDblClk.
    void DoubleClickAction();

    TrayIcon& platform_;
    QString toolTip_;
    bool defaultDblClk_ = true;
    QPointer<QWidget> sourceWindow_;
    bool busy_ = false;
};

} // namespace sv
