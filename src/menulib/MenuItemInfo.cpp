/*
 * Keeps the library's per-item state in two dynamic properties on the QAction. ReadMenuItem builds
 * a caption from the text plus the shortcut the menu shows. RestoreCaption undoes that joining, so
 * writing back a caption that was read here leaves the text unchanged.
 */
#include "tasknook/MenuItemInfo.h"

#include <QAction>
#include <QKeySequence>

#include "MenuItemAccess.h"

namespace tasknook {

namespace {
const char* const kOwnerDrawn = "tasknook_ownerDrawn";
const char* const kItemData = "tasknook_itemData";

QString ShortcutText(const QAction& item) {
    return item.shortcut().toString(QKeySequence::NativeText);
}
} // namespace

MenuItemInfo ReadMenuItem(const QAction& item) {
    MenuItemInfo info;
    if (item.isSeparator()) info.fType |= MFT_SEPARATOR;
    if (item.property(kOwnerDrawn).toBool()) info.fType |= MFT_OWNERDRAW;
    info.itemData = item.property(kItemData).toInt();
    // The menu shows a shortcut after a tab unless the text already carries one.
    info.caption = item.text();
    if (!info.caption.contains('\t') && !item.shortcut().isEmpty())
        info.caption += '\t' + ShortcutText(item);
    return info;
}

void SetOwnerDrawn(QAction& item, bool ownerDrawn) {
    // Clearing stores an invalid QVariant, which removes the property, so ReadMenuItem then reads
    // false or 0.
    item.setProperty(kOwnerDrawn, ownerDrawn ? QVariant(true) : QVariant());
}

void SetItemData(QAction& item, qint32 itemData) {
    item.setProperty(kItemData, itemData ? QVariant(itemData) : QVariant());
}

void RestoreCaption(QAction& item, const QString& caption) {
    if (ReadMenuItem(item).caption == caption) return; // no needless changed() for the host
    QString text = caption;
    const QString shortcut = '\t' + ShortcutText(item);
    // Only a shortcut that ReadMenuItem appended is chopped: with text Open and shortcut text
    // Ctrl+O, the caption "Open\tCtrl+O" is written back as "Open".
    if (!item.text().contains('\t') && !item.shortcut().isEmpty() && text.endsWith(shortcut))
        text.chop(shortcut.size());
    item.setText(text);
}

CaptionParts SplitAtTab(const QString& menuText) {
    const qsizetype tab = menuText.indexOf('\t');
    if (tab < 0) return {menuText, QString(), false};
    return {menuText.left(tab), menuText.mid(tab + 1), true};
}

} // namespace tasknook
