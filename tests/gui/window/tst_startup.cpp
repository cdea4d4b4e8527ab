// Start-up: the board for the stored size, the first puzzle, the refused second copy, the
// stored position and level, the player name, and quitting.
#include <algorithm>
#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocalSocket>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "controls/isButton.h"
#include "controls/Panel3D.h"
#include "controls/XP_ProgressBar.h"
#include "files/ProgramFiles.h"
#include "GameFixture.h"
#include "settings/Twips.h"
#include "window/frmPop.h"
#include "window/SingleInstance.h"
#include "window/Skins.h"

using namespace sv;
using namespace sv::test;

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void firstPuzzleOnEmptyStore_data();
    void firstPuzzleOnEmptyStore();
    void secondCopyBuildsNothing();
    void unreadableLanguageFileStopsWithItsError();
    void fileLockRefusesLiveOwnerAndFreesCrashedOne();
    void damagedLockNeverKeepsTheGameFromStarting_data();
    void damagedLockNeverKeepsTheGameFromStarting();
    void lockNeverInASharedTemporaryFolder();
    void laterStartCallsTheRunningCopy();
    void silentAndSurplusCallersAreDropped();
    void onlyASocketIsRemovedAtTheSocketsPath();
    void skinNameNeverLeavesTheSkinsFolder();
    void storedPlaceAndLevel_data();
    void storedPlaceAndLevel();
    void levelWithoutPuzzleLeavesLockedBoard();
    void playerName_data();
    void playerName();
    void nameBoxLetsThePlayerRetype();
    void quitQuestion();
    void windowManagersCloseAsksAndStoresThePlace();
    void helpButtonShowsHelpInsteadOfTheWindow();
};

// Each row gives a board size by the stored Griller setting, and the pixel rectangles its first
// and last cells and the status strip must take in the fixed window.
void StartupTest::firstPuzzleOnEmptyStore_data() {
    QTest::addColumn<int>("griller");
    QTest::addColumn<int>("cells");
    QTest::addColumn<QRect>("firstCell");
    QTest::addColumn<QRect>("lastCell");
    QTest::addColumn<QRect>("statusStrip"); // left, top, width (height unchecked)
    // In 9x9 cells are 40 px: the last cell's left 525 = 185 + 8 * 40 + 20. The strip starts at
    // the first cell's left, 15 px under the last cell (460 + 40 + 15 = 515), and spans to the
    // last cell's right edge (565 - 185 = 380).
    QTest::newRow("9x9") << 0 << 81 << QRect(185, 120, 40, 40) << QRect(525, 460, 40, 40)
                         << QRect(185, 515, 380, 0);
    // In 16x16 the last cell's left is 165 + 360 + 30 = 555 and its top 120 + 360 + 30 = 510. The
    // strip's top is 510 + 24 + 15 = 549 and its width 555 + 24 - 165 = 414, by the same rule as
    // the 9x9 row.
    QTest::newRow("16x16") << 1 << 256 << QRect(165, 120, 24, 24)
                           << QRect(165 + 15 * 24 + 30, 120 + 15 * 24 + 30, 24, 24)
                           << QRect(165, 120 + 15 * 24 + 30 + 24 + 15, 414, 0);
}

