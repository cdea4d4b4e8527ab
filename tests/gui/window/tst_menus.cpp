// The popup-menu window (captions, load order, entries' signals), the skins menu and the
// background; and the pictures shipped with the program.
#include <QAction>
#include <QDir>
#include <QImageReader>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <tasknook/MenuItemInfo.h>

#include "language/UiText.h"
#include "settings/SettingsStore.h"
#include "window/frmPop.h"
#include "window/PopupMenus.h"
#include "window/Skins.h"

using namespace sv;

namespace {

// Records which menu was popped up instead of holding the event loop.
struct RecordingMenus : PopupMenus {
    // Each menu handed to Popup, in call order, so a test can compare the whole list with the
    // menus it expects to open; an empty list means no menu was opened.
    QList<QMenu*> popped;
    // The position is dropped and no menu opens, so the test never blocks in a menu's event loop.
    void Popup(QMenu& menu, const QPoint&) override { popped << &menu; }
};

// Turns a menu into one list that a single QCOMPARE can check: separators become "-", other
// entries give their text with any '&' left as it is.
QStringList Captions(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions()) out << (a->isSeparator() ? "-" : a->text());
    return out;
}

// QVERIFY inside a helper only returns from the helper on failure; the failure is still logged and
// the calling test goes on.
void SavePicture(const QString& path, const QColor& colour, QSize size = {100, 80}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path));
}

} // namespace

// program_ stands as the program's folder for every test: skins go in its "skins" subfolder and
// the settings in "store.ini". The temporary folder and all its contents go away with the test
// object.
class MenusTest : public QObject {
    Q_OBJECT
    QTemporaryDir program_;
    QString Skins() const { return program_.filePath("skins"); }

private slots:
    // Qt Test calls init before each test function. It restores the default texts because
    // languageFileWordingKeepsThePicture rewrites one of them, and it deletes the skins and the
    // store so no test sees files left by another.
    void init() {
        SetDefaultUiTexts();
        QDir(Skins()).removeRecursively();
        QFile::remove(program_.filePath("store.ini"));
    }

    void loadGivesTheCaptions() {
        frmPop pop;
        // The captions are checked right after construction, with nothing else called first.
        QCOMPARE(Captions(pop.mnuTasknook),
                 (QStringList{"Réafficher Sudoku Voltane", "Aide de Sudoku Voltane", "-",
                              "Site de l'auteur", "-", "Quitter Sudoku Voltane"}));
        QCOMPARE(Captions(pop.mnuPrint), (QStringList{"Ce puzzle", "Plus de puzzles"}));
        QStringList levelKeys;
        for (std::string_view key : kLevelKeys) levelKeys << QString::fromLatin1(key);
        QCOMPARE(Captions(pop.mnuLevel), levelKeys);
        // Joined into one string so that the order of the symbol entries is checked in a single
        // comparison.
        QCOMPARE(Captions(pop.mnuPopup).join(""), QString("0123456789ABCDEFG"));
        // The failure message names the entry that has no picture.
        for (QAction* a : {pop.Reafficher, pop.mnuAide, pop.Site, pop.Quitter})
            QVERIFY2(!a->icon().isNull(), qPrintable(a->text()));
        QVERIFY(pop.isHidden());
    }

    // The hook passed to the constructor records the menus at the moment it runs. The tray
    // captions it sees are already the final ones, while the print captions are still the English
    // ones that are replaced later. The picture keys already exist at that point, in this order,
    // with "Site de l'auteur" last.
    void menusAreInstalledBetweenTheTrayAndPrintCaptions() {
        QStringList seenTray, seenPrint, keys;
        frmPop pop([&](frmPop& p) {
            seenTray = Captions(p.mnuTasknook);
            seenPrint = Captions(p.mnuPrint);
            for (const auto& picture : p.I) keys << picture.key;
        });
        QCOMPARE(seenTray, Captions(pop.mnuTasknook));
        QCOMPARE(seenPrint, (QStringList{"This Puzzle", "Print more puzzles"}));
        QCOMPARE(keys, (QStringList{"Réafficher Sudoku Voltane", "Aide de Sudoku Voltane",
                                    "Quitter Sudoku Voltane", "Site de l'auteur"}));
    }

