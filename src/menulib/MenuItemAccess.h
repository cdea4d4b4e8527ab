#pragma once
// Writing the parts of a menu item that the library changes while it draws the item. They live
// on the QAction as properties of the library's own, apart from the host's data().
#include <QString>

class QAction;

namespace tasknook {

void SetOwnerDrawn(QAction& item, bool ownerDrawn);
void SetItemData(QAction& item, qint32 itemData);
// Gives the item back the caption it had when the library read it (see MenuItemInfo::caption).
void RestoreCaption(QAction& item, const QString& caption);

// The caption before its first tab and the shortcut text after it (empty without a tab).
struct CaptionParts {
    QString caption;
    QString accelerator;
    bool hasTab = false;
};
CaptionParts SplitAtTab(const QString& menuText);

} // namespace tasknook
