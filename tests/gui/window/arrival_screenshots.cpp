// Pictures of puzzles that arrive other than from the book, for docs/playing.md: a pasted
// puzzle being played, the player's own puzzle being typed and then played, and the chooser of
// a collection file. The window runs on its test seams (a clipboard and dialogs of its own), on
// a real X display (scripts/arrival_screenshots.sh starts a virtual one).
//   arrival_screenshots OUTPUT_DIR
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "controls/isButton.h"
#include "dialogs/FrmChoosePuzzle.h"
#include "GameFixture.h"

using namespace sv;
using namespace sv::test;

namespace {

// What is on screen where `window` is, as the player sees it.
void Shoot(QWidget& window, const QString& path) {
    window.raise();
    window.activateWindow();
    QTest::qWait(300);
    const QRect area = window.frameGeometry();
    QApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(path);
}

// The first `count` empty cells given their solution's symbol.
void PlaySome(GameFixture& f, int count) {
    const std::string solution = f.Solution();
    for (int k : f.EmptyCells()) {
        if (count-- == 0) break;
        f.Type(k, solution[k - 1]);
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);

    GameFixture f;
    frmSOLVER& w = f.Start();
    w.move(20, 20);

    // A puzzle pasted from the clipboard (Ctrl+V), a few symbols in.
    f.clipboard.text = QString::fromStdString(DottedLine(BookPuzzle9(2)));
    QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
    PlaySome(f, 6);
    Shoot(w, out + "/paste.png");

    // The player's own puzzle: the givens typed in their own colour, then played.
    BoardEntry(w, QStringLiteral("Saisir une grille"))->trigger();
    const std::string own = BookPuzzle9(1);
    for (int k = 1; k <= 81; ++k)
        if (own[k - 1] != '0') f.Type(k, own[k - 1]);
    Shoot(w, out + "/own-puzzle.png");
    f.dialogs.yesNoAnswers = {false};
    BoardEntry(w, QStringLiteral("Jouer"))->trigger();
    PlaySome(f, 4);
    Shoot(w, out + "/own-puzzle-played.png");

    // A collection file: the chooser, the one after the last played selected.
    const QString file = f.dir.filePath(QStringLiteral("recueil.txt"));
    QFile collection(file);
    if (!collection.open(QIODevice::WriteOnly)) return 1;
    for (int level = 0; level < 4; ++level)
        collection.write((DottedLine(BookPuzzle9(level)) + "\n").c_str());
    collection.close();
    f.dialogs.onModal = [&](QDialog& d) {
        auto* chooser = qobject_cast<FrmChoosePuzzle*>(&d);
        if (!chooser) return;
        chooser->move(w.geometry().center() - QPoint(180, 160));
        chooser->show();
        Shoot(*chooser, out + "/collection-chooser.png");
        chooser->List()->setCurrentRow(2);
        chooser->PlayButton()->click();
    };
    f.dialogs.fileNames = {file};
    QTest::mouseClick(w.btnLoad(), Qt::LeftButton);
    return w.game().InitialGrid() == BookPuzzle9(2) ? 0 : 1;
}
