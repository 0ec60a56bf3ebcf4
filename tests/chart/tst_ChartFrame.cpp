#include "ChartFrame.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <array>

// The frame of the charts drawn onto an image and read back by colour: the time labels are cyan,
// the axis titles green, on black.
class TestChartFrame : public QObject
{
    Q_OBJECT
private slots:
    void timeTitleKeepsClearOfTheTimeLabels_data();
    void timeTitleKeepsClearOfTheTimeLabels();
};

namespace {

std::array<double, 11> labelsEvery(double step)
{
    std::array<double, 11> labels{};
    for (int i = 0; i <= 10; ++i)
        labels[std::size_t(i)] = step * i;
    return labels;
}

// Premultiplied: text is drawn grey-scale antialiased, so a cyan label never leaves a green fringe.
QImage drawnFrame(QSize surface, qreal dpr, qreal points, const std::array<double, 11>& labels)
{
    QImage image(surface * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    QPainter painter(&image);
    QFont font; // the windows' family
    font.setFamilies(
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    painter.setFont(font);
    PlotChartFrame(painter, QSizeF(surface), labels);
    return image;
}

bool isLabel(QRgb c) // cyan, however faint
{
    return qBlue(c) > qRed(c) + 24 && qGreen(c) > qRed(c) + 24;
}

bool isTitle(QRgb c) // green, however faint
{
    return qGreen(c) > qRed(c) + 24 && qAbs(qBlue(c) - qRed(c)) <= 8;
}

} // namespace

void TestChartFrame::timeTitleKeepsClearOfTheTimeLabels_data()
{
    QTest::addColumn<QSize>("surface");
    QTest::addColumn<qreal>("dpr"); // of the screen
    QTest::addColumn<qreal>("points");
    QTest::addColumn<double>("step"); // between time labels
    QTest::addColumn<bool>("titled"); // whether there is room for the title at all

    QTest::newRow("trend chart") << QSize(545, 241) << 1.0 << 8.25 << 1.0 << true;
    QTest::newRow("trend chart, twice the size") << QSize(1090, 482) << 1.0 << 16.5 << 1.0 << true;
    QTest::newRow("trend chart, scale factor 2") << QSize(545, 241) << 2.0 << 8.25 << 1.0 << true;
    QTest::newRow("trend chart, scaled down") << QSize(425, 188) << 1.0 << 6.4 << 1.0 << true;
    QTest::newRow("trend chart, longest") << QSize(545, 241) << 1.0 << 8.25 << 2.0 << true;
    QTest::newRow("trend chart, wide labels") << QSize(545, 241) << 1.0 << 8.25 << 0.33 << true;
    QTest::newRow("report chart") << QSize(857, 361) << 1.0 << 8.25 << 30.0 << true;
    QTest::newRow("diagnostics chart, smallest") << QSize(560, 300) << 1.0 << 9.0 << 120.0 << true;
    QTest::newRow("diagnostics chart, large") << QSize(1400, 800) << 1.0 << 9.0 << 120.0 << true;
    QTest::newRow("cramped") << QSize(240, 110) << 1.0 << 9.0 << 120.0 << false;
}

void TestChartFrame::timeTitleKeepsClearOfTheTimeLabels()
{
    QFETCH(QSize, surface);
    QFETCH(qreal, dpr);
    QFETCH(qreal, points);
    QFETCH(double, step);
    QFETCH(bool, titled);
    const QImage image = drawnFrame(surface, dpr, points, labelsEvery(step));
    const int clear = qRound(2 * dpr); // pixels between the title and any label: apart to the eye
    // Below the plot (11000 of 12000 units) only the time labels and the time title are printed.
    const int plotBottom = int(image.height() * 11000.0 / 12000.0) + 1;
    int titlePixels = 0;
    for (int y = plotBottom; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!isTitle(image.pixel(x, y)))
                continue;
            ++titlePixels;
            for (int dy = -clear; dy <= clear; ++dy)
                for (int dx = -clear; dx <= clear; ++dx) {
                    const QPoint near(x + dx, y + dy);
                    if (image.rect().contains(near))
                        QVERIFY2(
                            !isLabel(image.pixel(near)),
                            qPrintable(QStringLiteral("the title touches a label at %1, %2").arg(x).arg(y)));
                }
        }
    if (titled)
        QVERIFY(titlePixels > 0);
}

QTEST_MAIN(TestChartFrame)
#include "tst_ChartFrame.moc"
