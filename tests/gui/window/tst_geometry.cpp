// Where the board's cells sit in the main window, and the status strip and progress bar around
// them.
#include <QRect>
#include <QTest>

#include "controls/isButton.h"
#include "controls/Panel3D.h"
#include "controls/XP_ProgressBar.h"
#include "GameFixture.h"
#include "window/BoardGeometry.h"

using namespace sv;

class GeometryTest : public QObject {
    Q_OBJECT
private slots:
    void places_data();
    void places();
    void progressBarKeepsApartFromTheStatusStrip_data();
    void progressBarKeepsApartFromTheStatusStrip();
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

void GeometryTest::progressBarKeepsApartFromTheStatusStrip_data() {
    QTest::addColumn<QString>("griller");
    QTest::newRow("9x9") << "0";
    QTest::newRow("16x16") << "1";
}

void GeometryTest::progressBarKeepsApartFromTheStatusStrip() {
    // While a book prints, the strip says "Impression du puzzle" and the bar counts the pages:
    // both must show whole, on the window's face, clear of the board and the level label.
    QFETCH(QString, griller);
    test::GameFixture f;
    f.store.SaveSetting(QStringLiteral("Options"), QStringLiteral("Griller"), griller);
    frmSOLVER& w = f.Start();
    const QRect strip = w.SB()->geometry();
    const QRect bar = w.BP()->geometry();
    const QRect face(7, 28, w.width() - 14, w.height() - 35); // inside the window's frame
    QVERIFY2(!bar.intersects(strip), qPrintable(QStringLiteral("bar %1,%2 strip %3,%4")
                                                    .arg(bar.top())
                                                    .arg(bar.bottom())
                                                    .arg(strip.top())
                                                    .arg(strip.bottom())));
    QVERIFY(face.contains(bar));
    QVERIFY(face.contains(strip));
    QVERIFY(!bar.intersects(w.LevLabel()->geometry()));
    for (int k = 1; k <= w.game().board().CellCount(); ++k)
        QVERIFY(!bar.intersects(w.Cell(k)->geometry()) && !strip.intersects(w.Cell(k)->geometry()));
}

QTEST_MAIN(GeometryTest)
#include "tst_geometry.moc"
