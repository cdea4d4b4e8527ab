// Where the board's cells sit in the main window.
#include <QRect>
#include <QTest>

#include "window/BoardGeometry.h"

using namespace sv;

class GeometryTest : public QObject {
    Q_OBJECT
private slots:
    void places_data();
    void places();
};

void GeometryTest::places_data() {
    QTest::addColumn<int>("blockSize");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QRect>("place");
    QTest::newRow("9x9 first") << 3 << 1 << QRect(185, 120, 40, 40);
    QTest::newRow("9x9 after a block gap") << 3 << 4 << QRect(185 + 3 * 40 + 10, 120, 40, 40);
    QTest::newRow("9x9 last") << 3 << 81 << QRect(525, 460, 40, 40);
    QTest::newRow("16x16 first") << 4 << 1 << QRect(165, 120, 24, 24);
    QTest::newRow("16x16 row 5 column 5")
        << 4 << 4 * 16 + 5 << QRect(165 + 4 * 24 + 10, 120 + 4 * 24 + 10, 24, 24);
}

void GeometryTest::places() {
    QFETCH(int, blockSize);
    QFETCH(int, cell);
    QFETCH(QRect, place);
    const CellPlace p = CellPlaceOf(blockSize, cell);
    QCOMPARE(QRect(p.left, p.top, p.size, p.size), place);
}

QTEST_GUILESS_MAIN(GeometryTest)
#include "tst_geometry.moc"
