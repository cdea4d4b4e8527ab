/*
 * Wraps a system tray icon and turns its activations into reports to the onActivated callback. A
 * single click is held back for the desktop's double-click interval, so a double click does not
 * also report a click.
 */
#include "shell/QtTrayIcon.h"

#include <QApplication>

namespace sv {

QtTrayIcon::QtTrayIcon(QObject* parent) : QObject(parent) {
    // A one-shot timer fires each held click at most once.
    heldClick_.setSingleShot(true);
    connect(&heldClick_, &QTimer::timeout, this, [this] { Report(Activation::Click); });
    connect(&icon_, &QSystemTrayIcon::activated, this, &QtTrayIcon::Activated);
}

bool QtTrayIcon::AreaAvailable() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTrayIcon::SetIcon(const QIcon& icon) {
    icon_.setIcon(icon);
}

void QtTrayIcon::SetToolTip(const QString& text) {
    icon_.setToolTip(text);
}

void QtTrayIcon::SetShown(bool shown) {
    // A click held back for an icon that goes away is not reported any more.
    if (!shown) heldClick_.stop();
    icon_.setVisible(shown);
}

bool QtTrayIcon::Shown() const {
    return icon_.isVisible();
}

void QtTrayIcon::Activated(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        // If a DoubleClick arrives before the interval ends, it stops this timer, so no Click is
        // reported.
        heldClick_.start(QApplication::doubleClickInterval());
        break;
    case QSystemTrayIcon::DoubleClick:
        heldClick_.stop();
        Report(Activation::DoubleClick);
        break;
    case QSystemTrayIcon::Context:
        heldClick_.stop();
        Report(Activation::ContextRequest);
        break;
    default: // the middle button and unknown reports mean nothing here
        break;
    }
}

void QtTrayIcon::Report(Activation activation) {
    // Nothing is reported while no callback is set.
    if (onActivated) onActivated(activation);
}

} // namespace sv
