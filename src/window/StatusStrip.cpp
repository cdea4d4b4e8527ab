/*
 * Shows, hides and paints the status strip at once, and lets pending paints run while clicks and
 * keys wait.
 */
#include "window/StatusStrip.h"

#include <QCoreApplication>

#include "controls/Panel3D.h"

namespace sv {

void ShowStatusText(Panel3D& strip, const QString& text) {
    if (strip.isVisible() && strip.Caption() == text) return;
    strip.SetCaption(text);
    strip.show();
    strip.repaint();
}

void HideStatusText(Panel3D& strip) {
    strip.SetCaption(QString());
    strip.hide();
}

void PaintPendingWork() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace sv
