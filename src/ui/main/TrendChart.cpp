#include "TrendChart.h"

#include "NumberText.h"

#include <QColor>
#include <QPainter>
#include <QString>

#include <algorithm>

namespace {

// Maps user units to the surface.
struct ChartMap
{
    double sx, sy;
    QPointF operator()(double x, double y) const { return {x * sx, y * sy}; }
};

} // namespace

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

QString PrintedNumber(double value)
{
    return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value) + QLatin1Char(' ');
}

void PlotBackground(QPainter& painter, QSizeF surface, int trendLength)
{
    const ChartMap at{surface.width() / ChartUnits, surface.height() / ChartUnits};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF(QPointF(0, 0), surface), Qt::black);

    painter.setPen(QColor(64, 64, 64));
    for (int i = 0; i <= 10; ++i) {
        painter.drawLine(at(1000, 1000 + 1000 * i), at(11000, 1000 + 1000 * i));
        painter.drawLine(at(1000 + 1000 * i, 1000), at(1000 + 1000 * i, 11000));
    }

    // Text keeps its own size; only its top left corner follows the user scale.
    const QFontMetricsF metrics(painter.font());
    auto print = [&](double x, double y, const QString& text) {
        painter.drawText(at(x, y) + QPointF(0, metrics.ascent()), text);
    };
    painter.setPen(QColor(0, 255, 255));
    for (int i = 0; i <= 10; ++i)
        print(500, 10750 - 1000 * i, PrintedNumber(10 * i));
    for (int i = 0; i <= 10; ++i)
        print(800 + 1000 * i, 11000, PrintedNumber(double(i * trendLength) / 100.0));
    painter.setPen(QColor(0, 255, 0));
    print(250, 5500, QStringLiteral("%"));
    print(6250, 11350, QStringLiteral("Time"));
    painter.restore();
}

void PlotTraces(QPainter& painter, QSizeF surface, const TrendBuffer& trend)
{
    const ChartMap at{surface.width() / ChartUnits, surface.height() / ChartUnits};
    const int stepX = TrendStepX(trend.TrendLength);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPen spPen(QColor(255, 255, 0));
    const QPen pvPen(QColor(0, 255, 0));
    for (int i = 0; i < trend.TrendLength; ++i) {
        const TrendPoint& a = trend.points[std::size_t(i)];
        const TrendPoint& b = trend.points[std::size_t(i + 1)];
        const int x1 = TrendX(i, stepX);
        const int x2 = TrendX(i + 1, stepX);
        painter.setPen(spPen);
        painter.drawLine(at(x1, TrendY(a.SP)), at(x2, TrendY(b.SP)));
        painter.setPen(pvPen);
        painter.drawLine(at(x1, TrendY(a.PV)), at(x2, TrendY(b.PV)));
    }
    painter.restore();
}

void Plot(QPainter& painter, QSizeF surface, const TrendBuffer& trend)
{
    PlotBackground(painter, surface, trend.TrendLength);
    PlotTraces(painter, surface, trend);
}
