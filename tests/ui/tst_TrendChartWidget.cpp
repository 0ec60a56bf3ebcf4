#include "TrendChartWidget.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

// The chart redraws only where its traces were and are: after any run of readings its surface must
// be the picture a whole redraw gives.
class TestTrendChartWidget : public QObject
{
    Q_OBJECT
private slots:
    void partialRedrawEqualsWholeRedraw_data();
    void partialRedrawEqualsWholeRedraw();
};

void TestTrendChartWidget::partialRedrawEqualsWholeRedraw_data()
{
    QTest::addColumn<int>("trendLength");
    QTest::addColumn<double>("jump"); // how far a reading may move from the last one
    QTest::newRow("steady, 100 points") << 100 << 1.0;
    QTest::newRow("steps, 100 points") << 100 << 60.0;
    QTest::newRow("beyond the scale, 37 points") << 37 << 400.0;
    QTest::newRow("steps, 200 points") << 200 << 30.0;
}

void TestTrendChartWidget::partialRedrawEqualsWholeRedraw()
{
    QFETCH(int, trendLength);
    QFETCH(double, jump);
    TrendChartWidget chart;
    chart.resize(561, 281);
    TrendBuffer trend;
    trend.TrendLength = trendLength;
    QRandomGenerator random(7);
    double sp = 50.0, pv = 50.0;
    for (int i = 0; i < 300; ++i) {
        sp = std::clamp(sp + (random.generateDouble() - 0.5) * jump, -500.0, 500.0);
        pv += (sp - pv) * 0.3;
        trend.PushTrendPoint(float(sp), float(pv));
        chart.plot(trend);
        if (i % 50 != 49)
            continue;
        QImage whole(chart.surface().size(), chart.surface().format());
        whole.setDevicePixelRatio(chart.surface().devicePixelRatio());
        QPainter painter(&whole);
        painter.setFont(chart.font());
        Plot(painter, QSizeF(chart.size()), trend);
        painter.end();
        QCOMPARE(chart.surface(), whole);
    }
}

QTEST_MAIN(TestTrendChartWidget)
#include "tst_TrendChartWidget.moc"
