#pragma once
// The state and the work behind CoolMenu: converting menus while they are open, measuring and
// drawing their items, the mnemonics, and leaving everything plain after an error.
#include <memory>
#include <optional>

#include <QFont>
#include <QList>
#include <QPointer>
#include <QStyle>

#include "tasknook/CMyItemDatas.h"
#include "tasknook/ImageList.h"

class QMenu;
class QPainter;
class QStyleOptionMenuItem;

namespace tasknook {

class MenuStyle;
class MenuWindowProc;

// FindMnemonic's answers: the item's position in the low 16 bits, the code in the high ones.
inline constexpr int MNC_EXECUTE = 2;
inline constexpr int MNC_SELECT = 3;

class CoolMenuImpl {
public:
    CoolMenuImpl();
    ~CoolMenuImpl();

    bool Install(QWidget* wndHandle, const ImageList* ilHandle, bool bColorEmbossed,
                 bool bMainMenu);
    void ConvertMenu(QWidget* hMenu, bool bSysMenu, bool bShowButtons, bool Permanent);
    qint16 GetButtonIndex(const QString& sMenuText) const;
    QWidget* HookedWindow() const { return window_; }

    // What the hooked window's menus tell the library (MenuWindowProc).
    void PopupAboutToOpen(QMenu* menu);
    void MenuHidden();
    int FindMnemonic(QChar character, const QMenu& hMenu) const;
    void RenewMenuFont() { GetMenuFont(true); }

    // What the drawing style asks (MenuStyle). False: not one of ours, the style draws it.
    bool MeasureMenuItem(const QStyleOptionMenuItem& item, const QWidget* menu, QSize& size);
    bool DrawMenuItem(const QStyleOptionMenuItem& item, QPainter& painter, const QWidget* menu);
    bool DrawMenuPanel(const QStyleOption& panel, QPainter& painter, const QWidget* menu);

    // An error anywhere in the library's work: from now on everything is drawn plain, and the
    // library uninstalls itself as soon as the event in progress is over.
    void Fail();
    bool Failed() const { return failed_; }

private:
    void Uninstall();
    void RememberMenu(QWidget* hMenu);
    void RestoreMenus();
    int FreeItemNumber() const;
    void UseDrawingStyle(QWidget* hMenu);
    void UsePlainStyle(QWidget* hMenu);
    const CMyItemData* ItemDataFor(const QStyleOptionMenuItem& item, const QWidget* menu,
                                   bool drawing) const;

    const QFont& GetMenuFont(bool renew);
    int MenuBarHeight();
    void DrawMenuText(QPainter& painter, const QRect& rect, const QString& text,
                      const QColor& colour, bool leftAligned);
    static void FillSolid(QPainter& painter, const QRect& rect, const QColor& colour);

    int iconSize_ = 16;
    std::optional<ImageList> images_;
    QPointer<QWidget> window_;
    std::optional<QFont> menuFont_;
    int menuBarHeight_ = 0;
    MenuWindowProc* proc_ = nullptr; // the hook; deleted later, it may be on the stack
    std::unique_ptr<CMyItemDatas> items_;
    QList<QPointer<QWidget>> convertedMenus_;
    bool bColorEmbossed_ = false;
    bool failed_ = false;
    std::unique_ptr<MenuStyle> style_;
    QList<QPointer<QWidget>> styledMenus_;
};

} // namespace tasknook
