#include "StepChart.h"

#include "ChartFrame.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

double StepChartSpanS(std::span<const ResponseSample> samples, double plannedS)
{
    const double run = samples.empty() ? 0.0 : double(samples.back().tMs) / 1000.0;
    return std::max(10.0, std::ceil(std::max(run, plannedS) / 10.0) * 10.0);
}

void PlotStepChart(QPainter& painter, QSizeF surface, std::span<const ResponseSample> samples, double spanS)
{
    std::array<double, 11> labels{};
    for (int i = 0; i <= 10; ++i)
        labels[std::size_t(i)] = spanS * i / 10.0;
    PlotChartFrame(painter, surface, labels);

    const ChartMap at{surface.width() / ChartUnits, surface.height() / ChartUnits};
    const auto x = [&](qint64 ms) { return 1000.0 + 10000.0 * (double(ms) / 1000.0) / spanS; };
    const auto y = [](double pct) { return 11000.0 - 100.0 * std::clamp(pct, 0.0, 100.0); };
    QPolygonF sp;
    QPolygonF pv;
    sp.reserve(qsizetype(samples.size()));
    pv.reserve(qsizetype(samples.size()));
    for (const ResponseSample& s : samples) {
        sp.append(at(x(s.tMs), y(s.spPct)));
        pv.append(at(x(s.tMs), y(s.pvPct)));
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(255, 255, 0), 0));
    painter.drawPolyline(sp);
    painter.setPen(QPen(QColor(0, 255, 0), 0));
    painter.drawPolyline(pv);
    painter.restore();
}