void StartupTest::firstPuzzleOnEmptyStore() {
    QFETCH(int, griller);
    QFETCH(int, cells);
    QFETCH(QRect, firstCell);
    QFETCH(QRect, lastCell);
    QFETCH(QRect, statusStrip);
    GameFixture f;
    // Row 0 saves nothing, so the empty store's default must give the 9x9 board.
    if (griller) f.store.SaveSetting(QStringLiteral("Options"), QStringLiteral("Griller"), griller);
    frmSOLVER& w = f.Start();
    Game& g = w.game();

    // 747 x 582 is the fixed window size; the centring check in storedPlaceAndLevel relies on the
    // same two numbers.
    QCOMPARE(w.size(), QSize(747, 582));
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(w.windowTitle(), QStringLiteral("Sudoku Voltane"));
    QCOMPARE(g.board().CellCount(), cells);
    QCOMPARE(w.Cell(1)->geometry(), firstCell);
    QCOMPARE(w.Cell(cells)->geometry(), lastCell);
    const QRect sb = w.SB()->geometry();
    // Height is zeroed on both sides, so only left, top and width are compared.
    QCOMPARE(QRect(sb.left(), sb.top(), sb.width(), 0), statusStrip);
    // The level label shares the strip's left edge and width but sits at a fixed y of 60.
    QCOMPARE(w.LevLabel()->x(), firstCell.left());
    QCOMPARE(w.LevLabel()->y(), 60);
    QCOMPARE(w.LevLabel()->width(), statusStrip.width());

    // The book's puzzle, scrambled: as many givens, red and locked; the other cells empty
    // and black.
    const std::string book = griller ? BookPuzzle16() : BookPuzzle9(0);
    // Every character of the book string other than '0' is a given. The count must match the
    // board's non-empty cells, so scrambling may move the givens but not add or drop any.
    const auto clues = std::count_if(book.begin(), book.end(), [](char c) { return c != '0'; });
    int givens = 0;
    for (int k = 1; k <= cells; ++k) {
        const bool given = !g.board().Text(k).empty();
        givens += given;
        QCOMPARE(g.board().Colour(k), given ? kColourRed : kColourBlack);
    }
    QCOMPARE(givens, clues);
    // Nothing has been played yet, so the grid remembered as the start must equal the board's
    // current grid.
    QCOMPARE(g.InitialGrid(), g.board().GridString());
    QCOMPARE(g.LevelCaption(), QStringLiteral("Niveau : Facile"));
    QCOMPARE(g.CurrentLevel(), 0);
    QVERIFY(g.Playable());
    for (isButton* b : {w.BtnCreate(), w.btnLoad(), w.btnOptions(), w.mnuHelp()})
        QVERIFY2(b->isEnabled(), qPrintable(b->Caption()));
    QCOMPARE(w.FileFilter(), QStringLiteral("Fichiers de Sudoku Voltane|*.suf"));
    QVERIFY(g.ClockRuns());
    QCOMPARE(g.ClockText(), QStringLiteral("00:00"));
    QCOMPARE(g.Selection(), 0);
    QVERIFY(!w.Curseur()->isVisible());
    QVERIFY(!w.BP()->isVisible());
    QVERIFY(!g.RightClickHelp());
    QVERIFY(!g.model().AllowGuessing);
    QVERIFY(f.dialogs.shown.empty());
    QCOMPARE(f.store.GetSetting(QStringLiteral("Niveau"), QStringLiteral("Level")),
             QStringLiteral("0"));
    // The pop-up level menu's seven entries must carry the creator's level labels in the same
    // order.
    for (int i = 0; i < 7; ++i)
        QCOMPARE(w.pop().mnuLev[i]->text(), QString::fromStdString(g.creator().LevelLabels[i]));
    QCOMPARE(f.ViewMismatch(), QString());
}

void StartupTest::secondCopyBuildsNothing() {
    GameFixture f;
    // With the fake lock reporting another live copy, Start must take the refusal path and build
    // no window.
    f.lock.otherCopyRuns = true;
    frmSOLVER& w = f.Start();
    QVERIFY(w.Refused());
    QCOMPARE(f.lock.calls, 1); // the running copy is asked to bring its window back
    QVERIFY(!f.lock.bringBack);
    QVERIFY(!w.isVisible());
    // An empty child list shows that not a single widget of the window was built.
    QVERIFY(w.children().isEmpty());
    QVERIFY(f.dialogs.shown.empty());
    // Nothing was read into or written to the store: the running copy's settings stay.
    QVERIFY(f.store.GetSetting(QStringLiteral("Settings"), QStringLiteral("NomJoueur")).isNull());
}

