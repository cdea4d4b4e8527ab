#pragma once
// Small pictures drawn in code rather than shipped as image files: `draw` paints on a 16 by 16
// canvas, and the icon holds it at 16 and 32 pixels, so it stays sharp at either scale.
#include <functional>
#include <QIcon>

class QPainter;

namespace sv {

QIcon DrawnIcon(const std::function<void(QPainter&)>& draw);

} // namespace sv
