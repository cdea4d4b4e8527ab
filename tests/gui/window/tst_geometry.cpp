// Where the board's cells sit in the main window, as properties that hold for both grid sizes:
// no two cells overlap, blocks are set apart where cells of one block touch, the grid sits
// between the level label and the status strip, all of it inside the window; and the progress
// bar keeps apart from the status strip.
#include <QRect>
#include <QTest>

#include "controls/isButton.h"
#include "controls/Panel3D.h"
#include "controls/XP_ProgressBar.h"
#include "GameFixture.h"
#include "window/BoardGeometry.h"

using namespace sv;
using namespace sv::test;

namespace {
QRect PlaceOf(int blockSize, int cell) {
    const CellPlace p = CellPlaceOf(blockSize, cell);
    return QRect(p.left, p.top, p.size, p.size);
}
// Where `widget` sits in `window`, whatever panel holds it.
QRect InWindow(const QWidget& widget, const QWidget& window) {
    return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}
} // namespace

class GeometryTest : public QObject {
    Q_OBJECT
private slots:
    void cellsNeverOverlap_data();
    void cellsNeverOverlap();
    void blocksAreSetApart_data();
    void blocksAreSetApart();
    void gridFitsBetweenLabelAndStatusStrip_data();
    void gridFitsBetweenLabelAndStatusStrip();
    void progressBarKeepsApartFromTheStatusStrip_data();
    void progressBarKeepsApartFromTheStatusStrip();
};

static void BothSizes() {
    QTest::addColumn<int>("blockSize");
    QTest::newRow("9x9") << 3;
    QTest::newRow("16x16") << 4;
}

void GeometryTest::cellsNeverOverlap_data() {
    BothSizes();
}

void GeometryTest::cellsNeverOverlap() {
    QFETCH(int, blockSize);
    const int count = blockSize * blockSize * blockSize * blockSize;
    for (int a = 1; a <= count; ++a) {
        QVERIFY(PlaceOf(blockSize, a).width() > 0);
        for (int b = a + 1; b <= count; ++b)
            QVERIFY2(!PlaceOf(blockSize, a).intersects(PlaceOf(blockSize, b)),
                     qPrintable(QStringLiteral("cells %1 and %2").arg(a).arg(b)));
    }
}

void GeometryTest::blocksAreSetApart_data() {
    BothSizes();
}

// Neighbours in one block touch; neighbours across a block's edge have a gap between them.
void GeometryTest::blocksAreSetApart() {
    QFETCH(int, blockSize);
    const int gridSize = blockSize * blockSize;
    for (int r = 0; r < gridSize; ++r) {
        for (int c = 0; c < gridSize; ++c) {
            const QRect here = PlaceOf(blockSize, r * gridSize + c + 1);
            if (c + 1 < gridSize) {
                const int gap = PlaceOf(blockSize, r * gridSize + c + 2).left() - here.right() - 1;
                QCOMPARE(gap > 0, (c + 1) % blockSize == 0);
                QVERIFY(gap >= 0);
            }
            if (r + 1 < gridSize) {
                const int gap =
                    PlaceOf(blockSize, (r + 1) * gridSize + c + 1).top() - here.bottom() - 1;
                QCOMPARE(gap > 0, (r + 1) % blockSize == 0);
                QVERIFY(gap >= 0);
            }
        }
    }
}

void GeometryTest::gridFitsBetweenLabelAndStatusStrip_data() {
    BothSizes();
}

void GeometryTest::gridFitsBetweenLabelAndStatusStrip() {
    QFETCH(int, blockSize);
    GameFixture f;
    if (blockSize == 4)
        f.store.SaveSetting(QStringLiteral("Options"), QStringLiteral("Griller"), 1);
    frmSOLVER& w = f.Start();
    QRect grid;
    for (int k = 1; k <= w.game().board().CellCount(); ++k) grid |= InWindow(*w.Cell(k), w);
    const QRect strip = InWindow(*w.SB(), w);
    const QRect label = InWindow(*w.LevLabel(), w);
    QVERIFY(grid.bottom() < strip.top());
    QVERIFY(label.bottom() < grid.top());
    QCOMPARE(strip.left(), grid.left());
    QCOMPARE(strip.width(), grid.width());
    QVERIFY(w.rect().contains(grid));
    QVERIFY(w.rect().contains(strip));
    QVERIFY(w.rect().contains(label));
}

void GeometryTest::progressBarKeepsApartFromTheStatusStrip_data() {
    BothSizes();
}

void GeometryTest::progressBarKeepsApartFromTheStatusStrip() {
    // While a book prints, the strip says "Impression du puzzle" and the bar counts the pages:
    // both must show whole, on the window's face, clear of the board and the level label.
    QFETCH(int, blockSize);
    GameFixture f;
    f.store.SaveSetting(QStringLiteral("Options"), QStringLiteral("Griller"),
                        blockSize == 4 ? 1 : 0);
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