void StartupTest::unreadableLanguageFileStopsWithItsError() {
    GameFixture f;
    QFile lng(f.programDir + "/default.lng");
    QVERIFY(lng.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The first line uses the "#:#" separator and the second has none, so reading fails on the
    // second line.
    lng.write("28#:#Nouveau\r\nthis line has no separator\r\n");
    lng.close();
    frmSOLVER& w = f.Start();
    QVERIFY(!w.StartupError().isEmpty());
    // The error is shown once, as the only message, and Start stops before any widget is made.
    QCOMPARE(f.dialogs.Messages(), QStringList{w.StartupError()});
    QCOMPARE(f.dialogs.shown[0].icon, MessageIcon::Critical);
    QVERIFY(!w.isVisible());
    QVERIFY(w.children().isEmpty());
}

void StartupTest::fileLockRefusesLiveOwnerAndFreesCrashedOne() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/game.lock";
    {
        // Both objects name one file in the same process. Only the first acquire wins, so being
        // the same process is not enough to take a held lock.
        FileInstanceLock first(path);
        FileInstanceLock second(path);
        QVERIFY(first.TryAcquire());
        // Leaving this block destroys both objects, which must release the lock so the file can be
        // rewritten below.
        QVERIFY(!second.TryAcquire());
    }
    // A copy that crashed left its lock file behind, naming a process that no longer exists.
    {
        QFile stale(path);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("2147483646\nsv\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    // The file is present but its owner is gone, so a new lock takes it over instead of refusing.
    FileInstanceLock next(path);
    QVERIFY(next.TryAcquire());
}

// What a crash between creating the lock and writing it leaves, junk, another machine's name,
// a folder: none of them is a live copy, and the game starts.
void StartupTest::damagedLockNeverKeepsTheGameFromStarting_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("folder");
    // Each row is one leftover the next start must get past. "this process" carries only a process
    // number, not the lines a full lock file has.
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("junk") << QByteArray("\xff\x00junk\n\n\n") << false;
    QTest::newRow("live process on another host")
        << QByteArray("1\nsv\nelsewhere.example\n") << false;
    QTest::newRow("this process") << QByteArray::number(QCoreApplication::applicationPid()) + "\n"
                                  << false;
    QTest::newRow("a folder") << QByteArray() << true;
}

void StartupTest::damagedLockNeverKeepsTheGameFromStarting() {
    QFETCH(QByteArray, content);
    QFETCH(bool, folder);
    QTemporaryDir dir;
    const QString path = dir.path() + "/game.lock";
    if (folder) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QFile lock(path);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(content);
    }
    FileInstanceLock lock(path);
    QVERIFY(lock.TryAcquire());
    // The later-start check runs only for the file rows, not when a folder stood at the path.
    if (!folder) {
        // And it keeps later starts out while it runs.
        FileInstanceLock later(path);
        QVERIFY(!later.TryAcquire());
    }
}

void StartupTest::lockNeverInASharedTemporaryFolder() {
    // Both variables are saved first so they can be put back at once; the remaining tests see the
    // environment as it was.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir home;
    const QByteArray cache = qgetenv("XDG_CACHE_HOME");
    // With no runtime folder, DefaultPath must fall back to the cache folder, here pointed at a
    // private temporary one.
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_CACHE_HOME", home.path().toUtf8());
    const QString path = FileInstanceLock::DefaultPath();
    qputenv("XDG_RUNTIME_DIR", runtime);
    qputenv("XDG_CACHE_HOME", cache);
    QCOMPARE(path, home.path() + "/sudoku-voltane/sudoku-voltane.lock");
    struct stat folder {};
    QCOMPARE(::stat(QFile::encodeName(home.path() + "/sudoku-voltane").constData(), &folder), 0);
    // Owner-only permissions on the game's folder, so other users can neither read the lock nor
    // plant files there.
    QCOMPARE(folder.st_mode & 0777, 0700u);
}

