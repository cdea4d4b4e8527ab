#include "MenuStyle.h"

#include <QApplication>
#include <QMenu>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include "CoolMenuImpl.h"

namespace tasknook {

// A fresh instance of the application's style kind: the proxy owns its base, and the
// application's own style object is not ours to own.
MenuStyle::MenuStyle(CoolMenuImpl& owner)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), owner_(owner) {}

void MenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    if (element == CE_MenuItem || element == CE_MenuBarItem)
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
            if (owner_.DrawMenuItem(*item, *painter, widget)) return;
    QProxyStyle::drawControl(element, option, painter, widget);
}

void MenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    if (element == PE_PanelMenu && owner_.DrawMenuPanel(*option, *painter, widget)) return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// A one-pixel frame and two pixels of menu colour around the items, as classic menus have.
int MenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
    if (!owner_.Failed() && qobject_cast<const QMenu*>(widget)) {
        if (metric == PM_MenuPanelWidth) return 1;
        if (metric == PM_MenuHMargin || metric == PM_MenuVMargin) return 2;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize MenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const {
    if (type == CT_MenuItem || type == CT_MenuBarItem)
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            QSize measured;
            // Qt's menus leave out an item whose size is empty, and stretch every item to the
            // menu's width anyway: an item measured 0 wide still gets at least 1.
            if (owner_.MeasureMenuItem(*item, widget, measured))
                return measured.expandedTo(QSize(1, 1));
        }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

} // namespace tasknook
