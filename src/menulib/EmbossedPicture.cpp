#include "EmbossedPicture.h"

#include <QImage>
#include <QPainter>

namespace tasknook {

namespace {

// The picture's shape in one colour: every pixel that is mostly opaque and not light. Light
// parts (a white question mark on a disc) stay open, so the shape keeps its drawing.
QPixmap Shape(const QImage& picture, const QColor& colour, qreal ratio) {
    QImage shape(picture.size(), QImage::Format_ARGB32);
    shape.fill(Qt::transparent);
    const QRgb ink = colour.rgb() | 0xFF000000u;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(shape.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(in[x]) >= 128 && qGray(in[x]) < 192) out[x] = ink;
    }
    QPixmap pixmap = QPixmap::fromImage(shape);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

void DrawEmbossedPicture(QPainter& painter, const QRect& target, const QPixmap& picture,
                         const QPalette& palette) {
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    const qreal ratio = picture.devicePixelRatio();
    // The colours of an enabled item: the disabled group's are too faint to show a relief.
    const QColor light = palette.color(QPalette::Normal, QPalette::Light);
    const QColor shadow = palette.color(QPalette::Normal, QPalette::Dark);
    painter.drawPixmap(target.translated(1, 1), Shape(image, light, ratio));
    painter.drawPixmap(target, Shape(image, shadow, ratio));
}

} // namespace tasknook
