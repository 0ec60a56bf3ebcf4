/*
 * Tests the live display and trend chart arithmetic without a window. ComputeLiveDisplay turns a
 * ControllerState into a LiveDisplayFrame of shape positions in twips, lamp colours and text. It
 * uses a CylinderGeometry built from layout numbers and a tank top. TrendBuffer collects rounded
 * SP and PV points, which TrendStepX, TrendX and TrendY map onto a 12000-unit-high chart, and Plot
 * and PlotTraces draw them into a QImage. The drawing tests count pixels of a colour or hash the
 * raw image bytes.
 */
#include "LiveDisplay.h"
#include "TrendChart.h"

#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <QTest>

// Live display and trend chart arithmetic, with the laid-out geometry.
class TestLiveView : public QObject
{
    Q_OBJECT
private slots:
    void layoutGeometry();
    void displayPositions_data();
    void displayPositions();
    void lamps();
    void pushRoundsHalvesToEven();
    void chartCoordinates();
    void emptyChartShowsPvAlongTheBottom();
    void hugeReadingsDoNotWrapIntoTheChart();
    void tracesStayAsDrawn_data();
    void tracesStayAsDrawn();
};

namespace {
// Built once from layout twips. layoutGeometry pins the spans and offsets derived from them, the
// same ones tst_Layout's formulas use.
const CylinderGeometry Laid = CylinderGeometryFromLayout(480, 4335, 480, 255, 1815);
constexpr double TankTop = 3000;

// Compares only the low 24 bits, so the alpha byte plays no part in a match.
int countColour(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

QImage render(const TrendBuffer& trend)
{
    // 545 by 241 pixels is the chart surface used throughout, passed to Plot as its size.
    QImage image(545, 241, QImage::Format_RGB32);
    QPainter painter(&image);
    Plot(painter, QSizeF(image.size()), trend);
    return image;
}
} // namespace

void TestLiveView::layoutGeometry()
{
    QCOMPARE(Laid.MarkerSpan, 4335);
    QCOMPARE(Laid.MarkerOffset, 240);
    QCOMPARE(Laid.PistonSpan, 4080);
    QCOMPARE(Laid.PistonOffset, 480);
    QCOMPARE(Laid.OilSpan, 1815);
}

void TestLiveView::displayPositions_data()
{
    QTest::addColumn<float>("reading");
    QTest::addColumn<double>("marker");
    QTest::addColumn<double>("piston");
    QTest::addColumn<double>("levelHeight");
    QTest::addColumn<double>("levelTop");
    // At 50 % the marker is 50 x 43.35 + 240 = 2407.5 and the piston is 50 x 40.8 + 480 = 2520.
    // The level height is 50 x 1815 / 100 = 907.5, and the level top is 3000 + 1815 - 907.5 =
    // 3907.5.
    QTest::newRow("50 %") << 50.0f << 2407.5 << 2520.0 << 907.5 << 3907.5;
    // Readings are rounded half to even first: 49.5 gives 50 and 48.5 gives 48. From 48, the
    // marker is 52 x 43.35 + 240 = 2494.2.
    QTest::newRow("49.5 drawn as 50") << 49.5f << 2407.5 << 2520.0 << 907.5 << 3907.5;
    QTest::newRow("48.5 drawn as 48") << 48.5f << 2494.2 << 2601.6 << 871.2 << 3943.8;
    QTest::newRow("0 % at the bottom") << 0.0f << 4575.0 << 4560.0 << 0.0 << 4815.0;
    QTest::newRow("100 % at the top") << 100.0f << 240.0 << 480.0 << 1815.0 << 3000.0;
    // 400 % is used as given: the marker is -300 x 43.35 + 240 = -12765, and the level rises 4 x
    // 1815 = 7260, so its top is 4815 - 7260 = -2445.
    QTest::newRow("above range, not clamped") << 400.0f << -12765.0 << -11760.0 << 7260.0 << -2445.0;
}

void TestLiveView::displayPositions()
{
    QFETCH(float, reading);
    ControllerState state;
    // All three readings take one value, so each row checks marker, piston and level together.
    state.SPReading.scaled = state.PVReading.scaled = state.LevelReading.scaled = reading;
    const LiveDisplayFrame f = ComputeLiveDisplay(state, Laid, TankTop);
    QTEST(f.markerTop, "marker");
    QTEST(f.pistonTop, "piston");
    QTEST(f.levelHeight, "levelHeight");
    QTEST(f.levelTop, "levelTop");
}

void TestLiveView::lamps()
{
    ControllerState state;
    // Only the up valve and the relay are on, giving red, black and green lamps. With the SP
    // reading left at its default, the SP text is "---".
    state.UpValveOn = true;
    state.RelayOn = true;
    const LiveDisplayFrame f = ComputeLiveDisplay(state, Laid, TankTop);
    QCOMPARE(f.upLamp, QColor(255, 0, 0));
    QCOMPARE(f.downLamp, QColor(0, 0, 0));
    QCOMPARE(f.relayLamp, QColor(0, 255, 0));
    QCOMPARE(f.spText, QString("---"));
}

void TestLiveView::pushRoundsHalvesToEven()
{
    TrendBuffer trend;
    // In a fresh buffer the newest point lands at index 100. 45.5 rounds to 46 and 44.5 to 44,
    // each to its even neighbour.
    trend.PushTrendPoint(45.5f, 44.5f);
    QCOMPARE(trend.points[100].SP, 46);
    QCOMPARE(trend.points[100].PV, 44);
    QCOMPARE(trend.points[99].SP, 0);
    // The next push moves the earlier point to index 99. PV 3276.7 is kept as 3277.
    trend.PushTrendPoint(45.3f, 3276.7f);
    QCOMPARE(trend.points[99].SP, 46);
    QCOMPARE(trend.points[100].SP, 45);
    QCOMPARE(trend.points[100].PV, 3277);
}

void TestLiveView::chartCoordinates()
{
    // The step is 10000 divided by the length with integer division, so a length of 3 gives 3333.
    QCOMPARE(TrendStepX(100), 100);
    QCOMPARE(TrendStepX(200), 50);
    QCOMPARE(TrendStepX(3), 3333);
    // With a length of 100, index i sits at x = 1000 + 100 i, so index 100 ends at 11000.
    QCOMPARE(TrendX(99, 100), 10900);
    QCOMPARE(TrendX(100, 100), 11000);
    // TrendY(v) is 11000 - 100 v, so 100 gives 1000 and 105 gives 500.
    QCOMPARE(TrendY(100), 1000);
    QCOMPARE(TrendY(105), 500);
    QCOMPARE(TrendY(328), -21800); // 16-bit arithmetic would wrap here
    // The number is padded with one space on each side, and 2.5 prints without trailing zeros.
    QCOMPARE(PrintedNumber(10), QString(" 10 "));
    QCOMPARE(PrintedNumber(2.5), QString(" 2.5 "));
}

void TestLiveView::emptyChartShowsPvAlongTheBottom()
{
    const QImage image = render(TrendBuffer{});
    // The zero line at 11000 of 12000 units lands at 241 x 11000 / 12000 = 220.9 pixels, so rows
    // 219 to 221 are searched.
    const double bottom = 11000.0 * image.height() / 12000.0;
    const int middle = image.width() / 2;
    bool pvOnBottomLine = false; // PV drawn over SP; the row may round either way
    for (int y = int(bottom) - 1; y <= int(bottom) + 1; ++y)
        pvOnBottomLine |= (image.pixel(middle, y) & 0xFFFFFF) == 0x00FF00u;
    QVERIFY(pvOnBottomLine);
    // Both traces are zero in an empty buffer. No yellow pixel means the green PV trace covers the
    // SP trace completely.
    QCOMPARE(countColour(image, qRgb(255, 255, 0)), 0);
    QVERIFY(countColour(image, qRgb(64, 64, 64)) > 0); // the grid
}

void TestLiveView::hugeReadingsDoNotWrapIntoTheChart()
{
    TrendBuffer trend;
    // 101 pushes replace every point from index 0 to 100 with SP 500, whose y is 11000 - 50000 =
    // -39000.
    for (int i = 0; i < 101; ++i)
        trend.PushTrendPoint(500.0f, 0.0f);
    // 500 % lies far above the surface: no SP pixel may show up anywhere on it.
    QCOMPARE(countColour(render(trend), qRgb(255, 255, 0)), 0);
}

// The traces pinned pixel for pixel: a change to how they are drawn, even one pixel, shows here.
void TestLiveView::tracesStayAsDrawn_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QString>("digest");
    QTest::newRow("100 points") << 100 << 1.0 << "468fa3f26c7dc8a3";
    QTest::newRow("100 points, scale factor 2") << 100 << 2.0 << "6c6b5aa519ea27f5";
    QTest::newRow("3 points") << 3 << 1.0 << "544c799337c8c4d1";
    QTest::newRow("37 points") << 37 << 1.0 << "8a67e3bb9d2ebdaf";
    QTest::newRow("200 points") << 200 << 1.0 << "bcf643988c6958d2";
}

