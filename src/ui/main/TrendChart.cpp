#include "TrendChart.h"

#include "NumberText.h"

#include <QPainter>
#include <QString>

#include <algorithm>

void TrendBuffer::PushTrendPoint(float sp, float pv)
{
    std::copy(points.begin() + 1, points.begin() + TrendLength + 1, points.begin());
    points[std::size_t(TrendLength)] = {ToInt16Saturated(sp), ToInt16Saturated(pv)};
}

int TrendStepX(int trendLength)
{
    return int(RoundHalfEven(10000.0 / trendLength));
}

// 32-bit arithmetic: readings far beyond 100 % stay where they belong instead of wrapping.
int TrendY(int percent)
{
    return 11000 - 100 * percent;
}

int TrendX(int index, int stepX)
{
    return 1000 + stepX * index;
}

void PlotBackground(QPainter& painter, QSizeF surface, int trendLength)
{
    std::array<double, 11> timeLabels{};
    for (int i = 0; i <= 10; ++i)
        timeLabels[std::size_t(i)] = double(i * trendLength) / 100.0; // points 0.1 s apart
    PlotChartFrame(painter, surface, timeLabels);
}

void PlotTraces(QPainter& painter, QSizeF surface, const TrendBuffer& trend)
{
    const int stepX = TrendStepX(trend.TrendLength);
    PlotSpPvTraces(painter, surface, trend.TrendLength + 1, [&](int i) {
        const TrendPoint& p = trend.points[std::size_t(i)];
        return TracePoint{double(TrendX(i, stepX)), double(TrendY(p.SP)), double(TrendY(p.PV))};
    });
}

void Plot(QPainter& painter, QSizeF surface, const TrendBuffer& trend)
{
    PlotBackground(painter, surface, trend.TrendLength);
    PlotTraces(painter, surface, trend);
}
