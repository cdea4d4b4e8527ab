#include "tasknook/CoolMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "CMWndProc.h"
#include "CoolMenuImpl.h"
#include "MenuItemAccess.h"
#include "MenuStyle.h"
#include "tasknook/MenuItemInfo.h"

namespace tasknook {

// ---- CoolMenu: the public face ----

CoolMenu::CoolMenu() : d_(std::make_unique<CoolMenuImpl>()) {}
CoolMenu::~CoolMenu() = default;

QWidget* CoolMenu::PrevWndProc() const {
    return d_->HookedWindow();
}

void CoolMenu::ConvertMenu(QWidget* hMenu, qint16 /*nIndex*/, bool bSysMenu, bool bShowButtons,
                           bool Permanent) {
    d_->ConvertMenu(hMenu, bSysMenu, bShowButtons, Permanent);
}

bool CoolMenu::Install(QWidget* wndHandle, const ImageList* ilHandle, bool bColorEmbossed,
                       bool bMainMenu) {
    return d_->Install(wndHandle, ilHandle, bColorEmbossed, bMainMenu);
}

qint16 CoolMenu::GetButtonIndex(const QString& sMenuText) const {
    return d_->GetButtonIndex(sMenuText);
}

// ---- Installing, converting, restoring ----

CoolMenuImpl::CoolMenuImpl() = default;

CoolMenuImpl::~CoolMenuImpl() {
    Uninstall();
}

bool CoolMenuImpl::Install(QWidget* wndHandle, const ImageList* ilHandle, bool bColorEmbossed,
                           bool bMainMenu) {
    try {
        iconSize_ = 16;
        // Hooking a second window (or the same one again) lets go of the first.
        Uninstall();
        if (!wndHandle) return true;
        window_ = wndHandle;
        bColorEmbossed_ = bColorEmbossed;
        failed_ = false;
        menuFont_.reset();
        if (!style_) style_ = std::make_unique<MenuStyle>(*this);
        items_ = std::make_unique<CMyItemDatas>();
        convertedMenus_.clear();
        if (ilHandle) images_ = *ilHandle;
        proc_ = new MenuWindowProc(*this);
        proc_->Hook(wndHandle);
        if (bMainMenu)
            if (auto* bar = wndHandle->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
                ConvertMenu(bar, false, true, true);
        return true;
    } catch (...) {
        return false;
    }
}

void CoolMenuImpl::Uninstall() {
    if (proc_) {
        // Plain menus from now on, a menu bar's included, with their own captions, whatever
        // state they were left in.
        try {
            RestoreMenus();
            const QList<QPointer<QWidget>> styled = styledMenus_;
            for (const QPointer<QWidget>& menu : styled)
                if (menu) ConvertMenu(menu, false, false, false);
        } catch (...) {
        }
        proc_->Unhook();
        proc_->deleteLater();
        proc_ = nullptr;
    }
    for (const QPointer<QWidget>& menu : std::as_const(styledMenus_))
        if (menu) menu->setStyle(nullptr);
    styledMenus_.clear();
    window_ = nullptr;
    items_.reset();
    images_.reset();
    convertedMenus_.clear();
}

void CoolMenuImpl::Fail() {
    if (failed_ || !proc_) return;
    failed_ = true;
    QMetaObject::invokeMethod(
        proc_,
        [proc = proc_] {
            if (CoolMenuImpl* owner = proc->Owner()) owner->Install(nullptr, nullptr, true, false);
        },
        Qt::QueuedConnection);
}

void CoolMenuImpl::PopupAboutToOpen(QMenu* menu) {
    try {
        ConvertMenu(menu, false, true, false);
    } catch (...) {
        Fail();
    }
}

// Qt hides the menu an item was chosen in first, then the menus that opened it; the last one
// to go means the whole menu has closed.
void CoolMenuImpl::MenuHidden() {
    for (const QPointer<QWidget>& menu : std::as_const(convertedMenus_))
        if (menu && menu->isVisible()) return;
    RestoreMenus();
}

int CoolMenuImpl::FreeItemNumber() const {
    // Normally the count plus one; an item whose QAction vanished while its menu was open
    // keeps its number, so look past it.
    int n = items_->Count() + 1;
    while (items_->Item(QString::number(n))) ++n;
    return n;
}

void CoolMenuImpl::ConvertMenu(QWidget* hMenu, bool bSysMenu, bool bShowButtons, bool Permanent) {
    if (!hMenu || !items_ || bSysMenu) return;
    if (bShowButtons && !Permanent) RememberMenu(hMenu);
    try {
        const QList<QAction*> actions = hMenu->actions();
        for (QAction* item : actions) {
            const MenuItemInfo info = ReadMenuItem(*item);
            const QString key = QString::number(info.itemData);
            CMyItemData* data = info.itemData ? items_->Item(key) : nullptr;
            if (bShowButtons) {
                if (!data) {
                    const int n = FreeItemNumber();
                    data = items_->Add(info.caption, info.fType | MFT_OWNERDRAW,
                                       GetButtonIndex(info.caption), QString::number(n));
                    SetItemData(*item, n);
                }
                data->bMainMenu = Permanent;
                SetOwnerDrawn(*item, true);
            } else if (info.fType & MFT_OWNERDRAW) {
                RestoreCaption(*item, data ? data->sMenuText : info.caption);
                SetOwnerDrawn(*item, false);
                if (info.itemData) {
                    SetItemData(*item, 0);
                    items_->Remove(key);
                }
            }
        }
    } catch (...) {
        // The rest of this menu stays as it is.
    }
    if (bShowButtons)
        UseDrawingStyle(hMenu);
    else
        UsePlainStyle(hMenu);
}

void CoolMenuImpl::RememberMenu(QWidget* hMenu) {
    if (!convertedMenus_.contains(hMenu)) convertedMenus_ << hMenu;
}

void CoolMenuImpl::RestoreMenus() {
    const QList<QPointer<QWidget>> menus = convertedMenus_;
    for (const QPointer<QWidget>& menu : menus)
        if (menu) ConvertMenu(menu, false, false, false);
}

// Setting the style also tells the menu that its items' sizes must be measured again.
void CoolMenuImpl::UseDrawingStyle(QWidget* hMenu) {
    if (hMenu->style() == style_.get()) return;
    hMenu->setStyle(style_.get());
    if (!styledMenus_.contains(hMenu)) styledMenus_ << hMenu;
}

void CoolMenuImpl::UsePlainStyle(QWidget* hMenu) {
    if (hMenu->style() != style_.get()) return;
    hMenu->setStyle(nullptr);
    styledMenus_.removeAll(hMenu);
}

qint16 CoolMenuImpl::GetButtonIndex(const QString& sMenuText) const {
    if (!images_) return -1;
    return static_cast<qint16>(images_->KeyIndex(SplitAtTab(sMenuText).caption));
}

} // namespace tasknook
