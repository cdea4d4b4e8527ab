/*
 * Builds the test data the main window starts on and inspects the window once it runs. The
 * constructor fills a temporary program folder with a language file and a puzzle book, then wires
 * every test double into one `services` bundle. `Start` hands that bundle to a new window, and
 * later helpers read the window's game through it. `ViewMismatch` compares each cell widget, the
 * clock, the level label and the game buttons against the game's board. `ScriptedMenus` answers
 * popups from a queue of captions.
 */
#include "GameFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

#include "controls/isButton.h"
#include "controls/Panel3D.h"
#include "creator/SeedSolutions.h"
#include "scores/Scores.h"
#include "support/PuzzleSolution.h"

namespace sv::test {

namespace {

// Lines are counted from 0. A line past the end comes back as "" through `QList::value`, while an
// unreadable file aborts the test run.
std::string ReadLine(const QString& file, int line) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) qFatal("missing test data %s", qPrintable(file));
    const QList<QByteArray> lines = f.readAll().split('\n');
    return lines.value(line).trimmed().toStdString();
}

std::string Encode(const std::string& grid, const std::string& symbols) {
    std::string out;
    // A '0' cell becomes 'x'; any other symbol becomes the character 72 plus its index in
    // `symbols`, so '1' gives 72 and '9' gives 80.
    for (char c : grid) out += c == '0' ? 'x' : static_cast<char>(71 + symbols.find(c) + 1);
    return out;
}

// Index matches the level number used by both book loops in the constructor.
const char* const kLevelKeys[] = {"Easy", "Mild",   "Moderate", "Difficult",
                                  "Hard", "Harder", "Hardest"};

// Aborts on an open failure or a short write, so a fixture never starts over a partial file.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

std::string BookPuzzle9(int level) {
    const QString data = QStringLiteral(SV_TEST_DATA);
    switch (level) {
    case 0:
    case 1:
    case 2:
    case 3:
        return ReadLine(data + "/sudoku9_easy50.txt", level);
    // Needs guessing: unsolved by the techniques alone.
    case 4:
        // Levels 4 and 5 take different lines of the same file; every other level out of 0–5
        // yields "".
        return ReadLine(data + "/sudoku9_hardest11.txt", 1);
    // Beyond single guesses: unsolved even with guessing allowed.
    case 5:
        return ReadLine(data + "/sudoku9_hardest11.txt", 5);
    default:
        return "";
    }
}

std::string BookPuzzle16() {
    // A seed solution with every fourth cell of each row emptied, in a shifting pattern.
    std::string g(kSeedSolutions16[0]);
    // The `i / 16` term shifts the pattern by one cell per row: row 0 empties columns 0, 4, 8 and
    // 12, row 1 (i = 16..31) empties i = 19, 23, 27, 31, i.e. columns 3, 7, 11 and 15.
    for (size_t i = 0; i < g.size(); ++i)
        if ((i + i / 16) % 4 == 0) g[i] = '0';
    return g;
}

std::string DottedLine(std::string grid) {
    for (char& c : grid)
        if (c == '0') c = '.';
    return grid;
}

QAction* BoardEntry(frmSOLVER& window, const QString& caption) {
    for (QAction* a : window.BoardMenu()->actions())
        if (a->text() == caption) return a;
    // `qFatal` aborts, so callers may use the returned pointer without a null check.
    qFatal("no board menu entry %s", qPrintable(caption));
}

void ScriptedMenus::Popup(QMenu& menu, const QPoint&) {
    shown.push_back(&menu);
    if (whileOpen) whileOpen(menu);
    // Each popup consumes one queued caption even when nothing matches it, so a script must list
    // one entry per expected menu.
    if (choices.empty()) return;
    const QString choice = choices.front();
    choices.pop_front();
    for (QAction* a : menu.actions())
        if (!choice.isEmpty() && a->isVisible() && a->text() == choice) {
            a->trigger();
            return;
        }
}