// A socket a crashed copy left behind, made as a program's would be.
static bool LeaveStaleSocket(const QString& path) {
    // The socket is bound and then closed without listen, which leaves a socket file on disk that
    // no process answers.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The path must fit with room for a terminating NUL, so it is refused at the size of sun_path
    // or more.
    if (fd < 0 || name.size() >= qsizetype(sizeof address.sun_path)) return false;
    // address was zero-initialised above and the length checked, so the copied path stays
    // NUL-terminated.
    std::copy(name.begin(), name.end(), address.sun_path);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

void StartupTest::laterStartCallsTheRunningCopy() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/game.lock";
    FileInstanceLock first(path);
    // The socket path comes from the lock path with the extension swapped: "game.lock" gives
    // "game.socket" in the same folder.
    QCOMPARE(first.SocketPath(), dir.path() + "/game.socket");
    // A copy that crashed left its socket behind; the copy holding the lock listens anyway.
    QVERIFY(LeaveStaleSocket(first.SocketPath()));
    // Acquiring must succeed and replace the stale socket, not fail on the file already there.
    QVERIFY(first.TryAcquire());
    int calls = 0;
    first.AnswerLaterStarts([&] { ++calls; });

    FileInstanceLock later(path);
    QVERIFY(!later.TryAcquire());
    // Each call from a refused copy must reach the callback once; QTRY_COMPARE runs the event loop
    // until the server has handled it.
    QVERIFY(later.CallRunningCopy());
    QTRY_COMPARE(calls, 1);
    QVERIFY(later.CallRunningCopy());
    QTRY_COMPARE(calls, 2);

    // Anything but the request is no call.
    QLocalSocket stranger;
    stranger.connectToServer(first.SocketPath());
    QVERIFY(stranger.waitForConnected(5000));
    // Any line other than the request makes the server drop the connection without running the
    // callback.
    stranger.write("hide\n");
    QVERIFY(stranger.waitForBytesWritten(5000));
    QTRY_COMPARE(stranger.state(), QLocalSocket::UnconnectedState);
    QCOMPARE(calls, 2);
}

// Callers that connect and say nothing are dropped after a second, and past a handful at once
// at once; a real call still gets through. Kept for ever, they once ran the program out of
// descriptors and took the service down for good.
void StartupTest::silentAndSurplusCallersAreDropped() {
    QTemporaryDir dir;
    FileInstanceLock first(dir.path() + "/game.lock");
    QVERIFY(first.TryAcquire());
    int calls = 0;
    first.AnswerLaterStarts([&] { ++calls; });

    std::vector<std::unique_ptr<QLocalSocket>> idle;
    // Eight more idle connections than kMostCallers allows, so both the surplus rule and the
    // silence timeout are exercised.
    for (int i = 0; i < FileInstanceLock::kMostCallers + 8; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(first.SocketPath());
        QVERIFY(idle.back()->waitForConnected(5000));
    }
    const auto connected = [&] {
        return std::count_if(idle.begin(), idle.end(), [](const auto& s) {
            return s->state() == QLocalSocket::ConnectedState;
        });
    };
    // The surplus is dropped first, leaving at most kMostCallers connected, and within five
    // seconds all silent ones are gone.
    QTRY_VERIFY(connected() <= FileInstanceLock::kMostCallers);
    QTRY_COMPARE_WITH_TIMEOUT(connected(), 0, 5000);

    FileInstanceLock later(dir.path() + "/game.lock");
    // After the idle callers are dropped the server still accepts, so a real call gets through.
    QVERIFY(later.CallRunningCopy());
    QTRY_COMPARE(calls, 1);

    // The socket's file gone (a cleaner, or a server Qt closed): the copy listens again.
    QFile::remove(first.SocketPath());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(first.SocketPath()).exists(), 10000);
    QVERIFY(later.CallRunningCopy());
    QTRY_COMPARE(calls, 2);
}

// A regular file or a folder at the socket's path is not ours: it stays, and the copy says it
// cannot answer later starts.
void StartupTest::onlyASocketIsRemovedAtTheSocketsPath() {
    QTemporaryDir dir;
    FileInstanceLock lock(dir.path() + "/game.lock");
    {
        // A regular file is put where the socket would go before the lock is taken.
        QFile other(lock.SocketPath());
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("a player's file");
    }
    // The lock file is separate from the socket, so acquiring still works; only listening is given
    // up.
    QVERIFY(lock.TryAcquire());
    lock.AnswerLaterStarts([] {});
    QVERIFY(!lock.Listening());
    QFile other(lock.SocketPath());
    QVERIFY(other.open(QIODevice::ReadOnly));
    // The file at the socket's path is left untouched, byte for byte.
    QCOMPARE(other.readAll(), QByteArray("a player's file"));
}

