// A throw-away harness until the main window's print menu is wired to printing: the real game
// window over a settings folder of its own, with "Ce puzzle" and "Plus de puzzles" connected
// to printing as the main window will do it. Not run by the tests; started by hand under a
// virtual X server to try printing as a player would.
#include <QApplication>
#include <QTemporaryDir>

#include "creator/Random.h"
#include "printing/PrintCommands.h"
#include "printing/PrintJob.h"
#include "printing/PrintOutput.h"
#include "printing/StatusStripFeedback.h"
#include "settings/SettingsStore.h"
#include "shell/Dialogs.h"
#include "shell/WindowServices.h"
#include "window/frmPop.h"
#include "window/frmSOLVER.h"
#include "window/GameClock.h"
#include "window/PopupMenus.h"
#include "window/Services.h"
#include "window/SingleInstance.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir settingsDir;
    sv::ClockSeededRandom random;
    sv::SettingsStore settings(settingsDir.filePath(QStringLiteral("settings.ini")));
    sv::QtDialogs dialogs;
    sv::SystemClock clock;
    struct NoLock : sv::InstanceLock {
        bool TryAcquire() override { return true; }
    } lock;
    sv::QtPopupMenus menus;
    sv::Services services{dialogs,
                          settings,
                          random,
                          clock,
                          lock,
                          menus,
                          QCoreApplication::applicationDirPath() + QStringLiteral("/.."),
                          sv::SystemLoginName};
    sv::frmSOLVER window(services);
    if (window.Refused() || !window.StartupError().isEmpty()) return 1;

    // What the main window will hold and do.
    sv::PrintJob printJob(sv::kMakerWebSite);
    sv::PrintOutput printOutput(dialogs);
    sv::StatusStripFeedback feedback(*window.SB(), *window.BP());
    sv::PrintSession session{printJob, window.creator(), printOutput, feedback,
                             dialogs,  settings,         &window};
    QObject::connect(&window.pop(), &sv::frmPop::mnuPrintThisClicked, &window, [&] {
        // The window's own handler has already said "Il n'y a rien à imprimer".
        if (!window.HasData()) return;
        sv::PrintThisPuzzle(session, window.board().GridString(), window.model().BlockSize);
    });
    QObject::connect(&window.pop(), &sv::frmPop::mnuPrintBookClicked, &window,
                     [&] { sv::PrintMorePuzzles(session); });
    QObject::connect(&window, &sv::frmSOLVER::QuitRequested, &app, &QCoreApplication::quit);
    window.show();
    return app.exec();
}
