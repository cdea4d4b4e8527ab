// Every caption a player reads comes from the language file. The program starts over a language
// file whose entry N says "#N#"; then every window and menu is opened and its widgets walked:
// buttons, labels, check boxes, frames, titles, tool tips and menu entries must be made of
// those markers (with spaces, digits and punctuation between them), or be one of the few
// captions the windows fix for every language, listed below with why. A caption typed into the
// code instead shows up here with the window that holds it.
#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

#include "controls/isButton.h"
#include "controls/Panel3D.h"
#include "GameFixture.h"
#include "language/UiText.h"
#include "window/frmPop.h"

using namespace sv;
using namespace sv::test;

namespace {

QString Marker(Text entry) {
    return QStringLiteral("#%1#").arg(static_cast<int>(entry) + 1);
}

void WriteMarkerLanguageFile(const QString& path) {
    QByteArray bytes;
    for (int n = 1; n <= kUiTextCount; ++n)
        bytes += QByteArray::number(n) + "#:##" + QByteArray::number(n) + "#\r\n";
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write");
}

// The program's name, which titles and the tray menu put after a translated word.
const QString kProgramName = QStringLiteral("Sudoku Voltane");

struct FixedCaption {
    QString text;
    const char* why;
};
// Captions that stay as the windows define them, in every language.
const FixedCaption kFixedCaptions[] = {
    {QStringLiteral("Zadude Voltane"), "the main window's title strip is part of its design"},
    {QStringLiteral("Score"), "the caption above the clock is part of the window's design"},
    {QStringLiteral("Joueur"), "the caption above the name box is part of the window's design"},
    {QStringLiteral("X"), "the close buttons show a mark, not a word"},
    {QStringLiteral("3 x 3"), "grid sizes are written as figures"},
    {QStringLiteral("4 x 4"), "grid sizes are written as figures"},
    {QStringLiteral("Pas de transparence"), "the options' transparency captions are fixed"},
    {QStringLiteral("Toujours visible"), "the options' always-on-top box is fixed"},
    {QStringLiteral("OK"), "the options' OK button has no caption; its tool tip is fixed"},
};

// A caption from the language file: markers, the program's name and no other word.
bool FromTheLanguageFile(QString caption) {
    for (const FixedCaption& fixed : kFixedCaptions)
        if (caption == fixed.text) return true;
    static const QRegularExpression marker(QStringLiteral("#\\d+#"));
    caption.remove(marker);
    caption.remove(kProgramName);
    for (const QChar c : caption)
        if (c.isLetter()) return false;
    return true;
}

// Collects the captions that are not from the language file, with where they were seen.
class CaptionWalk {
public:
    // `w` and what it holds show no caption (symbols, times, names).
    void Skip(const QWidget* w) { skipped_ << w; }

    void Window(const QWidget& window, const QString& where) {
        Check(window.windowTitle(), where + QStringLiteral(" title"));
        Widget(window, window, where);
    }

    void Menu(const QMenu& menu, const QString& where) {
        for (const QAction* a : menu.actions())
            if (a->isVisible() && !a->isSeparator()) Check(a->text(), where);
    }

    QStringList foreign; // captions not from the language file, with where they were seen
    QString seen;        // every caption checked, one per line

private:
    void Widget(const QWidget& w, const QWidget& window, const QString& where) {
        if (skipped_.contains(&w)) return;
        if (&w != &window && !w.isVisibleTo(&window)) return;
        const QString here =
            where + '/' +
            (w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className())
                                      : w.objectName());
        Check(w.toolTip(), here + QStringLiteral(" tool tip"));
        if (auto* b = qobject_cast<const isButton*>(&w)) Check(b->Caption(), here);
        if (auto* p = qobject_cast<const Panel3D*>(&w)) Check(p->Caption(), here);
        if (auto* b = qobject_cast<const QAbstractButton*>(&w)) Check(b->text(), here);
        if (auto* l = qobject_cast<const QLabel*>(&w)) Check(l->text(), here);
        if (auto* g = qobject_cast<const QGroupBox*>(&w)) Check(g->title(), here);
        for (const QObject* child : w.children())
            if (child->isWidgetType()) Widget(*static_cast<const QWidget*>(child), window, where);
    }

    void Check(const QString& caption, const QString& where) {
        seen += caption + '\n';
        if (!FromTheLanguageFile(caption)) foreign << where + QStringLiteral(": ") + caption;
    }

    QList<const QWidget*> skipped_;
};

} // namespace

class CaptionsTest : public QObject {
    Q_OBJECT
private slots:
    void everyCaptionComesFromTheLanguageFile();
};

void CaptionsTest::everyCaptionComesFromTheLanguageFile() {
    GameFixture f;
    WriteMarkerLanguageFile(f.programDir + QStringLiteral("/default.lng"));
    frmSOLVER& w = f.Start();
    QCOMPARE(f.dialogs.shown.size(), size_t(0));
    // Not captions: the symbols in the cells and the clock.
    CaptionWalk walk;
    walk.Skip(w.lTemps());
    for (int k = 1; k <= w.game().board().CellCount(); ++k) walk.Skip(w.Cell(k));

    walk.Window(w, QStringLiteral("main window"));
    frmPop& pop = w.pop();
    walk.Menu(*pop.mnuLevel, QStringLiteral("level menu"));
    walk.Menu(*pop.mnuPrint, QStringLiteral("print menu"));
    walk.Menu(*pop.mnuTasknook, QStringLiteral("tray menu"));
    // Not walked: the cell menu lists the grid's symbols; the skins menu the skins' own names.

    QStringList opened;
    f.dialogs.onModal = [&](QDialog& d) {
        opened << d.objectName();
        walk.Skip(d.findChild<QWidget*>(QStringLiteral("Score"))); // the scores themselves
        walk.Window(d, d.objectName());
    };
    QTest::mouseClick(w.btnOptions(), Qt::LeftButton);
    f.menus.choices = {Marker(Text::PrintMorePuzzles)};
    QTest::mouseClick(w.btnPrint(), Qt::LeftButton);
    QTest::mouseClick(w.mnuHelp(), Qt::LeftButton);
    const std::string solution = f.Solution();
    for (int k : f.EmptyCells()) f.Type(k, solution[k - 1]); // the scores window
    QCOMPARE(opened.size(), 4);
    QVERIFY2(walk.foreign.isEmpty(), qPrintable(walk.foreign.join(QLatin1Char('\n'))));
    // The walk reached each window: a caption of every one of them was read.
    for (Text entry : {Text::Create, Text::Close, Text::LevelHardest, Text::PrintThisPuzzle,
                       Text::Quit, Text::OptionsTitle, Text::GridSize, Text::AutoCreate,
                       Text::PrintDialogTitle, Text::PrinterSetup, Text::HelpOf, Text::Scores})
        QVERIFY2(walk.seen.contains(Marker(entry)), qPrintable(Marker(entry)));
}

QTEST_MAIN(CaptionsTest)
#include "tst_captions.moc"