    // Only the wording from the text table changes; the caption adds " Sudoku Voltane" to it.
    // PictureFor still finds the picture for the new caption even with its case changed, and gives
    // a null picture for a caption it has no picture for.
    void languageFileWordingKeepsThePicture() {
        UiText[static_cast<int>(Text::ShowAgain)] = "Show again";
        frmPop pop;
        QCOMPARE(pop.Reafficher->text(), QString("Show again Sudoku Voltane"));
        QVERIFY(!pop.Reafficher->icon().isNull());
        QVERIFY(!pop.PictureFor("SHOW AGAIN sudoku voltane").isNull());
        QVERIFY(pop.PictureFor("Something else").isNull());
    }

    // Every popup menu of the window is drawn by the library while it is open.
    void menusAreDrawnByTheLibrary() {
        // A default-built window has ImTasknook1 set. The hook-less window built further down
        // shows that this depends on the default construction.
        frmPop pop;
        QVERIFY(pop.ImTasknook1);
        // Reads the entry's type flags through the library and checks the owner-draw bit.
        const auto drawn = [](const QAction* a) {
            return (tasknook::ReadMenuItem(*a).fType & tasknook::MFT_OWNERDRAW) != 0;
        };
        // For each of the four menus, the first entry is owner-drawn only while the menu is open,
        // and the bit is cleared once the menu is hidden.
        for (QMenu* menu : {pop.mnuTasknook, pop.mnuLevel, pop.mnuPopup, pop.mnuPrint}) {
            menu->popup({20, 20});
            QVERIFY(drawn(menu->actions().constFirst()));
            menu->hide();
            QVERIFY(!drawn(menu->actions().constFirst()));
        }
        // The picture of "Quitter Sudoku Voltane" is drawn at the left of its entry.
        pop.mnuTasknook->popup({20, 20});
        const QRect r = pop.mnuTasknook->actionGeometry(pop.Quitter);
        const QImage shot = pop.mnuTasknook->grab().toImage();
        // Samples the picture's column at 5 px from the entry's left edge and the middle row of a
        // 16 px high picture centred in the entry. For example, with an entry at top 40 and 24 px
        // high, y = 40 + (24 - 16) / 2 + 8 = 52.
        const QColor disc = shot.pixelColor(r.left() + 1 + 4, r.top() + (r.height() - 16) / 2 + 8);
        QVERIFY2(disc.red() > 150 && disc.green() < 100, qPrintable(disc.name()));
        pop.mnuTasknook->hide();

        // With a hook that does nothing, ImTasknook1 stays null and even an open menu is not
        // owner-drawn.
        frmPop plain([](frmPop&) {});
        QVERIFY(!plain.ImTasknook1);
        plain.mnuLevel->popup({20, 20});
        QVERIFY(!drawn(plain.mnuLevel->actions().constFirst()));
        plain.mnuLevel->hide();
    }