// "skins=../../fifo.png" in the settings once made start-up wait for ever on a named pipe.
void StartupTest::skinNameNeverLeavesTheSkinsFolder() {
    GameFixture f;
    QDir().mkpath(f.programDir + "/skins");
    // One pipe lies outside the program folder and is reached by "../../"; the other has a plain
    // name inside skins.
    QVERIFY(::mkfifo(QFile::encodeName(f.dir.path() + "/fifo.png").constData(), 0600) == 0);
    QVERIFY(::mkfifo(QFile::encodeName(f.programDir + "/skins/Fond_Zadude_Pipe.png").constData(),
                     0600) == 0);
    for (const QString& name :
         {QStringLiteral("../../fifo.png"), QStringLiteral("Fond_Zadude_Pipe.png")}) {
        // Both reads give a null picture. The in-folder pipe is refused as well, so the check
        // covers the kind of file and not only the name.
        QVERIFY(ReadSkinPicture(f.programDir, name).isNull());
    }
    f.store.SaveSetting(QStringLiteral("Options"), QStringLiteral("EtatColor"), 0);
    f.store.SaveSetting(QStringLiteral("SkinsMain"), QStringLiteral("skins"),
                        QStringLiteral("../../fifo.png"));
    // Start completing at all shows the stored skin name was refused before anything opened the
    // pipe.
    f.Start(); // returns: nothing waits on the pipe
    // A slash, "..", a blank name and an embedded newline are each refused as plain file names.
    for (const QString& name : {QStringLiteral("a/b.png"), QStringLiteral(".."),
                                QStringLiteral(" "), QStringLiteral("x\ny.png")})
        QVERIFY2(!IsPlainFileName(name), qPrintable(name));
    // Spaces around an otherwise plain name are accepted.
    QVERIFY(IsPlainFileName(QStringLiteral(" Fond_Zadude_1.jpg ")));
}

void StartupTest::storedPlaceAndLevel_data() {
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("level");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<int>("expectedLevel");
    QTest::addColumn<QString>("label");
    // The stored place is in twips. The row shows 15 twips per pixel: 1500 / 15 = 100 and 750 / 15
    // = 50.
    QTest::newRow("stored place and level")
        << "1500"
        << "750"
        << "3" << false << QPoint(100, 50) << 3 << "Niveau : Difficile";
    QTest::newRow("absent: centred, first level")
        << ""
        << ""
        << "" << true << QPoint() << 0 << "Niveau : Facile";
    // A place off every screen falls back to centring, and level 9, out of range, to the first
    // level.
    QTest::newRow("off every screen, level out of range")
        << "-1500000"
        << "900000"
        << "9" << true << QPoint() << 0 << "Niveau : Facile";
    // Text that does not parse as an integer, and the negative level -2, fall back the same way.
    QTest::newRow("not numbers") << "x"
                                 << "1.5"
                                 << "-2" << true << QPoint() << 0 << "Niveau : Facile";
}

void StartupTest::storedPlaceAndLevel() {
    QFETCH(QString, left);
    QFETCH(QString, top);
    QFETCH(QString, level);
    QFETCH(bool, centred);
    QFETCH(QPoint, place);
    QFETCH(int, expectedLevel);
    QFETCH(QString, label);
    GameFixture f;
    if (!left.isEmpty())
        f.store.SaveSetting(QStringLiteral("Settings"), QStringLiteral("Left"), left);
    if (!top.isEmpty()) f.store.SaveSetting(QStringLiteral("Settings"), QStringLiteral("Top"), top);
    if (!level.isEmpty())
        f.store.SaveSetting(QStringLiteral("Niveau"), QStringLiteral("Level"), level);
    frmSOLVER& w = f.Start(false);
    Game& g = w.game();
    if (centred) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Centring uses integer division. On a 1920 x 1080 primary screen at the origin the window
        // lands at ((1920 - 747) / 2, (1080 - 582) / 2) = (586, 249).
        place = QPoint(screen.left() + (screen.width() - 747) / 2,
                       screen.top() + (screen.height() - 582) / 2);
    }
    QCOMPARE(w.pos(), place);
    QCOMPARE(g.CurrentLevel(), expectedLevel);
    QCOMPARE(g.LevelCaption(), label);
    // Whatever the stored level, a puzzle was loaded, because each of these levels has one.
    QVERIFY(g.board().HasData());
}

