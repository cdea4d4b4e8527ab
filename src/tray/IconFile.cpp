#include "tray/IconFile.h"

#include <cstdint>
#include <vector>

#include <QFile>
#include <QImage>
#include <QPixmap>

namespace sv {

namespace {

// Sizes and counts a sound icon file stays within; anything larger is not read here.
constexpr int kMaxSide = 256;
constexpr int kMaxPictures = 64;
constexpr int kDirectoryEntryBytes = 16;
constexpr int kInfoHeaderBytes = 40;

std::uint32_t U16(const QByteArray& b, qsizetype at) {
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8;
}

std::uint32_t U32(const QByteArray& b, qsizetype at) {
    return U16(b, at) | U16(b, at + 2) << 16;
}

std::int32_t I32(const QByteArray& b, qsizetype at) {
    return static_cast<std::int32_t>(U32(b, at));
}

bool IsPng(const QByteArray& b, qsizetype at, qsizetype size) {
    return size >= 8 && b.mid(at, 8) == QByteArray("\x89PNG\r\n\x1a\n", 8);
}

// Bytes in one stored row of `width` pixels of `bits` each: rows are padded to four bytes.
qsizetype RowBytes(int width, int bits) {
    return ((static_cast<qsizetype>(width) * bits + 31) / 32) * 4;
}

// One picture stored as a device-independent bitmap: a 40-byte header, a colour table for up to
// 8 bits a pixel, the colour rows, then a one-bit mask (1 = transparent). Rows run bottom up.
// The mask counts only without an alpha channel; 32-bit pictures carry their own alpha.
QImage ReadBitmap(const QByteArray& b, qsizetype at, qsizetype size) {
    if (size < kInfoHeaderBytes || U32(b, at) < kInfoHeaderBytes) return {};
    const std::int32_t width = I32(b, at + 4);
    const std::int32_t doubledHeight = I32(b, at + 8);
    const std::uint32_t bits = U16(b, at + 14);
    const std::uint32_t compression = U32(b, at + 16);
    std::uint32_t colours = U32(b, at + 32);
    if (width <= 0 || width > kMaxSide || doubledHeight <= 0 || compression != 0) return {};
    // The height counts the colour rows and the mask rows together.
    const int height = doubledHeight / 2;
    if (height <= 0 || height > kMaxSide) return {};
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return {};
    const std::uint32_t fullTable = bits <= 8 ? 1u << bits : 0;
    if (colours == 0 || colours > fullTable) colours = fullTable;

    const qsizetype tableAt = at + U32(b, at);
    const qsizetype rowsAt = tableAt + 4 * static_cast<qsizetype>(colours);
    const qsizetype rowBytes = RowBytes(width, static_cast<int>(bits));
    const qsizetype maskAt = rowsAt + rowBytes * height;
    const qsizetype maskRowBytes = RowBytes(width, 1);
    const bool hasMask = maskAt + maskRowBytes * height <= at + size;
    if (maskAt > at + size) return {};

    std::vector<QRgb> table(colours);
    for (std::uint32_t i = 0; i < colours; ++i) {
        const qsizetype c = tableAt + 4 * static_cast<qsizetype>(i);
        table[i] = qRgb(static_cast<std::uint8_t>(b[c + 2]), static_cast<std::uint8_t>(b[c + 1]),
                        static_cast<std::uint8_t>(b[c]));
    }

    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull()) return {};
    const auto* data = reinterpret_cast<const std::uint8_t*>(b.constData());
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = data + rowsAt + rowBytes * (height - 1 - y);
        const std::uint8_t* mask = data + maskAt + maskRowBytes * (height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            QRgb pixel;
            if (bits == 32) {
                const std::uint8_t* p = row + 4 * x;
                pixel = qRgba(p[2], p[1], p[0], p[3]);
            } else if (bits == 24) {
                const std::uint8_t* p = row + 3 * x;
                pixel = qRgb(p[2], p[1], p[0]);
            } else {
                const int perByte = 8 / static_cast<int>(bits);
                const int shift = 8 - static_cast<int>(bits) * (x % perByte + 1);
                const std::uint32_t index = (row[x / perByte] >> shift) & (fullTable - 1);
                pixel = index < colours ? table[index] : qRgb(0, 0, 0);
            }
            if (bits != 32 && hasMask && (mask[x / 8] >> (7 - x % 8) & 1))
                pixel = qRgba(0, 0, 0, 0);
            out[x] = pixel;
        }
    }
    return image;
}

} // namespace

QIcon IconFromIcoBytes(const QByteArray& bytes) {
    // A 6-byte header (0, type 1 for icons, the count), then a 16-byte entry per picture
    // giving the size and place of its bytes in the file.
    if (bytes.size() < 6 || U16(bytes, 0) != 0 || U16(bytes, 2) != 1) return {};
    const int count = static_cast<int>(U16(bytes, 4));
    if (count == 0 || count > kMaxPictures || 6 + count * kDirectoryEntryBytes > bytes.size())
        return {};
    QIcon icon;
    bool pngOnly = true;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 6 + i * kDirectoryEntryBytes;
        const qsizetype size = U32(bytes, entry + 8);
        const qsizetype at = U32(bytes, entry + 12);
        if (at < 6 || size <= 0 || at > bytes.size() || size > bytes.size() - at) return {};
        // PNG pictures (the very large sizes) are left out: reading PNG wakes Qt's image plugins,
        // which is what this reader is for avoiding, and the window and the notification area
        // draw the icon at 64 pixels at most.
        if (IsPng(bytes, at, size)) continue;
        pngOnly = false;
        const QImage picture = ReadBitmap(bytes, at, size);
        if (picture.isNull()) return {};
        icon.addPixmap(QPixmap::fromImage(picture));
    }
    // A file of PNG pictures alone is read by Qt.
    return pngOnly ? QIcon() : icon;
}

QByteArray IconFileBytes(const QString& path) {
    // Bigger than any icon file a desktop would draw.
    constexpr qint64 kMaxIconFileBytes = 16 * 1024 * 1024;
    QFile file(path);
    // Read at the file's own size: asking Qt for "up to" the limit set the whole limit aside
    // first, for a 44 KB icon at every start.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxIconFileBytes) return {};
    return file.readAll();
}

QIcon IconFromFile(const QString& path) {
    QIcon icon;
    if (path.endsWith(QStringLiteral(".ico"), Qt::CaseInsensitive))
        icon = IconFromIcoBytes(IconFileBytes(path));
    return icon.isNull() ? QIcon(path) : icon;
}

} // namespace sv
