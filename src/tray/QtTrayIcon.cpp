#include "tray/QtTrayIcon.h"

#include <QApplication>

namespace sv {

namespace {
// How often a shown icon checks that its notification area is still there.
constexpr int kAreaWatchMs = 500;
} // namespace

QtTrayIcon::QtTrayIcon(QObject* parent) : QObject(parent) {
    heldClick_.setSingleShot(true);
    connect(&heldClick_, &QTimer::timeout, this, [this] { Report(Activation::Click); });
    areaWatch_.setInterval(kAreaWatchMs);
    connect(&areaWatch_, &QTimer::timeout, this, &QtTrayIcon::CheckAreaStillThere);
}

bool QtTrayIcon::AreaAvailable() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

QtTrayIcon::~QtTrayIcon() = default;

QSystemTrayIcon& QtTrayIcon::MadeIcon() {
    if (!icon_) {
        icon_ = std::make_unique<QSystemTrayIcon>(picture_);
        icon_->setToolTip(toolTip_);
        connect(icon_.get(), &QSystemTrayIcon::activated, this, &QtTrayIcon::Activated);
    }
    return *icon_;
}

void QtTrayIcon::SetIcon(const QIcon& icon) {
    picture_ = icon;
    if (icon_) icon_->setIcon(icon);
}

void QtTrayIcon::SetToolTip(const QString& text) {
    toolTip_ = text;
    if (icon_) icon_->setToolTip(text);
}

void QtTrayIcon::SetShown(bool shown) {
    // A click held back for an icon that goes away is not reported any more.
    if (!shown) heldClick_.stop();
    if (shown || icon_) MadeIcon().setVisible(shown);
    if (shown)
        areaWatch_.start();
    else
        areaWatch_.stop();
}

void QtTrayIcon::CheckAreaStillThere() {
    if (!Shown() || QSystemTrayIcon::isSystemTrayAvailable()) return;
    areaWatch_.stop();
    if (onAreaGone) onAreaGone();
}

bool QtTrayIcon::Shown() const {
    return icon_ && icon_->isVisible();
}

void QtTrayIcon::Activated(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        heldClick_.start(QApplication::doubleClickInterval());
        break;
    case QSystemTrayIcon::DoubleClick:
        heldClick_.stop();
        Report(Activation::DoubleClick);
        break;
    case QSystemTrayIcon::Context:
        heldClick_.stop();
        if (sinceContext_.isValid() &&
            sinceContext_.elapsed() < QApplication::doubleClickInterval()) {
            // A third right click begins a new double click, as it does on a window.
            sinceContext_.invalidate();
            Report(Activation::ContextDoubleClick);
        } else {
            sinceContext_.start();
            Report(Activation::ContextRequest);
        }
        break;
    default: // the middle button and unknown reports mean nothing here
        break;
    }
}

void QtTrayIcon::Report(Activation activation) {
    if (onActivated) onActivated(activation);
}

} // namespace sv