void TestLiveView::tracesStayAsDrawn()
{
    QFETCH(int, length);
    QFETCH(qreal, dpr);
    TrendBuffer trend;
    trend.TrendLength = length;
    // length + 1 pushes are made. SP runs from -5 to 113.8 in steps of 3.3, and PV steps by 7
    // modulo 113, so the traces cross and pass both ends of the 0 to 100 band.
    for (int i = 0; i <= length; ++i) // crossing, leaving the chart at both ends
        trend.PushTrendPoint(float(i % 37) * 3.3f - 5.0f, float((i * 7) % 113));
    const QSizeF surface(545, 241);
    // The image is allocated in device pixels (1090 by 482 at ratio 2), while PlotTraces gets the
    // 545 by 241 logical size.
    QImage image((surface * dpr).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    // Filled black first, so pixels the traces never touch hold fixed bytes rather than
    // uninitialised memory.
    image.fill(Qt::black);
    {
        // The painter is scoped so painting ends before the bits are read.
        QPainter painter(&image);
        PlotTraces(painter, surface, trend);
    }
    // The whole pixel buffer is hashed with SHA-1 and the first 16 hex characters are compared, so
    // one changed pixel changes the digest.
    const QByteArray pixels(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    QTEST(QString::fromLatin1(QCryptographicHash::hash(pixels, QCryptographicHash::Sha1).toHex().left(16)),
          "digest");
}

QTEST_MAIN(TestLiveView)
#include "tst_LiveView.moc"
