#pragma once
// Small pictures drawn in code rather than shipped as image files: `draw` paints on a 16 by 16
// canvas, scaled to whatever size the icon is asked for, so it stays sharp at any scale. Nothing
// is drawn until the picture is first shown: menus full of pictures cost nothing to build.
#include <functional>
#include <QIcon>

class QPainter;

namespace sv {

QIcon DrawnIcon(std::function<void(QPainter&)> draw);

} // namespace sv
