#pragma once
// What the library knows about one menu item it draws.
#include <QString>
#include <QtGlobal>

namespace tasknook {

struct CMyItemData {
    // The item belongs to a window's menu bar, whose items stay drawn by the library.
    bool bMainMenu = false;
    // 1-based index of the item's picture in the image list; -1 when no key matches.
    qint16 iButton = -1;
    // The item's type flags as converted (MFT_OWNERDRAW set; MFT_SEPARATOR for a separator).
    qint32 fType = 0;
    // The caption as the menu held it: "&" before the mnemonic letter and, after a tab, the
    // shortcut text. Drawn from here, and given back to the item when it turns plain again.
    QString sMenuText;
};

} // namespace tasknook
