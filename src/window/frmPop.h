#pragma once
// The window that owns every popup menu of the program. It is created once at start-up, never
// shown, and lives until the program ends; the main window pops its menus up at the mouse and
// reacts to its signals. Entry names follow the menus: mnuLev(0..6), Popup(0..16), ...
#include <array>
#include <functional>
#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>
#include <tasknook/ImageList.h>

#include "creator/LevelTables.h"
#include "solver/Symbols.h"

class QAction;
class QMenu;
namespace tasknook {
class ImTasknook;
}

namespace sv {

class frmPop : public QWidget {
    Q_OBJECT
public:
    // Called once during load, after the tray menu's captions and pictures are set and before
    // the print menu's captions are: it turns the menus into drawn menus with pictures.
    using MenuInstaller = std::function<void(frmPop&)>;
    // The default: the Tasknook library draws every menu of this window (ImTasknook1).
    static void InstallTasknook(frmPop& pop);

    // Builds the menus with their design captions, then loads: tray menu captions from the
    // interface texts (pictures keyed by those captions), `installGraphicalMenus`, print captions.
    // Tests that want plain menus pass an installer that does nothing.
    explicit frmPop(MenuInstaller installGraphicalMenus = InstallTasknook,
                    QWidget* parent = nullptr);

    // Level menu: seven entries in level order; CaptionLevelMenu gives them the level names.
    QMenu* mnuLevel = nullptr;
    std::array<QAction*, kLevelCount> mnuLev{};
    // A cell's possible symbols: "0" (nothing possible), then "1".."9", "A".."G".
    QMenu* mnuPopup = nullptr;
    std::array<QAction*, kAllSymbols.size() + 1> Popup{};
    // The board's own menu (a right click where no symbol menu opens): undo, redo and the
    // notes. Each caption shows its key after a tab.
    QMenu* mnuBoard = nullptr;
    QAction* mnuUndo = nullptr;
    QAction* mnuRedo = nullptr;
    QAction* mnuNotesMode = nullptr;
    QAction* mnuFillNotes = nullptr;
    QAction* mnuClearNotes = nullptr;
    QAction* mnuPause = nullptr;
    // Print menu.
    QMenu* mnuPrint = nullptr;
    QAction* mnuPrintThis = nullptr;
    QAction* mnuPrintBook = nullptr;
    // Skins menu: entry 0 always exists; FillSkins adds the rest.
    QMenu* MnuSkins = nullptr;
    QList<QAction*> skins;
    // Tray menu.
    QMenu* mnuTasknook = nullptr;
    QAction* Reafficher = nullptr;
    QAction* mnuAide = nullptr;
    QAction* Site = nullptr;
    QAction* Quitter = nullptr;

    // The image list `I`: four pictures (Réafficher, help, Quitter, web site), keyed by the
    // caption of the entry they belong to.
    tasknook::ImageList I;
    // The drawn-menus control, once InstallTasknook has placed it here.
    tasknook::ImTasknook* ImTasknook1 = nullptr;
    // The picture whose key equals `caption`, upper and lower case alike; null icon when none.
    QIcon PictureFor(const QString& caption) const;

    // The level menu's handler: emits mnuLevClicked(level) at once. Start-up calls it with the
    // stored level, as a choice in the menu does.
    void mnuLev_Click(int level);

    // Saving the board to a puzzle file (the main window's Sauvegarder button): emits
    // mnuSaveFileClicked at once; the main window runs the save dialog.
    void mnuSaveFile_Click();

    // The symbol menu, prepared before each use: ResetPopup shows only entry 0 and clears all
    // check marks; SetPopupEntry shows entry k, with a check mark when `checked`.
    void ResetPopup();
    void SetPopupEntry(int k, bool visible, bool checked = false);
    bool PopupEntryVisible(int k) const;
    bool PopupEntryChecked(int k) const;
    // Choice of entry k: emits PopupClicked(k, whether k carried the check mark).
    void Popup_Click(int k);

    // Skins menu: entry 0 stays, the others are removed; then one entry per name, in order,
    // captioned as SkinCaptions says, the one named `current` checked. A choice reports the
    // name, not the caption.
    void FillSkins(const QStringList& names, const QString& current = QString());

signals:
    void mnuLevClicked(int level);
    void mnuSaveFileClicked();
    void PopupClicked(int k, bool wasChecked);
    void mnuUndoClicked();
    void mnuRedoClicked();
    void mnuNotesModeClicked();
    void mnuFillNotesClicked();
    void mnuClearNotesClicked();
    void mnuPauseClicked();
    void mnuPrintThisClicked();
    void mnuPrintBookClicked();
    void skinsClicked(const QString& caption);
    void ReafficherClicked();
    void mnuAideClicked();
    void SiteClicked();
    void QuitterClicked();

private:
    void BuildMenus();
    void Load(const MenuInstaller& installGraphicalMenus);
    std::array<bool, 17> popupChecked_{};
};

} // namespace sv
