// The Tasknook library on real QMenus: pictures found by caption, the drawing of separators,
// checked and disabled items, the mnemonics, the conversion that lasts one showing, and the
// way out after an error.
#include <memory>
#include <stdexcept>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QTest>

#include <tasknook/CoolMenu.h>
#include <tasknook/ImageList.h>
#include <tasknook/ImTasknook.h>
#include <tasknook/MenuItemInfo.h>

using namespace tasknook;

namespace {

// Tests the menu library on real QMenus. Each test builds a HostWindow (a form that owns a popup,
// an ImageList and a CoolMenu), installs the library, opens a menu, and then checks two things:
// the item data read back through ReadMenuItem, and the pixels of a grabbed image of the menu.
// Expected colours come from the menu's own palette and from the picture colour the test chose, so
// the checks do not depend on the platform style. Install must come before Open for items to be
// converted. Hiding the top menu, or an error while drawing, must leave captions, item types and
// the style as they were.
const QColor kPictureColour(0x20, 0x40, 0xC0); // dark enough to show when embossed

// One colour over all 16x16 pixels, so the single centre pixel of the drawn square shows whether
// the picture was drawn.
QIcon SolidPicture(const QColor& colour) {
    QPixmap picture(16, 16);
    picture.fill(colour);
    return QIcon(picture);
}

// Sets alpha to opaque so a grabbed pixel compares equal to QColor::rgb(), which always carries
// opaque alpha; for example, 0x002040C0 read back becomes 0xFF2040C0.
QRgb At(const QImage& shot, QPoint point) {
    return shot.pixel(point) | 0xFF000000u;
}

QRgb Colour(const QWidget* menu, QPalette::ColorRole role) {
    return menu->palette().color(role).rgb();
}

// An item counts as converted only when it has both the owner-draw flag and nonzero item data;
// after a showing ends, both must be gone.
bool IsDrawn(const QAction* item) {
    const MenuItemInfo info = ReadMenuItem(*item);
    return (info.fType & MFT_OWNERDRAW) && info.itemData != 0;
}

// Where the library puts an item's 16x16 picture.
QRect PictureSquare(const QMenu& menu, QAction* item) {
    const QRect r = menu.actionGeometry(item);
    // One pixel in from the item's left, centred in height; an item with top 20 and height 22
    // gives a square from y = 23 to 38.
    return {r.left() + 1, r.top() + (r.height() - 16) / 2, 16, 16};
}

// A window that owns a popup menu, with the library installed on it.
struct HostWindow {
    QWidget form;
    // Parented to the form, which owns it and deletes it with itself.
    QMenu* menu = new QMenu(&form);
    ImageList images;
    CoolMenu cool;

    HostWindow() { form.setObjectName("form"); }
    void Install(bool menuBar = false) { QVERIFY(cool.Install(&form, &images, false, menuBar)); }
    void Open(QMenu* which = nullptr) {
        QMenu* m = which ? which : menu;
        m->popup(QPoint(40, 40));
        QVERIFY(m->isVisible());
    }
    // grab() renders through the menu's current style, so the image is what the library draws
    // while installed.
    QImage Shot() { return menu->grab().toImage(); }
};

} // namespace

