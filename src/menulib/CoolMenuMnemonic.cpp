// Typed letters in a menu the library draws.
#include <QAction>
#include <QMenu>

#include "CoolMenuImpl.h"
#include "MenuItemAccess.h"
#include "tasknook/MenuItemInfo.h"

namespace tasknook {

namespace {

// The letter after the caption's "&" marker; "&&" is a plain ampersand, not a marker.
QChar MnemonicOf(const QString& menuText) {
    const QString caption = SplitAtTab(menuText).caption;
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] != '&') return caption[i + 1];
        ++i;
    }
    return {};
}

} // namespace

int CoolMenuImpl::FindMnemonic(QChar character, const QMenu& hMenu) const {
    if (!items_) return 0;
    QList<int> matches;
    int highlighted = -1;
    const QList<QAction*> actions = hMenu.actions();
    for (int position = 0; position < actions.size(); ++position) {
        const QAction* item = actions[position];
        if (!item->isVisible()) continue; // a hidden entry is not in the menu at all
        if (item == hMenu.activeAction()) highlighted = position;
        const MenuItemInfo info = ReadMenuItem(*item);
        if (!(info.fType & MFT_OWNERDRAW) || info.itemData == 0) continue;
        const CMyItemData* data = items_->Item(QString::number(info.itemData));
        if (!data) continue;
        const QChar mnemonic = MnemonicOf(data->sMenuText);
        if (!mnemonic.isNull() && mnemonic.toCaseFolded() == character.toCaseFolded())
            matches << position;
    }
    if (matches.isEmpty()) return 0;
    if (matches.size() == 1) return (MNC_EXECUTE << 16) | matches.front();
    return (MNC_SELECT << 16) | (matches.contains(highlighted) ? highlighted : matches.front());
}

} // namespace tasknook
