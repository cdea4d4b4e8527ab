/*
 * Forwards text reads and writes to the application's shared clipboard, which needs a running Qt
 * GUI application.
 */
#include "shell/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace sv {

QString SystemClipboard::Text() {
    return QGuiApplication::clipboard()->text();
}

void SystemClipboard::SetText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

} // namespace sv
