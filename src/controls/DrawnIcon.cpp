/*
 * Wraps a drawing function in a QIcon whose engine paints it into a pixmap the first time each
 * size and mode is asked for, and caches the result. paint asks pixmap for the device's pixel
 * size, so a high-density screen gets a picture drawn at its own resolution rather than an
 * enlarged one.
 */
#include "controls/DrawnIcon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

namespace sv {

namespace {

// Draws the picture at each size and mode the first time it is asked for, and keeps it.
class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(std::function<void(QPainter&)> draw) : draw_(std::move(draw)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        // The key joins width, height and mode, e.g. "32x32/1" for a 32 by 32 pixmap in mode 1;
        // the icon state is not in the key, so both states share one picture.
        const QString key =
            QStringLiteral("%1x%2/%3").arg(size.width()).arg(size.height()).arg(mode);
        if (const auto drawn = drawn_.constFind(key); drawn != drawn_.cend()) return *drawn;
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        {
            QPainter p(&picture);
            p.setRenderHint(QPainter::Antialiasing);
            // Scaling by size/16 lets draw work in 16-unit coordinates: at 32x32 the scale is 2,
            // so a point at (16,16) lands on the far corner.
            p.scale(size.width() / 16.0, size.height() / 16.0);
            draw_(p);
        }
        // Greyed or highlighted the way the style does it for any other picture.
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        drawn_.insert(key, picture);
        return picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // At ratio 2, a 16x16 rect asks for a 32x32 pixmap; setting the ratio on it makes
        // drawPixmap fit it into the 16x16 rect at full sharpness.
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(32, 32)};
    }

    // The copy gets only the drawing function, so it starts with an empty cache and draws its own
    // pictures.
    QIconEngine* clone() const override { return new DrawnIconEngine(draw_); }
    QString key() const override { return QStringLiteral("sv-drawn"); }
    bool isNull() override { return false; }

private:
    std::function<void(QPainter&)> draw_;
    QHash<QString, QPixmap> drawn_;
};

} // namespace

QIcon DrawnIcon(std::function<void(QPainter&)> draw) {
    return QIcon(new DrawnIconEngine(std::move(draw)));
}

} // namespace sv