void StartupTest::levelWithoutPuzzleLeavesLockedBoard() {
    GameFixture f;
    // Level 6 has no puzzle in the fixture's program files, so start-up must stop at the message
    // below.
    f.store.SaveSetting(QStringLiteral("Niveau"), QStringLiteral("Level"), 6);
    frmSOLVER& w = f.Start();
    Game& g = w.game();
    QCOMPARE(f.dialogs.Messages(), QStringList{"Il n'existe pas de puzzle pour ce niveau"});
    QVERIFY(!g.board().HasData());
    // With no puzzle every cell stays locked, so nothing can be typed into the empty board.
    for (int k = 1; k <= g.board().CellCount(); ++k) QVERIFY(g.board().IsLocked(k));
    QVERIFY(!g.Playable());
    // Creating a puzzle stays possible, which is the player's way out of the empty board.
    QVERIFY(w.BtnCreate()->isEnabled());
    QCOMPARE(f.ViewMismatch(), QString());
    QVERIFY(!g.ClockRuns()); // nothing to time
}

void StartupTest::playerName_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("shown");
    // Surrounding spaces are trimmed before the name is shown and stored.
    QTest::newRow("stored name, trimmed") << "  Nord "
                                          << "tester"
                                          << "Nord";
    // With nothing stored, the login name is used; with no login name either, "Nouveau".
    QTest::newRow("first start: login name") << ""
                                             << "tester"
                                             << "tester";
    QTest::newRow("no login name either") << ""
                                          << ""
                                          << "Nouveau";
    // A stored name with line ends would write forged score lines.
    QTest::newRow("line ends and control characters removed")
        << QStringLiteral("Alice\n00:01#Cheater\r\u2028\u0007") << "tester"
        << "Alice00:01#Cheater";
}

void StartupTest::playerName() {
    QFETCH(QString, stored);
    QFETCH(QString, login);
    QFETCH(QString, shown);
    GameFixture f;
    if (!stored.isEmpty())
        f.store.SaveSetting(QStringLiteral("Settings"), QStringLiteral("NomJoueur"), stored);
    f.login = login;
    frmSOLVER& w = f.Start();
    QCOMPARE(w.NomJoueur()->text(), shown);
    // The shown name is written back, so a trimmed or cleaned name replaces what was stored.
    QCOMPARE(f.store.GetSetting(QStringLiteral("Settings"), QStringLiteral("NomJoueur")), shown);
}

void StartupTest::nameBoxLetsThePlayerRetype() {
    GameFixture f;
    // "root" has four characters, so four Backspaces from the end clear the box below.
    f.login = QStringLiteral("root");
    frmSOLVER& w = f.Start();
    QLineEdit* box = w.NomJoueur();
    const auto stored = [&] {
        return f.store.GetSetting(QStringLiteral("Settings"), QStringLiteral("NomJoueur"));
    };
    QCOMPARE(stored(), QStringLiteral("root"));

    // Cleared key by key and typed anew: the box holds what the player typed, nothing else,
    // and the name is stored once editing ends (Enter).
    box->setFocus();
    // The cursor is moved to the end first; Backspace deletes only what lies before it.
    box->end(false);
    for (int i = 0; i < 4; ++i) QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QString());
    QTest::keyClicks(box, "Alice");
    QCOMPARE(box->text(), QStringLiteral("Alice"));
    // Typing alone stores nothing; the store changes only when editing ends.
    QCOMPARE(stored(), QStringLiteral("root"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(stored(), QStringLiteral("Alice"));

    // Left blank (the focus goes back to the board): the last name comes back.
    for (int i = 0; i < 5; ++i) QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, "  ");
    // Moving focus to an empty cell ends editing, which puts the last stored name back.
    w.Cell(f.EmptyCells().front())->setFocus();
    QCOMPARE(box->text(), QStringLiteral("Alice"));
    QCOMPARE(stored(), QStringLiteral("Alice"));

    // Enter on a blank box does the same; with nothing ever stored, "Nouveau" comes.
    f.store.SaveSetting(QStringLiteral("Settings"), QStringLiteral("NomJoueur"), QString());
    box->setFocus();
    box->clear();
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->text(), QStringLiteral("Nouveau"));
    QCOMPARE(stored(), QStringLiteral("Nouveau"));
}

