#pragma once
// A menu item as the library sees it: the QAction in its menu, with the type flags and the item
// data the library gives it while it draws the item.
#include <QString>
#include <QtGlobal>

#include "tasknook/Export.h"

class QAction;

namespace tasknook {

inline constexpr qint32 MFT_OWNERDRAW = 0x100;
inline constexpr qint32 MFT_SEPARATOR = 0x800;

struct MenuItemInfo {
    // MFT_SEPARATOR for a separator; MFT_OWNERDRAW while the library draws the item.
    qint32 fType = 0;
    // The key of the item's CMyItemData while the library draws it, 0 otherwise.
    qint32 itemData = 0;
    // The text and, after a tab, the shortcut, as the menu shows them.
    QString caption;
};

TASKNOOK_EXPORT MenuItemInfo ReadMenuItem(const QAction& item);

} // namespace tasknook
