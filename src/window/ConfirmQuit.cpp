/*
 * Asks the quit question built from the interface text and program title. On Yes it saves the main
 * window's corner in twips.
 */
#include "window/ConfirmQuit.h"

#include <QWidget>

#include "language/UiTextQt.h"
#include "settings/SettingsStore.h"
#include "settings/Twips.h"
#include "shell/Dialogs.h"

namespace sv {

QString ConfirmQuitText() {
    return Ui(Text::ReallyQuit) + ' ' + kProgramTitle + " ?";
}

bool ConfirmQuit(QWidget* mainWindow, Dialogs& dialogs, SettingsStore& store) {
    if (!dialogs.YesNo(mainWindow, ConfirmQuitText(), kProgramTitle)) return false;
    // With no window, Yes still confirms the quit; only the position is left unsaved.
    if (mainWindow) {
        // The frame's corner: what the next start gives back to move().
        const QPoint at = mainWindow->pos();
        store.Save(setting::Left, PixelsToTwips(at.x()));
        store.Save(setting::Top, PixelsToTwips(at.y()));
    }
    return true;
}

} // namespace sv
