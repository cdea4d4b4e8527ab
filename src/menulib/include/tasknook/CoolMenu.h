#pragma once
// Draws the popup menus of one window with pictures: a 16x16 picture from the image list at the
// left of every item whose caption is a picture's key, a highlight bar, etched separators,
// embossed pictures for disabled items and a picture on a highlighted square for checked ones.
//
// Each menu of the window is switched to drawn items just before it opens and back to plain
// items, with the captions it had, when the whole menu closes; so the host goes on setting
// captions, check marks and enabled states on its QActions as usual. An error while the library
// works uninstalls it and leaves plain menus.
#include <memory>

#include <QtGlobal>

#include "tasknook/Export.h"

class QString;
class QWidget;

namespace tasknook {

class CoolMenuImpl;
class ImageList;

class TASKNOOK_EXPORT CoolMenu {
public:
    CoolMenu();
    // Uninstalls.
    ~CoolMenu();
    CoolMenu(const CoolMenu&) = delete;
    CoolMenu& operator=(const CoolMenu&) = delete;

    // The window whose own event handling receives everything the library passes on: the
    // hooked window, or null when the library is not installed.
    QWidget* PrevWndProc() const;

    // Converts the items of `hMenu` (a QMenu, or a QMenuBar) to drawn items (`bShowButtons`
    // true) or back to plain ones. `Permanent` items (a menu bar's) are not turned back when
    // the menus close. `nIndex` is not used; with `bSysMenu` no item is touched, as Qt menus
    // hold no system commands. An error stops the conversion of the rest of the menu.
    void ConvertMenu(QWidget* hMenu, qint16 nIndex, bool bSysMenu, bool bShowButtons,
                     bool Permanent);

    // Hooks the menus of `wndHandle` (null uninstalls), with pictures from `ilHandle` (may be
    // null; the list is shared, not copied). `bMainMenu` also converts the window's menu bar
    // for good. `bColorEmbossed` changes nothing. False when an error occurred.
    bool Install(QWidget* wndHandle, const ImageList* ilHandle, bool bColorEmbossed,
                 bool bMainMenu);

    // The 1-based index of the picture whose key equals the caption (the part before a tab),
    // upper and lower case alike; -1 when there is none.
    qint16 GetButtonIndex(const QString& sMenuText) const;

private:
    std::unique_ptr<CoolMenuImpl> d_;
};

} // namespace tasknook
