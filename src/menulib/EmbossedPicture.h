#pragma once
// The look of a disabled item's picture: its dark parts pressed into the menu, a light copy
// one pixel down and right under a shadow-coloured one.
#include <QPalette>
#include <QPixmap>
#include <QRect>

class QPainter;

namespace tasknook {

void DrawEmbossedPicture(QPainter& painter, const QRect& target, const QPixmap& picture,
                         const QPalette& palette);

} // namespace tasknook
