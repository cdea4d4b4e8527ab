// Measuring and drawing the library's menu items.
#include <QApplication>
#include <qdrawutil.h>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionMenuItem>

#include "CoolMenuImpl.h"
#include "EmbossedPicture.h"
#include "MenuItemAccess.h"
#include "MenuStyle.h"
#include "tasknook/MenuItemInfo.h"

namespace tasknook {

namespace {

QList<QAction*> ActionsOf(const QWidget* menu) {
    return menu ? menu->actions() : QList<QAction*>();
}

QRect GeometryOf(const QWidget* menu, QAction* item) {
    if (const auto* popup = qobject_cast<const QMenu*>(menu)) return popup->actionGeometry(item);
    if (const auto* bar = qobject_cast<const QMenuBar*>(menu)) return bar->actionGeometry(item);
    return {};
}

// The item a style option stands for. Drawing gives its rectangle; measuring gives only its
// text and kind, which is all that its size depends on (and asking a menu for an item's
// rectangle while it measures would measure again).
QAction* ItemFor(const QStyleOptionMenuItem& option, const QWidget* menu, bool byRectangle) {
    const QList<QAction*> actions = ActionsOf(menu);
    if (byRectangle)
        for (QAction* item : actions)
            if (item->isVisible() && GeometryOf(menu, item) == option.rect) return item;
    const bool separator = option.menuItemType == QStyleOptionMenuItem::Separator;
    const QString caption = SplitAtTab(option.text).caption;
    for (QAction* item : actions)
        if (item->isVisible() && item->isSeparator() == separator &&
            (separator || SplitAtTab(item->text()).caption == caption))
            return item;
    return nullptr;
}

// A tick for a checked item that has no picture of its own.
void DrawCheckMark(QPainter& painter, const QRect& square, const QColor& colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QRectF r = QRectF(square).adjusted(3.5, 3.5, -3.5, -3.5);
    QPainterPath tick;
    tick.moveTo(r.left(), r.top() + r.height() * 0.55);
    tick.lineTo(r.left() + r.width() * 0.38, r.bottom());
    tick.lineTo(r.right(), r.top());
    painter.drawPath(tick);
    painter.restore();
}

// Two lines, shadow over light: a groove cut into the menu.
void DrawEtchedLine(QPainter& painter, const QRect& r, const QPalette& palette) {
    const int y = r.top() + r.height() / 2;
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawLine(r.left(), y, r.right(), y);
    painter.setPen(palette.color(QPalette::Light));
    painter.drawLine(r.left(), y + 1, r.right(), y + 1);
}

struct PainterState {
    explicit PainterState(QPainter& p) : painter(p) { painter.save(); }
    ~PainterState() { painter.restore(); }
    QPainter& painter;
};

} // namespace

const CMyItemData* CoolMenuImpl::ItemDataFor(const QStyleOptionMenuItem& option,
                                             const QWidget* menu, bool drawing) const {
    if (failed_ || !items_) return nullptr;
    const QAction* item = ItemFor(option, menu, drawing);
    if (!item) return nullptr;
    const MenuItemInfo info = ReadMenuItem(*item);
    if (!(info.fType & MFT_OWNERDRAW) || info.itemData == 0) return nullptr;
    return items_->Item(QString::number(info.itemData));
}

// The menu's own font, as its window has it: face, size and weight, nothing else.
const QFont& CoolMenuImpl::GetMenuFont(bool renew) {
    if (renew || !menuFont_) {
        const QFont from = window_ ? window_->font() : QApplication::font("QMenu");
        QFont font(from.family());
        if (from.pointSizeF() > 0)
            font.setPointSizeF(from.pointSizeF());
        else
            font.setPixelSize(from.pixelSize());
        font.setWeight(from.weight());
        menuFont_ = font;
        menuBarHeight_ = 0;
    }
    return *menuFont_;
}

// The height of a one-line menu bar in the menu font, as the application's style lays it out.
int CoolMenuImpl::MenuBarHeight() {
    if (menuBarHeight_ == 0) {
        const QFontMetrics fm(GetMenuFont(false));
        const QStyle* style = style_->baseStyle();
        QStyleOptionMenuItem item;
        item.menuItemType = QStyleOptionMenuItem::Normal;
        item.text = QStringLiteral("M");
        item.fontMetrics = fm;
        const int itemHeight = style
                                   ->sizeFromContents(QStyle::CT_MenuBarItem, &item,
                                                      QSize(fm.height(), fm.height()), nullptr)
                                   .height();
        const int frame = style->pixelMetric(QStyle::PM_MenuBarPanelWidth) +
                          style->pixelMetric(QStyle::PM_MenuBarVMargin);
        // Never less than a picture on its highlighted square.
        menuBarHeight_ = qMax(itemHeight + 2 * frame, iconSize_ + 6);
    }
    return menuBarHeight_;
}

bool CoolMenuImpl::MeasureMenuItem(const QStyleOptionMenuItem& option, const QWidget* menu,
                                   QSize& size) {
    if (failed_) return false;
    try {
        const CMyItemData* data = ItemDataFor(option, menu, false);
        if (!data) return false;
        const int h = MenuBarHeight();
        if (data->fType & MFT_SEPARATOR) {
            size = QSize(0, h / 2);
            return true;
        }
        const QFontMetrics fm(GetMenuFont(false));
        const CaptionParts parts = SplitAtTab(data->sMenuText);
        int width =
            fm.boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic, parts.caption)
                .width();
        // Qt's menus add the widest shortcut text to the whole column themselves; keep a gap
        // between it and the caption.
        if (parts.hasTab) width += iconSize_;
        if (!data->bMainMenu) width += 2 * (iconSize_ + 2) + 5;
        size = QSize(width, qMax(h, fm.height()));
        return true;
    } catch (...) {
        Fail();
        return false;
    }
}