// `services` holds references to the members before it, which the header declares first.
// `programDir` and `store` read `dir`, declared before them. The `login` lambda captures `this`,
// so a test may change `login` after construction.
GameFixture::GameFixture()
    : programDir(dir.path() + "/program"),
      store(dir.path() + "/settings.ini"), services{dialogs,  store,      random,
                                                    clock,    lock,       menus,
                                                    tray,     programDir, [this] { return login; },
                                                    clipboard} {
    QDir().mkpath(programDir);
    // Per-user data (score fallback, book copy) stays inside the temporary folder too.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + "/userdata"));
    QFile::copy(QStringLiteral(SV_SHIPPED_DATA) + "/default.lng", programDir + "/default.lng");
    // Without the shipped language file the window still finds one, just empty.
    if (!QFile::exists(programDir + "/default.lng")) WriteFile(programDir + "/default.lng", "");

    QByteArray book;
    for (int level = 0; level < 7; ++level) {
        book += QByteArray("[3") + kLevelKeys[level] + "]\r\n";
        // Level 6 gets its section header but no entry, since `BookPuzzle9(6)` is "".
        if (const std::string p = BookPuzzle9(level); !p.empty())
            book += "1=" + QByteArray::fromStdString(Encode(p, "123456789")) + "\r\n";
    }
    for (int level = 0; level < 7; ++level)
        book += QByteArray("[4") + kLevelKeys[level] +
                "]\r\n1=" + QByteArray::fromStdString(Encode(BookPuzzle16(), "123456789ABCDEFG")) +
                "\r\n";
    WriteFile(programDir + "/Sudoku.par", book);
}

frmSOLVER& GameFixture::Start(bool show) {
    window = std::make_unique<frmSOLVER>(services);
    // A refused start, a start-up error or a window sent to the tray stays hidden. Making it
    // active gives it keyboard focus for the key tests.
    if (show && !window->Refused() && window->StartupError().isEmpty() && !window->InTasknook()) {
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
    }
    return *window;
}

std::string GameFixture::Solution() const {
    const Board& board = game().board();
    std::string givens;
    for (int k = 1; k <= board.CellCount(); ++k)
        givens += board.IsLocked(k) && !board.Text(k).empty() ? board.Text(k)[0] : '0';
    return SolutionOf(givens, board.BlockSize());
}

void GameFixture::Type(int index, char key) {
    QTest::keyClick(window->Cell(index), key);
}

std::vector<int> GameFixture::EmptyCells() const {
    std::vector<int> out;
    for (int k = 1; k <= game().board().CellCount(); ++k)
        if (game().board().Text(k).empty()) out.push_back(k);
    return out;
}

int GameFixture::FirstGiven() const {
    for (int k = 1; k <= game().board().CellCount(); ++k)
        if (game().board().IsLocked(k)) return k;
    // 0 means no locked cell, since cells are numbered from 1.
    return 0;
}

QStringList GameFixture::ScoreLines(int level) const {
    QFile f(ScoreFilePath(ScoreFolder(programDir), level));
    // A missing score file gives an empty list.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLocal8Bit(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

QString GameFixture::ViewMismatch() const {
    const Game& g = game();
    const frmSOLVER& w = *window;
    for (int k = 1; k <= g.board().CellCount(); ++k) {
        if (w.Cell(k)->Caption() != QString::fromStdString(g.board().Text(k)))
            return QStringLiteral("text of cell %1").arg(k);
        if (w.Cell(k)->ForeColor() != g.board().Colour(k))
            return QStringLiteral("colour of cell %1").arg(k);
        // A filled cell is expected to show no notes, whatever the board still keeps for it.
        const NoteMask notes = g.board().Text(k).empty() ? g.board().Notes(k) : 0;
        if (w.Cell(k)->Marks().shown != notes) return QStringLiteral("notes of cell %1").arg(k);
        // A symbol placed or taken away anywhere in a cell's units turns its notes wrong or right.
        const NoteMask wrong = notes ? g.board().WrongNotes(k) : 0;
        if (w.Cell(k)->Marks().wrong != wrong)
            return QStringLiteral("wrong notes of cell %1").arg(k);
    }
    if (w.lTemps()->Caption() != g.ClockText()) return QStringLiteral("clock");
    if (w.LevLabel()->Caption() != g.LevelCaption()) return QStringLiteral("level label");
    for (const isButton* b :
         {w.BtnSave(), w.btnHint(), w.cmdSOLVE(), w.cmdCLEAR(), w.btnReset(), w.btnPrint()})
        if (b->isEnabled() != g.Playable()) return QStringLiteral("button ") + b->Caption();
    return QString();
}

} // namespace sv::test
