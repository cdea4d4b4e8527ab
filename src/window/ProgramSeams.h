#pragma once
// Everything the main window, and each window it opens, reaches outside itself, bundled so
// tests can hand in doubles: modal boxes, the settings store, the random source, the clock, the
// one-instance lock, the popup menus, the notification area, and the program's own directory.
// Those windows get these seams and the Game, never the main window itself.
#include <functional>
#include <QString>

namespace sv {

class Dialogs;
class SettingsStore;
class RandomSource;
class Clock;
class InstanceLock;
class PopupMenus;
class TrayIcon;
class Clipboard;

struct ProgramSeams {
    Dialogs& dialogs;
    SettingsStore& settings;
    RandomSource& random;
    Clock& clock;
    InstanceLock& instanceLock;
    PopupMenus& menus;
    // The icon in the desktop's notification area that stands for the main window.
    TrayIcon& tray;
    // The program's own folder. The shipped files (language file, help, icon, skins, the puzzle
    // book to start from) are read from it, or from the installed data folder next to it
    // (files/ProgramFiles.h); the book and the scores are kept beside it or in the player's
    // data folder (files/FileLocations.h).
    QString programDir;
    // The operating system's name for the logged-on user.
    std::function<QString()> loginName;
    // The desktop's clipboard, for pasting and copying puzzles.
    Clipboard& clipboard;
    // Where the game in progress is kept between runs (in the player's data folder); empty:
    // nothing is kept or brought back.
    QString keptGamePath = {};
};

// The logged-on user's name as the system knows it, or the empty text.
QString SystemLoginName();

} // namespace sv