    void entriesSignalTheirChoice() {
        frmPop pop;
        QSignalSpy level(&pop, &frmPop::mnuLevClicked);
        QSignalSpy symbol(&pop, &frmPop::PopupClicked);
        QSignalSpy quit(&pop, &frmPop::QuitterClicked);
        // Triggering the entry and calling the handler directly must both emit mnuLevClicked, each
        // with its index, in the order of the calls.
        pop.mnuLev[4]->trigger();
        pop.mnuLev_Click(2); // start-up calls the handler directly
        QCOMPARE(level.size(), 2);
        QCOMPARE(level[0][0].toInt(), 4);
        QCOMPARE(level[1][0].toInt(), 2);

        // After ResetPopup, entry 0 is visible and entries 1 to 16 are hidden and unchecked, as
        // the loop below checks.
        pop.ResetPopup();
        QVERIFY(pop.PopupEntryVisible(0));
        pop.SetPopupEntry(0, false);
        pop.SetPopupEntry(3, true, true);
        pop.SetPopupEntry(5, true, false);
        // The signal carries the index and the check mark the entry had when it was chosen: (3,
        // true) and (5, false).
        pop.Popup[3]->trigger(); // choosing the checked symbol again
        pop.Popup[5]->trigger();
        QCOMPARE(symbol.size(), 2);
        QCOMPARE(symbol[0], (QList<QVariant>{3, true}));
        QCOMPARE(symbol[1], (QList<QVariant>{5, false}));
        // Qt's own toggle on a checkable action would have cleared this mark, so the entry must
        // not rely on it.
        QVERIFY(pop.PopupEntryChecked(3)); // the mark it carried, not Qt's toggle

        pop.ResetPopup();
        for (int k = 1; k < 17; ++k) {
            QVERIFY(!pop.PopupEntryVisible(k));
            QVERIFY(!pop.PopupEntryChecked(k));
        }
        pop.Quitter->trigger();
        QCOMPARE(quit.size(), 1);
    }

    void skinsComeFromTheFolder() {
        // A folder named with the prefix still counts as a skin. A lowercase prefix and an
        // unrelated name are left out, which shows that the prefix match is case-sensitive.
        QDir().mkpath(Skins() + "/Fond_Zadude_Dir");
        for (const char* name :
             {"Fond_Zadude_B.png", "Fond_Zadude_A&B.jpg", "fond_zadude_c.png", "Other.png"})
            SavePicture(Skins() + '/' + name, Qt::green);
        // The names are sorted, and a program folder without a skins folder gives an empty list.
        QCOMPARE(SkinNames(program_.path()),
                 (QStringList{"Fond_Zadude_A&B.jpg", "Fond_Zadude_B.png", "Fond_Zadude_Dir"}));
        QVERIFY(SkinNames(program_.filePath("nowhere")).isEmpty());

        frmPop pop;
        pop.FillSkins({"Fond_Zadude_A&B.jpg", "Fond_Zadude_B.png"});
        // Filling twice must rebuild the menu, so it still holds two entries and not four.
        pop.FillSkins({"Fond_Zadude_A&B.jpg", "Fond_Zadude_B.png"}); // rebuilt, not added to
        QCOMPARE(pop.skins.size(), 2);
        // The prefix and the extension are dropped from each caption. '&' is doubled so that Qt
        // shows it as a character and does not take it as a shortcut marker. The signal still
        // gives the full file name.
        QCOMPARE(Captions(pop.MnuSkins), (QStringList{"A&&B", "B"}));
        QSignalSpy chosen(&pop, &frmPop::skinsClicked);
        pop.skins[0]->trigger();
        QCOMPARE(chosen[0][0].toString(), QString("Fond_Zadude_A&B.jpg"));
    }