bool CoolMenuImpl::DrawMenuPanel(const QStyleOption& panel, QPainter& painter,
                                 const QWidget* menu) {
    if (failed_ || !menu) return false;
    // The menu colour under every item, so that the highlight, the etched lines and the
    // embossed pictures sit on the background they were drawn for; a thin frame around it.
    const QColor menuColour = panel.palette.color(QPalette::Window);
    FillSolid(painter, panel.rect, menuColour);
    painter.save();
    painter.setPen(menuColour.darker(160));
    painter.drawRect(panel.rect.adjusted(0, 0, -1, -1));
    painter.restore();
    return true;
}

bool CoolMenuImpl::DrawMenuItem(const QStyleOptionMenuItem& option, QPainter& painter,
                                const QWidget* menu) {
    if (failed_) return false;
    try {
        const CMyItemData* data = ItemDataFor(option, menu, true);
        if (!data) return false;
        const PainterState keep(painter);
        const QRect r = option.rect;
        const QPalette& palette = option.palette;
        const int s = iconSize_;
        if (data->fType & MFT_SEPARATOR) {
            DrawEtchedLine(painter, r, palette);
            return true;
        }
        const bool selected = option.state & QStyle::State_Selected;
        const bool grayed = !(option.state & QStyle::State_Enabled);
        const bool checked =
            option.checkType != QStyleOptionMenuItem::NotCheckable && option.checked;
        const bool menuBar = data->bMainMenu;
        const QColor highlight = palette.color(QPalette::Highlight);
        const QColor menuColour = palette.color(QPalette::Window);

        if (menuBar) FillSolid(painter, r, menuColour);
        if (selected) {
            if (menuBar)
                qDrawShadePanel(&painter, r, palette, true, 1);
            else
                FillSolid(painter, r, highlight);
        }

        const QRect square(r.left() + (s + 2) / 2 - s / 2, r.top() + (r.height() - s) / 2, s, s);
        if (data->iButton >= 1) {
            const QIcon icon = images_ ? images_->Icon(data->iButton) : QIcon();
            const QPixmap picture = icon.pixmap(
                QSize(s, s), painter.device() ? painter.device()->devicePixelRatioF() : 1.0);
            if (checked) {
                FillSolid(painter, square.adjusted(-2, -2, 2, 2), highlight);
                painter.drawPixmap(square, picture);
            } else if (grayed) {
                DrawEmbossedPicture(painter, square, picture, palette);
            } else {
                painter.drawPixmap(square, picture);
            }
        } else if (checked && !menuBar) {
            // A mark still shows which entry is checked (the symbol a cell holds, say).
            FillSolid(painter, square.adjusted(-2, -2, 2, 2), highlight);
            DrawCheckMark(painter, square, palette.color(QPalette::HighlightedText));
        }

        const QRect textRect = menuBar ? r : r.adjusted(s + 5, 0, -(s + 2), 0);
        if (grayed) {
            // Greyed text pressed into the menu like the pictures: a light copy one pixel down
            // and right, which also keeps it readable on a pale menu.
            const QColor shadow = palette.color(QPalette::Normal, QPalette::Dark);
            if (!selected)
                DrawMenuText(painter, textRect.translated(1, 1), data->sMenuText,
                             palette.color(QPalette::Normal, QPalette::Light), !menuBar);
            DrawMenuText(painter, textRect, data->sMenuText, shadow, !menuBar);
            return true;
        }
        const QColor colour = selected && !menuBar ? palette.color(QPalette::HighlightedText)
                                                   : palette.color(QPalette::WindowText);
        DrawMenuText(painter, textRect, data->sMenuText, colour, !menuBar);
        return true;
    } catch (...) {
        Fail();
        return false;
    }
}

void CoolMenuImpl::DrawMenuText(QPainter& painter, const QRect& rect, const QString& text,
                                const QColor& colour, bool leftAligned) {
    const CaptionParts parts = SplitAtTab(text);
    painter.setPen(colour);
    painter.setFont(GetMenuFont(false));
    const int line = Qt::TextSingleLine | Qt::AlignVCenter;
    painter.drawText(rect,
                     line | Qt::TextShowMnemonic | (leftAligned ? Qt::AlignLeft : Qt::AlignHCenter),
                     parts.caption);
    if (parts.hasTab) painter.drawText(rect, line | Qt::AlignRight, parts.accelerator);
}

void CoolMenuImpl::FillSolid(QPainter& painter, const QRect& rect, const QColor& colour) {
    painter.fillRect(rect, colour);
}

} // namespace tasknook
