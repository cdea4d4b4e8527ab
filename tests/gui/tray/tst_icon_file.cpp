// The hand-made .ico reader against Qt's own reader of the same bytes: the shipped icon and a
// small icon of each bitmap kind give the same pixels, and damaged files give nothing (so the
// caller falls back to Qt).
#include <QBuffer>
#include <QImageReader>
#include <QtTest>

#include "tray/IconFile.h"

using namespace sv;

namespace {

void Put16(QByteArray& b, int v) {
    b.append(char(v & 0xff)).append(char(v >> 8 & 0xff));
}

void Put32(QByteArray& b, int v) {
    Put16(b, v & 0xffff);
    Put16(b, v >> 16 & 0xffff);
}

// A one-picture icon file, `side` pixels square, of `bits` a pixel: the colours follow a
// pattern of the pixel's place, the mask makes every third pixel transparent.
QByteArray MakeIco(int side, int bits) {
    QByteArray bitmap;
    Put32(bitmap, 40);
    Put32(bitmap, side);
    Put32(bitmap, side * 2);
    Put16(bitmap, 1);
    Put16(bitmap, bits);
    for (int i = 0; i < 6; ++i) Put32(bitmap, 0);
    const int colours = bits <= 8 ? 1 << bits : 0;
    for (int i = 0; i < colours; ++i) Put32(bitmap, (i * 37 % 256) << 16 | (i * 91 % 256) << 8 | i);
    const int rowBytes = (side * bits + 31) / 32 * 4;
    for (int y = 0; y < side; ++y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < side; ++x) {
            const int v = (x * 7 + y * 13) & 0xff;
            if (bits == 32 || bits == 24) {
                const int at = x * bits / 8;
                row[at] = char(v);
                row[at + 1] = char(255 - v);
                row[at + 2] = char(x * 16);
                if (bits == 32) row[at + 3] = char((x + y) % 3 == 0 ? 0 : 255 - y * 8);
            } else {
                const int index = v % colours;
                const int perByte = 8 / bits;
                row[x / perByte] = char(row[x / perByte] | index << (8 - bits * (x % perByte + 1)));
            }
        }
        bitmap += row;
    }
    const int maskBytes = (side + 31) / 32 * 4;
    for (int y = 0; y < side; ++y) {
        QByteArray row(maskBytes, '\0');
        for (int x = 0; x < side; ++x)
            if ((x + y) % 3 == 0) row[x / 8] = char(row[x / 8] | 0x80 >> x % 8);
        bitmap += row;
    }
    QByteArray file;
    Put16(file, 0);
    Put16(file, 1);
    Put16(file, 1);
    file.append(char(side)).append(char(side)).append(char(colours % 256)).append('\0');
    Put16(file, 1);
    Put16(file, bits);
    Put32(file, static_cast<int>(bitmap.size()));
    Put32(file, 22);
    return file + bitmap;
}

// Every picture Qt's plugin reads from the bytes, by width.
QMap<int, QImage> ReadByQt(const QByteArray& bytes) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    QMap<int, QImage> pictures;
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        const QImage image = reader.read();
        if (!image.isNull()) pictures.insert(image.width(), image);
    }
    return pictures;
}

// Equal as the eye sees them: fully transparent pixels match whatever their colour. Qt reads a
// 24-bit picture without its mask, so there `b` is made transparent where MakeIco's mask is.
bool SamePixels(QImage a, QImage b, bool maskLeftOut) {
    a = a.convertToFormat(QImage::Format_ARGB32);
    b = b.convertToFormat(QImage::Format_ARGB32);
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            // MakeIco's rows run bottom up, as in the file.
            const bool masked = (x + a.height() - 1 - y) % 3 == 0;
            const QRgb q = maskLeftOut && masked ? qRgba(0, 0, 0, 0) : b.pixel(x, y);
            if (qAlpha(p) != qAlpha(q)) return false;
            if (qAlpha(p) != 0 && p != q) return false;
        }
    return true;
}

} // namespace

class IconFileTest : public QObject {
    Q_OBJECT
private slots:
    void readsLikeQt_data();
    void readsLikeQt();
    void damagedFilesGiveNothing_data();
    void damagedFilesGiveNothing();
    void fileFallsBackToQt();
    void fileReadAtItsOwnSize();
};

