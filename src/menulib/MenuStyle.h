#pragma once
// The application's own style, except for the items of the menus being drawn by the library:
// their sizes, their drawing and the menu's background come from CoolMenuImpl.
#include <QProxyStyle>

namespace tasknook {

class CoolMenuImpl;

class MenuStyle : public QProxyStyle {
public:
    explicit MenuStyle(CoolMenuImpl& owner);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;

private:
    CoolMenuImpl& owner_;
};

} // namespace tasknook