class MenuLibTest : public QObject {
    Q_OBJECT

private slots:
    void pictureIndexFromCaption_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("index");
        // Indexes count from 1 in the order pictures are added below, and -1 means no match.
        QTest::newRow("same text") << "Site de l'auteur" << 2;
        QTest::newRow("case ignored") << "Quitter Sudoku Voltane" << 1;
        // Text after the tab is dropped, so "Ouvrir" matches the third key "ouvrir" and gives 3.
        // The row below keeps " Ctrl+O" in the name and matches nothing.
        QTest::newRow("name before a tab") << "Ouvrir\tCtrl+O" << 3;
        QTest::newRow("shortcut text not part of the name") << "Ouvrir Ctrl+O" << -1;
        QTest::newRow("no key matches") << "Fermer" << -1;
        // An empty caption does not pick the fourth, keyless picture.
        QTest::newRow("empty caption, picture without key") << "" << -1;
    }
    void pictureIndexFromCaption() {
        QFETCH(QString, caption);
        QFETCH(int, index);
        ImageList images;
        images.Add(SolidPicture(Qt::red), "QUITTER SUDOKU VOLTANE");
        images.Add(SolidPicture(Qt::green), "Site de l'auteur");
        images.Add(SolidPicture(Qt::blue), "ouvrir");
        images.Add(SolidPicture(Qt::black)); // no key
        QWidget form;
        CoolMenu cool;
        // Before Install the CoolMenu has no image list, so every caption gives -1.
        QCOMPARE(cool.GetButtonIndex(caption), qint16(-1)); // no image list yet
        QVERIFY(cool.Install(&form, &images, false, false));
        QCOMPARE(cool.GetButtonIndex(caption), qint16(index));
    }

    // What the library draws in the picture square of one item.
    void itemDrawing_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("atCentre"); // picture, dark (embossed), menu, marked
        QTest::addColumn<QString>("atCorner"); // menu or highlight (the checked square)
        QTest::newRow("picture by caption") << "Ouvrir"
                                            << "Ouvrir" << true << false << "picture"
                                            << "menu";
        QTest::newRow("case ignored") << "Quitter Sudoku Voltane"
                                      << "QUITTER SUDOKU VOLTANE" << true << false << "picture"
                                      << "menu";
        QTest::newRow("name before a tab") << "Ouvrir\tCtrl+O"
                                           << "ouvrir" << true << false << "picture"
                                           << "menu";
        QTest::newRow("no key matches") << "Fermer"
                                        << "Ouvrir" << true << false << "menu"
                                        << "menu";
        QTest::newRow("disabled: embossed") << "Ouvrir"
                                            << "Ouvrir" << false << false << "dark"
                                            << "menu";
        QTest::newRow("checked: on a highlighted square") << "Ouvrir"
                                                          << "Ouvrir" << true << true << "picture"
                                                          << "highlight";
        QTest::newRow("checked without picture: still marked")
            << "Fermer"
            << "Ouvrir" << true << true << "marked"
            << "highlight";
    }
    void itemDrawing() {
        QFETCH(QString, caption);
        QFETCH(QString, key);
        QFETCH(bool, enabled);
        QFETCH(bool, checked);
        QFETCH(QString, atCentre);
        QFETCH(QString, atCorner);
        HostWindow host;
        // The only picture is added under the row's key, so kPictureColour appears only when the
        // caption matches that key.
        host.images.Add(SolidPicture(kPictureColour), key);
        QAction* item = host.menu->addAction(caption);
        host.menu->addAction("Plus loin");
        item->setEnabled(enabled);
        // Checkable only on checked rows, so the unchecked rows test a plain item.
        item->setCheckable(checked);
        item->setChecked(checked);
        host.Install();
        host.Open();
        QVERIFY(IsDrawn(item));
        const QImage shot = host.Shot();
        const QRect square = PictureSquare(*host.menu, item);
        const QRgb centre = At(shot, square.center());
        // One pixel up and left of the picture, outside it; only a checked item's highlighted
        // square reaches this far, so otherwise the menu colour shows.
        const QRgb corner = At(shot, square.topLeft() - QPoint(1, 1));
        const QRgb menuColour = Colour(host.menu, QPalette::Window);
        const QRgb highlight = Colour(host.menu, QPalette::Highlight);
        if (atCentre == "picture") QCOMPARE(centre, kPictureColour.rgb());
        if (atCentre == "dark") QCOMPARE(centre, Colour(host.menu, QPalette::Dark));
        if (atCentre == "menu") QCOMPARE(centre, menuColour);
        if (atCentre == "marked") {
            // Counting more than 4 such pixels tells a drawn tick from a stray pixel.
            int marked = 0; // the tick, in the highlighted text's colour
            for (int x = square.left(); x <= square.right(); ++x)
                for (int y = square.top(); y <= square.bottom(); ++y)
                    marked += At(shot, {x, y}) == Colour(host.menu, QPalette::HighlightedText);
            QVERIFY(marked > 4);
        }
        QCOMPARE(corner, atCorner == "menu" ? menuColour : highlight);
        // PrevWndProc gives the form while the library is installed and nullptr once an error has
        // uninstalled it.
        QVERIFY(host.cool.PrevWndProc() == &host.form); // still installed
    }

    void separatorIsHalfAnItemHighAndEtched() {
        HostWindow host;
        QAction* first = host.menu->addAction("Un");
        QAction* separator = host.menu->addSeparator();
        host.menu->addAction("Deux");
        host.Install();
        host.Open();
        QVERIFY(IsDrawn(separator));
        const QRect line = host.menu->actionGeometry(separator);
        // For example, items 22 high give a separator 11 high.
        QCOMPARE(line.height(), host.menu->actionGeometry(first).height() / 2);
        QStyleOptionMenuItem option;
        option.initFrom(host.menu);
        option.menuItemType = QStyleOptionMenuItem::Separator;
        // Measured 0 wide; Qt's menus would drop an empty item, so the library reports 1.
        QCOMPARE(host.menu->style()->sizeFromContents(QStyle::CT_MenuItem, &option, {}, host.menu),
                 QSize(1, line.height()));
        const QImage shot = host.Shot();
        // Middle row of the separator: a Dark line with a Light line just under it; a separator
        // from y = 30 and 11 high puts them at y = 35 and 36.
        const int y = line.top() + line.height() / 2;
        QCOMPARE(At(shot, {line.center().x(), y}), Colour(host.menu, QPalette::Dark));
        QCOMPARE(At(shot, {line.center().x(), y + 1}), Colour(host.menu, QPalette::Light));
    }

    void oneMnemonicExecutes() {
        HostWindow host;
        host.menu->addAction("&Ouvrir");
        QAction* close = host.menu->addAction("&Fermer");
        QSignalSpy chosen(close, &QAction::triggered);
        host.Install();
        host.Open();
        // A mnemonic that only one item has triggers that item at once and closes the menu, and
        // closing makes the item plain again.
        QTest::keyClick(host.menu, 'F', Qt::ShiftModifier); // either case
        QCOMPARE(chosen.size(), 1);
        QVERIFY(!host.menu->isVisible());
        QVERIFY(!IsDrawn(close));
    }

    void sharedMnemonicSelectsFirstThenKeepsHighlighted() {
        HostWindow host;
        QAction* help = host.menu->addAction("&Aide");
        QAction* cancel = host.menu->addAction("&Annuler");
        QAction* drink = host.menu->addAction("&Boire");
        QAction* ampersand = host.menu->addAction("Fond A&&B"); // a plain "&", no mnemonic
        QSignalSpy helpChosen(help, &QAction::triggered);
        QSignalSpy cancelChosen(cancel, &QAction::triggered);
        QSignalSpy ampersandChosen(ampersand, &QAction::triggered);
        host.Install();
        host.Open();
        // Two items share A: the first press only highlights Aide and triggers nothing.
        QTest::keyClick(host.menu, 'a');
        QCOMPARE(host.menu->activeAction(), help);
        QTest::keyClick(host.menu, 'a'); // Qt alone would move on to the next match
        QCOMPARE(host.menu->activeAction(), help);
        host.menu->setActiveAction(cancel);
        // When the highlighted item matches the key, it stays highlighted.
        QTest::keyClick(host.menu, 'A', Qt::ShiftModifier);
        QCOMPARE(host.menu->activeAction(), cancel);
        host.menu->setActiveAction(drink);
        QTest::keyClick(host.menu, 'a'); // the highlighted item is no match: the first
        QCOMPARE(host.menu->activeAction(), help);
        // "&&" draws a literal ampersand, so '&' triggers nothing and the menu stays open.
        QTest::keyClick(host.menu, '&');
        QCOMPARE(ampersandChosen.size(), 0);
        QVERIFY(host.menu->isVisible());
        // None of the A presses triggered anything; they only moved the highlight.
        QCOMPARE(helpChosen.size() + cancelChosen.size(), 0);
    }

    void itemsArePlainBetweenShowings() {
        HostWindow host;
        QAction* open = host.menu->addAction("&Ouvrir\tCtrl+O");
        QAction* save = host.menu->addAction("Enregistrer");
        save->setShortcut(QKeySequence("Ctrl+S"));
        host.menu->addAction("Fond A&&B");
        host.menu->addAction(QString(250, 'x')); // longer than any fixed caption buffer
        host.menu->addSeparator();
        QAction* mark = host.menu->addAction("Coché");
        mark->setCheckable(true);
        mark->setChecked(true);
        QMenu* sub = host.menu->addMenu("Plus");
        QAction* inner = sub->addAction("Dedans");
        // Captions taken before Install, so the plain items after hiding can be compared with them
        // exactly.
        QStringList before;
        for (QAction* a : host.menu->actions()) before << a->text();
        // Converting and restoring must not emit QAction::changed on a host item.
        QSignalSpy changed(open, &QAction::changed);
        host.Install();

        host.Open();
        QList<qint32> keys;
        for (QAction* a : host.menu->actions()) {
            QVERIFY2(IsDrawn(a), qPrintable(a->text()));
            keys << ReadMenuItem(*a).itemData;
        }
        // Each item gets item data of its own while shown.
        QCOMPARE(QSet<qint32>(keys.begin(), keys.end()).size(), keys.size());
        // While shown, the menu draws through a style other than the application's, and hiding
        // restores it (checked below).
        QVERIFY(host.menu->style() != QApplication::style());
        host.Open(sub);
        QVERIFY(IsDrawn(inner));
        sub->hide(); // a submenu closing alone leaves its parent drawn
        QVERIFY(IsDrawn(open));
        QVERIFY(IsDrawn(inner));

        host.menu->hide();
        QStringList after;
        // Hiding the top menu ends the showing: separators keep only MFT_SEPARATOR, other items
        // type 0, and none keep item data.
        for (QAction* a : host.menu->actions()) {
            QVERIFY2(!IsDrawn(a) &&
                         ReadMenuItem(*a).fType == (a->isSeparator() ? MFT_SEPARATOR : 0),
                     qPrintable(a->text()));
            after << a->text();
        }
        QVERIFY(!IsDrawn(inner));
        QCOMPARE(after, before);
        QCOMPARE(save->text(), QString("Enregistrer")); // the shortcut stays a shortcut
        QCOMPARE(changed.size(), 0);                    // nothing the host must react to
        QCOMPARE(host.menu->style(), QApplication::style());
        QVERIFY(mark->isChecked());

        // The host changes a caption between showings; the next showing reads it afresh.
        open->setText("Ouvrir tout");
        // The key differs in case from the new caption, so the picture appears only if the caption
        // is read again when the menu opens and matched ignoring case.
        host.images.Add(SolidPicture(kPictureColour), "ouvrir TOUT");
        host.Open();
        QVERIFY(IsDrawn(open));
        QCOMPARE(At(host.Shot(), PictureSquare(*host.menu, open).center()), kPictureColour.rgb());
        host.menu->hide();
        QCOMPARE(open->text(), QString("Ouvrir tout"));
    }

    // An item deleted while its menu is open takes its number out of use; the next showing
    // still gives every item a number of its own.
    void itemDeletedWhileOpenDoesNotBlockTheNextShowing() {
        HostWindow host;
        for (const char* caption : {"Un", "Deux", "Trois"}) host.menu->addAction(caption);
        host.Install();
        host.Open();
        // The middle item goes away while the menu is open; the next showing must still convert
        // the rest.
        delete host.menu->actions().at(1);
        host.menu->hide();
        host.Open();
        QList<qint32> keys;
        for (QAction* a : host.menu->actions()) {
            QVERIFY2(IsDrawn(a), qPrintable(a->text()));
            keys << ReadMenuItem(*a).itemData;
        }
        // After the deletion the two remaining items still have distinct item data.
        QVERIFY(keys[0] != keys[1]);
    }

    void errorWhileDrawingUninstallsAndLeavesPlainMenus() {
        HostWindow host;
        QAction* open = host.menu->addAction("Ouvrir");
        host.images.Add(SolidPicture(kPictureColour), "Ouvrir");
        host.Install();
        host.Open();
        QVERIFY(IsDrawn(open));
        // The next paint asks for a picture that is no longer in the list, which makes drawing
        // fail.
        host.images.Clear();             // the host drops the picture while the menu is open
        const QImage shot = host.Shot(); // drawing asks for the picture that is gone
        QVERIFY(!shot.isNull());
        // The library is removed only after the paint event has finished, so posted events must
        // run before checking.
        QCoreApplication::sendPostedEvents(); // the event in progress is over
        // The failure uninstalls the library and puts back the plain items, their captions and the
        // application style.
        QCOMPARE(host.cool.PrevWndProc(), nullptr);
        QVERIFY(!IsDrawn(open));
        QCOMPARE(open->text(), QString("Ouvrir"));
        QCOMPARE(host.menu->style(), QApplication::style());
        host.menu->hide();
        // A menu opened again stays plain and still paints.
        host.Open();
        QVERIFY(!IsDrawn(open));
        QVERIFY(!host.menu->grab().isNull());
    }

    void menusMadeAfterInstallAreDrawnToo() {
        HostWindow host;
        host.Install();
        // Made after Install but parented to the form, so it is converted when it opens.
        auto* later = new QMenu(&host.form);
        QAction* item = later->addAction("Plus tard");
        host.Open(later);
        QVERIFY(IsDrawn(item));
    }

    void menuBarItemsStayDrawn() {
        HostWindow host;
        auto* bar = new QMenuBar(&host.form);
        QAction* file = bar->addAction("&Fichier");
        QAction* item = host.menu->addAction("Ouvrir");
        // With the menu-bar flag, bar items are converted at Install and stay converted, while
        // popup items go back to plain when their showing ends.
        host.Install(true);
        QVERIFY(IsDrawn(file));
        host.Open();
        host.menu->hide();
        QVERIFY(IsDrawn(file));
        QVERIFY(!IsDrawn(item));
        bar->resize(bar->sizeHint());
        QVERIFY(!bar->grab().isNull());
        // Installing with no form returns true and takes the bar items back to plain.
        QVERIFY(host.cool.Install(nullptr, nullptr, false, false));
        QVERIFY(!IsDrawn(file));
    }

    void controlHooksItsFormWithItsImageList() {
        auto form = std::make_unique<QWidget>();
        auto* menu = new QMenu(form.get());
        QAction* quit = menu->addAction("Quitter");
        ImageList images;
        auto* control = new ImTasknook(form.get());
        control->resize(200, 100);
        // The control keeps 40x40 whatever size it is given.
        QCOMPARE(control->size(), QSize(40, 40));
        control->ImageList(images);
        // Added after ImageList() was called and still drawn below, so the control reads the
        // host's list rather than a copy.
        images.Add(SolidPicture(kPictureColour), "quitter"); // the list is shared, not copied
        control->Form(form.get());
        control->Init();
        menu->popup(QPoint(30, 30));
        QVERIFY(IsDrawn(quit));
        QCOMPARE(At(menu->grab().toImage(), PictureSquare(*menu, quit).center()),
                 kPictureColour.rgb());
        menu->hide();
        // Deleting the form also deletes its menu and the control parented to it.
        form.reset(); // the drawn menus end with their window

        ImTasknook other;
        other.Form(nullptr);
        // Init with no form throws std::invalid_argument; the same control can then take a form
        // and Init again.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, other.Init());
        QWidget second;
        auto* secondMenu = new QMenu(&second);
        QAction* entry = secondMenu->addAction("Entrée");
        other.Form(&second);
        other.Init();
        secondMenu->popup(QPoint(30, 30));
        QVERIFY(IsDrawn(entry));
    }
};

// QTEST_MAIN rather than the GUI-less form, because the tests show, grab and send keys to widgets.
QTEST_MAIN(MenuLibTest)
#include "tst_menulib.moc"
