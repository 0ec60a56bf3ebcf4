/*
 * Holds the rolling SP/PV trend and maps it into chart user units: x from 1000 and y from 11000 (0
 * %) up to 1000 (100 %). Plot draws the background and then the traces over it. TraceBounds gives
 * the pixel box those traces can touch, so a caller can restore and repaint only that area.
 */
#include "TrendChart.h"

#include "NumberText.h"

#include <QPainter>
#include <QString>

#include <algorithm>

void TrendBuffer::PushTrendPoint(float sp, float pv)
{
    // With TrendLength 100, points 1 to 100 move down to 0 to 99 and the new point takes slot 100.
    // Slots above TrendLength are left untouched.
    std::copy(points.begin() + 1, points.begin() + TrendLength + 1, points.begin());
    points[std::size_t(TrendLength)] = {ToInt16Saturated(sp), ToInt16Saturated(pv)};
}

int TrendStepX(int trendLength)
{
    // Ten thousand units are spread over the points: 100 gives 100, 200 gives 50, and 3 gives
    // 3333.
    return int(RoundHalfEven(10000.0 / trendLength));
}

// 32-bit arithmetic: readings far beyond 100 % stay where they belong instead of wrapping.
int TrendY(int percent)
{
    // 0 % maps to 11000, 100 % to 1000 and 150 % to −4000.
    return 11000 - 100 * percent;
}

int TrendX(int index, int stepX)
{
    // With a step of 100, index 0 lands at 1000 and index 100 at 11000.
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
    // TrendLength + 1 points are drawn, from the oldest at index 0 to the newest.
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

QRect TraceBounds(QSizeF surface, const TrendBuffer& trend)
{
    int low = TrendY(trend.points[0].SP);
    int high = low;
    for (int i = 0; i <= trend.TrendLength; ++i) {
        const TrendPoint& p = trend.points[std::size_t(i)];
        low = std::min({low, TrendY(p.SP), TrendY(p.PV)});
        high = std::max({high, TrendY(p.SP), TrendY(p.PV)});
    }
    // These factors turn user units into logical pixels of the surface.
    const double sx = surface.width() / ChartUnits;
    const double sy = surface.height() / ChartUnits;
    const int stepX = TrendStepX(trend.TrendLength);
    // A line of one pixel may touch the pixels beside its ends: keep two pixels of room.
    const QRectF traces(QPointF(TrendX(0, stepX) * sx, low * sy),
                        QPointF(TrendX(trend.TrendLength, stepX) * sx, high * sy));
    // toAlignedRect rounds outward before the margin is added, and the result is cut to the
    // surface.
    const QRect room = traces.toAlignedRect().adjusted(-2, -2, 2, 2);
    return room.intersected(QRect(QPoint(0, 0), surface.toSize()));
}