void IconFileTest::readsLikeQt_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("maskLeftOutByQt");
    QFile shipped(QStringLiteral(SV_SOURCE_DIR "/data/me.ico"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QTest::newRow("shipped icon") << shipped.readAll() << false;
    for (int bits : {32, 24, 8, 4, 1})
        for (int side : {16, 21})
            QTest::addRow("%d bits, %d pixels", bits, side) << MakeIco(side, bits) << (bits == 24);
}

void IconFileTest::readsLikeQt() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, maskLeftOutByQt);
    const QIcon icon = IconFromIcoBytes(bytes);
    QVERIFY(!icon.isNull());
    const QMap<int, QImage> byQt = ReadByQt(bytes);
    QVERIFY(!byQt.isEmpty());
    // Every bitmap picture is there (the shipped icon's 256-pixel PNG is left to Qt).
    for (auto it = byQt.cbegin(); it != byQt.cend(); ++it) {
        if (it.key() > 64) continue;
        QVERIFY2(icon.availableSizes().contains(it.value().size()),
                 qPrintable(QStringLiteral("no %1-pixel picture").arg(it.key())));
        const QImage mine = icon.pixmap(it.value().size()).toImage();
        QVERIFY2(SamePixels(mine, it.value(), maskLeftOutByQt),
                 qPrintable(QStringLiteral("%1-pixel picture differs").arg(it.key())));
    }
}

void IconFileTest::damagedFilesGiveNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = MakeIco(16, 32);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not an icon") << QByteArray("GIF89a and some more bytes");
    QTest::newRow("cut in the directory") << good.left(12);
    QTest::newRow("cut in the picture") << good.left(good.size() / 2);
    QByteArray farAway = good;
    farAway[18] = char(0x7f); // the picture's place far past the end
    QTest::newRow("picture past the end") << farAway;
    QByteArray compressed = good;
    compressed[22 + 16] = 1; // run-length compressed bitmaps are not read here
    QTest::newRow("compressed bitmap") << compressed;
    QByteArray huge = good;
    huge[22 + 5] = char(0x10); // 4,096 pixels wide
    QTest::newRow("too wide") << huge;
    QByteArray noPictures = good;
    noPictures[4] = 0;
    QTest::newRow("no pictures") << noPictures;
}

void IconFileTest::damagedFilesGiveNothing() {
    QFETCH(QByteArray, bytes);
    QVERIFY(IconFromIcoBytes(bytes).isNull());
}

void IconFileTest::fileFallsBackToQt() {
    QTemporaryDir dir;
    // A PNG named .ico is no icon file, but Qt reads it, as it did before this reader.
    QImage square(8, 8, QImage::Format_ARGB32);
    square.fill(Qt::red);
    const QString png = dir.filePath(QStringLiteral("picture.ico"));
    QVERIFY(square.save(png, "PNG"));
    QCOMPARE(IconFromFile(png).availableSizes(), QList<QSize>{QSize(8, 8)});
    // The shipped file, read by hand, has its five bitmap sizes.
    QCOMPARE(IconFromFile(QStringLiteral(SV_SOURCE_DIR "/data/me.ico")).availableSizes().size(), 5);
    QVERIFY(IconFromFile(dir.filePath(QStringLiteral("missing.ico"))).availableSizes().isEmpty());
}

void IconFileTest::fileReadAtItsOwnSize() {
    const QString shipped = QStringLiteral(SV_SOURCE_DIR "/data/me.ico");
    const QByteArray bytes = IconFileBytes(shipped);
    QCOMPARE(bytes.size(), QFileInfo(shipped).size());
    // Not the reading limit set aside for a small file.
    QVERIFY(bytes.capacity() < 2 * bytes.size());
    // A file larger than any icon is not read, and Qt is left to refuse it.
    QTemporaryDir dir;
    QFile big(dir.filePath(QStringLiteral("big.ico")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    QVERIFY(big.resize(17 * 1024 * 1024));
    big.close();
    QVERIFY(IconFileBytes(big.fileName()).isEmpty());
    QVERIFY(IconFromFile(big.fileName()).availableSizes().isEmpty());
}

QTEST_MAIN(IconFileTest)
#include "tst_icon_file.moc"