    void skinsMenuShowsTheSkinsNames_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("captions");
        // Only the last extension is dropped, so "v1.2.png" becomes "v1.2". A name without an
        // extension keeps all of its text after the prefix.
        QTest::newRow("prefix and extension dropped")
            << QStringList{"Fond_Zadude_Azur.jpg", "Fond_Zadude_Menthe", "Fond_Zadude_v1.2.png"}
            << QStringList{"Azur", "Menthe", "v1.2"};
        // Two skins that would read alike once the extension is dropped keep their extensions.
        // Other names in the same list still lose theirs.
        QTest::newRow("alike without the extension")
            << QStringList{"Fond_Zadude_Azur.jpg", "Fond_Zadude_Azur.png", "Fond_Zadude_Sable.jpg"}
            << QStringList{"Azur.jpg", "Azur.png", "Sable"};
        // When nothing or only a blank is left after the prefix, the caption keeps more of the
        // name, so the entry is never empty.
        QTest::newRow("nothing after the prefix")
            << QStringList{"Fond_Zadude_", "Fond_Zadude_.jpg", "Fond_Zadude_ .png"}
            << QStringList{"Fond_Zadude_", ".jpg", " .png"};
    }
    void skinsMenuShowsTheSkinsNames() {
        QFETCH(QStringList, names);
        QFETCH(QStringList, captions);
        QCOMPARE(SkinCaptions(names), captions);
    }

    void rightClickOnTheBackground_data() {
        QTest::addColumn<QString>("etatColor");
        QTest::addColumn<bool>("withSkins");
        QTest::addColumn<bool>("shown");
        // EtatColor "0" is picture mode and "1" is colour mode. The skins menu opens only in
        // picture mode and only when the folder holds skins.
        QTest::newRow("picture mode with skins") << "0" << true << true;
        QTest::newRow("picture mode, no skins") << "0" << false << false;
        QTest::newRow("colour mode") << "1" << true << false;
    }
    void rightClickOnTheBackground() {
        QFETCH(QString, etatColor);
        QFETCH(bool, withSkins);
        QFETCH(bool, shown);
        if (withSkins) {
            QDir().mkpath(Skins());
            SavePicture(Skins() + "/Fond_Zadude_Red.png", Qt::red);
            SavePicture(Skins() + "/Fond_Zadude_Blue.png", Qt::blue);
        }
        SettingsStore store(program_.filePath("store.ini"));
        store.SaveSetting(setting::EtatColor, etatColor);
        QWidget window;
        frmPop pop;
        RecordingMenus menus;
        sv::Skins skins(&window, pop, menus, store, program_.path());
        // BackgroundRightClick reports whether it opened the menu, and RecordingMenus confirms
        // which menu that was.
        QCOMPARE(skins.BackgroundRightClick({10, 10}), shown);
        QCOMPARE(menus.popped, shown ? QList<QMenu*>{pop.MnuSkins} : QList<QMenu*>{});
        if (!shown) return;
        QCOMPARE(Captions(pop.MnuSkins), (QStringList{"Blue", "Red"}));
        // No entry is checked yet because no skin has been chosen.
        QVERIFY(!pop.skins[0]->isChecked() && !pop.skins[1]->isChecked());
        // Choosing an entry both stores the skin's file name and makes it the picture shown.
        pop.skins[1]->trigger();
        QCOMPARE(store.GetSetting(setting::Skin), QString("Fond_Zadude_Red.png"));
        QCOMPARE(skins.CurrentPicture(), Skins() + "/Fond_Zadude_Red.png");
        // The next opening checks the skin shown, and only that one.
        QVERIFY(skins.BackgroundRightClick({10, 10}));
        QVERIFY(!pop.skins[0]->isChecked());
        QVERIFY(pop.skins[1]->isChecked());
    }

    void storedBackgroundIsShown_data() {
        QTest::addColumn<QString>("etatColor");
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("couleur");
        // (5, 5) lies inside the 100x80 picture, and (250, 150) lies beyond it in the 300x200
        // window. The picture is drawn at its own size, not stretched.
        QTest::addColumn<QColor>("atCorner"); // inside the picture
        QTest::addColumn<QColor>("farAway");  // beyond the picture
        const QColor white(Qt::white), green(Qt::green), grey(0x80, 0x80, 0x80);
        QTest::newRow("skin at its own size") << "0"
                                              << "Fond_Zadude_G.png"
                                              << "" << green << white;
        // Blanks around the stored name are ignored.
        QTest::newRow("skin name with blanks") << "0"
                                               << "  Fond_Zadude_G.png "
                                               << "" << green << white;
        QTest::newRow("missing skin: plain") << "0"
                                             << "Fond_Zadude_Gone.png"
                                             << "" << white << white;
        QTest::newRow("unreadable skin: plain") << "0"
                                                << "Fond_Zadude_Bad.png"
                                                << "" << white << white;
        // With no skin stored, AfficherFond leaves the grey set just before it in place.
        QTest::newRow("no skin: unchanged") << "0"
                                            << ""
                                            << "" << grey << grey;
        // In colour mode the stored colour fills the whole window and the stored skin is ignored;
        // "255" gives red, as the expected colours show.
        QTest::newRow("colour mode, red") << "1"
                                          << "Fond_Zadude_G.png"
                                          << "255" << QColor(Qt::red) << QColor(Qt::red);
        QTest::newRow("colour mode, default white") << "1"
                                                    << ""
                                                    << "" << white << white;
    }
    void storedBackgroundIsShown() {
        QFETCH(QString, etatColor);
        QFETCH(QString, skin);
        QFETCH(QString, couleur);
        QFETCH(QColor, atCorner);
        QFETCH(QColor, farAway);
        QDir().mkpath(Skins());
        SavePicture(Skins() + "/Fond_Zadude_G.png", Qt::green);
        // A file with the right name whose content is not an image, used by the "unreadable skin"
        // row.
        QFile bad(Skins() + "/Fond_Zadude_Bad.png");
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a picture");
        bad.close();
        SettingsStore store(program_.filePath("store.ini"));
        store.SaveSetting(setting::EtatColor, etatColor);
        store.SaveSetting(setting::Skin, skin);
        if (!couleur.isEmpty()) store.SaveSetting(setting::Couleur, couleur);

        QWidget window;
        window.resize(300, 200);
        frmPop pop;
        RecordingMenus menus;
        sv::Skins skins(&window, pop, menus, store, program_.path());
        // Before AfficherFond runs, the window grabs white.
        QCOMPARE(window.grab().toImage().pixelColor(5, 5), QColor(Qt::white));
        // Grey, which no row produces by itself, so a row that expects grey shows that
        // AfficherFond left the background untouched.
        SetWindowBackground(&window, QColor(0x80, 0x80, 0x80), QPixmap()); // what was before
        skins.AfficherFond();
        const QImage shot = window.grab().toImage();
        QCOMPARE(shot.pixelColor(5, 5), atCorner);
        QCOMPARE(shot.pixelColor(250, 150), farAway);
    }

    // The options switch a skinned window to a plain colour: the skin must go.
    void colourModeRemovesTheShownSkin() {
        QDir().mkpath(Skins());
        SavePicture(Skins() + "/Fond_Zadude_G.png", Qt::green);
        SettingsStore store(program_.filePath("store.ini"));
        store.SaveSetting(setting::Skin, "Fond_Zadude_G.png");
        QWidget window;
        window.resize(300, 200);
        frmPop pop;
        RecordingMenus menus;
        sv::Skins skins(&window, pop, menus, store, program_.path());
        skins.AfficherFond();
        QCOMPARE(window.grab().toImage().pixelColor(5, 5), QColor(Qt::green));

        // Switching the store to colour mode and calling AfficherFond again must replace the green
        // skin with red and forget the current picture.
        store.SaveSetting(setting::EtatColor, 1);
        store.SaveSetting(setting::Couleur, 255);
        skins.AfficherFond();
        QCOMPARE(window.grab().toImage().pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(skins.CurrentPicture(), QString());
    }

    void shippedPicturesAreReadable() {
        const QString data = QStringLiteral(SV_SOURCE_DIR) + "/data";
        QImageReader icon(data + "/me.ico");
        QVERIFY2(icon.canRead(), qPrintable(icon.errorString()));
        // The icon must hold at least two images and give a 16x16 pixmap.
        QVERIFY(icon.imageCount() >= 2);
        QVERIFY(!QIcon(data + "/me.ico").pixmap(16, 16).isNull());
        const QStringList names = SkinNames(data);
        QVERIFY(names.size() >= 2);
        for (const QString& name : names) {
            const QImage image(SkinPath(data, name));
            // Every skin found in the data folder, at least two of them, must be exactly 747x582.
            QCOMPARE(image.size(), QSize(747, 582));
        }
    }
};

QTEST_MAIN(MenusTest)
#include "tst_menus.moc"
