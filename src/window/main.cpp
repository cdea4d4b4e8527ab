// The game: one main window over the real seams. `--measure-startup` prints how long it took
// from process start to the first playable board on screen, and the memory in use, then quits.
#include <cstdlib>
#include <optional>
#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QSessionManager>
#include <QStringList>
#include <QTranslator>

#include "creator/Random.h"
#include "files/FileLocations.h"
#include "game/GameClock.h"
#include "keptgame/KeptGameFile.h"
#include "settings/SettingsStore.h"
#include "shell/Clipboard.h"
#include "shell/Dialogs.h"
#include "tray/QtTrayIcon.h"
#include "window/frmSOLVER.h"
#include "window/PageWarmUp.h"
#include "window/PopupMenus.h"
#include "window/ProgramSeams.h"
#include "window/SessionBusWarmUp.h"
#include "window/SingleInstance.h"
#include "window/StartupMeasure.h"
#include "window/StartWarmUp.h"
#include "window/TerminationSignal.h"

int main(int argc, char** argv) {
    // The font configuration and the heap's pages for the window are made ready on a second
    // core while Qt connects to the display, and are there before the first caption needs them.
    sv::HeapWarmUp heap;
    sv::StartWarmUp warmUp(heap);
    QApplication app(argc, argv);
    warmUp.Join();
    // The session bus is opened on a second core while the window is built; Qt's question
    // about a screen reader, on the first widget that changes state, finds it open.
    sv::SessionBusWarmUp sessionBus;
    // Names the installed desktop entry, so a desktop matches the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("sudoku-voltane"));
    // The main window may be hidden in the notification area while the help or a question is
    // shown from the icon's menu, so the last window on screen closing means nothing: the
    // program ends when the main window says so (the quit question answered Yes).
    QApplication::setQuitOnLastWindowClosed(false);
    // The standard buttons of message boxes (Yes/No, OK, Cancel) speak the desktop's language,
    // as every other program on it does; our own texts come from the language file.
    QTranslator standardButtons;
    if (standardButtons.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&standardButtons);
    const QStringList args = QApplication::arguments();
    const bool measure = args.contains(QStringLiteral("--measure-startup"));
    const int rebuilds = sv::RebuildCountArgument(args);

    sv::ClockSeededRandom random;
    sv::SettingsStore settings;
    sv::QtDialogs dialogs;
    sv::SystemClock clock;
    sv::FileInstanceLock lock;
    sv::QtPopupMenus menus;
    sv::QtTrayIcon tray;
    sv::SystemClipboard clipboard;
    sv::ProgramSeams services{dialogs,
                              settings,
                              random,
                              clock,
                              lock,
                              menus,
                              tray,
                              QCoreApplication::applicationDirPath(),
                              sv::SystemLoginName,
                              clipboard};
    const std::string userData =
        sv::UserDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!userData.empty())
        services.keptGamePath = QFile::decodeName((userData + '/' + sv::kKeptGameFileName).c_str());
    // Ended from outside (shutdown, kill, the session going): the game in progress is kept
    // first, then the program ends as after the quit question.
    sv::TerminationSignal termination;

    sv::frmSOLVER window(services);
    if (window.Refused()) return 0;
    if (!window.StartupError().isEmpty()) return 1;
    QObject::connect(&window, &sv::frmSOLVER::QuitRequested, &app, &QCoreApplication::quit);
    QObject::connect(&termination, &sv::TerminationSignal::Received, &app, [&window] {
        window.KeepGameNow();
        QCoreApplication::quit();
    });
    // Logging out may end the program without any quit: the game is kept when the session asks.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager&) { window.KeepGameNow(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, &sv::frmSOLVER::KeepGameNow);
    if (measure || rebuilds > 0) sv::MeasureWhenShown(window, rebuilds);
    // Its picture made ready on a second core while the window is shown.
    std::optional<sv::BackingStoreWarmUp> backingStore;
    if (!window.InTasknook()) {
        backingStore.emplace(window);
        window.show();
    }
    return app.exec();
}