void StartupTest::quitQuestion() {
    GameFixture f;
    frmSOLVER& w = f.Start(false);
    Game& g = w.game();
    // The window is moved to a known place so the stored Left and Top can be checked against it.
    w.move(200, 100);
    QSignalSpy quit(&w, &frmSOLVER::QuitRequested);

    // Answers are used in order: No for the first click, Yes for the second.
    f.dialogs.yesNoAnswers = {false, true};
    QTest::mouseClick(w.Quitter(), Qt::LeftButton);
    QCOMPARE(quit.count(), 0);
    QVERIFY(g.ClockRuns());
    // After No nothing is stored, and the clock keeps running.
    QVERIFY(f.store.GetSetting(QStringLiteral("Settings"), QStringLiteral("Left")).isNull());

    QTest::mouseClick(w.Quitter(), Qt::LeftButton);
    QCOMPARE(f.dialogs.Questions(),
             QStringList(2, QStringLiteral("Voulez-vous vraiment quitter Sudoku Voltane ?")));
    QCOMPARE(quit.count(), 1);
    // The stored place is converted to twips from the window's pixel position.
    QCOMPARE(f.store.GetInt(QStringLiteral("Settings"), QStringLiteral("Left"), 0),
             PixelsToTwips(w.x()));
    QCOMPARE(f.store.GetInt(QStringLiteral("Settings"), QStringLiteral("Top"), 0),
             PixelsToTwips(w.y()));
    QCOMPARE(f.store.GetSetting(QStringLiteral("Settings"), QStringLiteral("Tasknook")),
             QStringLiteral("1"));
}

void StartupTest::windowManagersCloseAsksAndStoresThePlace() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    w.move(150, 90);
    QSignalSpy quit(&w, &frmSOLVER::QuitRequested);
    const QString question = QStringLiteral("Voulez-vous vraiment quitter Sudoku Voltane ?");

    // Alt+F4 or the frame's close button, answered No: the game goes on, nothing is stored.
    f.dialogs.yesNoAnswers = {false, true};
    // close() returns false when the close is refused, and the window stays shown.
    QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    QCOMPARE(quit.count(), 0);
    QVERIFY(f.store.GetSetting(QStringLiteral("Settings"), QStringLiteral("Left")).isNull());

    // Answered Yes: the place is stored as after ×, and the program is asked to end.
    QVERIFY(w.close());
    QCOMPARE(f.dialogs.Questions(), QStringList(2, question));
    QCOMPARE(quit.count(), 1);
    QCOMPARE(f.store.GetInt(QStringLiteral("Settings"), QStringLiteral("Left"), 0),
             PixelsToTwips(w.x()));
    QCOMPARE(f.store.GetInt(QStringLiteral("Settings"), QStringLiteral("Top"), 0),
             PixelsToTwips(w.y()));

    // The closes that ending the program brings ask nothing more.
    w.show();
    QVERIFY(w.close());
    QCOMPARE(f.dialogs.Questions().size(), 2);
    QCOMPARE(quit.count(), 1);
}

void StartupTest::helpButtonShowsHelpInsteadOfTheWindow() {
    GameFixture f;
    frmSOLVER& w = f.Start();
    bool mainWindowHidden = false;
    // The hook runs while the help dialog is modal, so it records whether the main window was
    // hidden at that moment.
    f.dialogs.onModal = [&](QDialog&) { mainWindowHidden = !w.isVisible(); };
    QTest::mouseClick(w.mnuHelp(), Qt::LeftButton);
    QCOMPARE(f.dialogs.Texts(ShownBox::Kind::Modal), QStringList{QStringLiteral("frmHelp")});
    QCOMPARE(f.dialogs.shown.back().title, QStringLiteral("Aide de Sudoku Voltane"));
    QVERIFY(mainWindowHidden);
    // After the help closes the window is shown again, and the clock never stopped.
    QVERIFY(w.isVisible());
    QVERIFY(w.game().ClockRuns());
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
