/*
 * Draws step-response charts with a QPainter in two styles. The screen style reuses the shared
 * chart frame in chart units. The paper style lays out every gap and pen in millimetres taken from
 * the device's logical DPI, with labelled grid steps and a legend. PlotStepChart first moves the
 * baseline onto this run step by step through AlignedBaseline, then picks the style.
 * PlotStepCloseUp cuts one step's samples out, fits the value axis to them and draws on paper. The
 * paper helpers share the PaperAxes mapping and the Paper colours, and each saves and restores the
 * painter around its own changes.
 */
#include "StepChart.h"

#include "ChartFrame.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace {

// The time of each step's first sample, by step.
std::map<int, qint64> firstTimes(std::span<const ResponseSample> samples)
{
    std::map<int, qint64> first;
    // emplace leaves an existing key alone, so each step keeps the time of the first of its
    // samples in input order.
    for (const ResponseSample& s : samples)
        first.emplace(s.step, s.tMs);
    return first;
}

// Colours of the traces and the frame on white paper: dark enough to print, SP and PV told apart
// by hue as on the screen, the baseline light under them.
struct PaperColours
{
    QColor frame{90, 90, 90};
    QColor grid{220, 220, 220};
    QColor text{40, 40, 40};
    QColor sp{215, 130, 0};
    QColor pv{0, 130, 60};
    QColor baseline{180, 180, 180};
};
const PaperColours Paper;

const QColor ScreenBaseline(110, 110, 110);

// A round distance between grid lines giving about `lines` intervals over range.
double niceStep(double range, int lines)
{
    // Example: range 60 over 10 lines gives raw 6 and magnitude 1; none of 1, 2, 2.5 or 5 reaches
    // 6, so the step is 10. Range 37 gives raw 3.7 and picks 5. The 1e-12 lets a raw value that
    // equals a candidate pick it despite rounding.
    const double raw = range / lines;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 5.0})
        if (m * magnitude >= raw - 1e-12)
            return m * magnitude;
    return 10.0 * magnitude;
}

// The decimals that print every multiple of step exactly.
int decimalsFor(double step)
{
    int decimals = 0;
    // Example: 2.5 is not whole (0.5 off), but 25 is, so one decimal; the count stops at three
    // whatever the step.
    while (decimals < 3 &&
           std::abs(std::round(step * std::pow(10.0, decimals)) - step * std::pow(10.0, decimals)) > 1e-6)
        ++decimals;
    return decimals;
}

// A plot area on paper: seconds and percent mapped into the rectangle.
struct PaperAxes
{
    QRectF plot;
    double t0S, t1S;
    double v0Pct, v1Pct;
    double tStep, vStep;

    QPointF at(double tS, double pct) const
    {
        // y is measured up from the bottom edge because device y grows downward; e.g. t0S 0, t1S
        // 60, left 100, width 600 puts 30 s at x 400.
        return {plot.left() + plot.width() * (tS - t0S) / (t1S - t0S),
                plot.bottom() - plot.height() * (pct - v0Pct) / (v1Pct - v0Pct)};
    }
};

double millimetre(const QPainter& painter)
{
    // Pixels per millimetre (25.4 mm to the inch), so widths and gaps keep their size on a printer
    // and on a screen alike.
    return painter.device()->logicalDpiX() / 25.4;
}

// The grid, the frame, the labels of both axes and their titles below and left of the plot.
void plotPaperFrame(QPainter& painter, const PaperAxes& axes)
{
    const double mm = millimetre(painter);
    const QFontMetricsF metrics(painter.font(), painter.device());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Paper.grid, 0.15 * mm));
    // Intervals that fit whole; the 1e-9 keeps an exact multiple from losing its last line to
    // rounding. Example: 60 s in 10 s steps gives 6 intervals, so 7 lines including both edges.
    const int tLines = int(std::floor((axes.t1S - axes.t0S) / axes.tStep + 1e-9));
    const int vLines = int(std::floor((axes.v1Pct - axes.v0Pct) / axes.vStep + 1e-9));
    for (int i = 0; i <= tLines; ++i) {
        const double t = axes.t0S + i * axes.tStep;
        painter.drawLine(axes.at(t, axes.v0Pct), axes.at(t, axes.v1Pct));
    }
    for (int i = 0; i <= vLines; ++i) {
        const double v = axes.v0Pct + i * axes.vStep;
        painter.drawLine(axes.at(axes.t0S, v), axes.at(axes.t1S, v));
    }
    painter.setPen(QPen(Paper.frame, 0.2 * mm));
    painter.drawRect(axes.plot);

    painter.setPen(Paper.text);
    const int tDecimals = decimalsFor(axes.tStep);
    for (int i = 0; i <= tLines; ++i) {
        const double t = axes.t0S + i * axes.tStep;
        const QString label = QString::number(t, 'f', tDecimals);
        const QPointF p = axes.at(t, axes.v0Pct);
        // Each time label is centred under its line, its top 0.8 mm below the plot.
        painter.drawText(
            QPointF(p.x() - metrics.horizontalAdvance(label) / 2, p.y() + 0.8 * mm + metrics.ascent()),
            label);
    }
    const int vDecimals = decimalsFor(axes.vStep);
    for (int i = 0; i <= vLines; ++i) {
        const double v = axes.v0Pct + i * axes.vStep;
        const QString label = QString::number(v, 'f', vDecimals);
        const QPointF p = axes.at(axes.t0S, v);
        // Value labels end 1 mm left of the plot and are centred on their grid line by half the
        // ascent less half the descent.
        painter.drawText(QPointF(p.x() - 1.0 * mm - metrics.horizontalAdvance(label),
                                 p.y() + metrics.ascent() / 2 - metrics.descent() / 2),
                         label);
    }
    const QString timeTitle = QCoreApplication::translate("StepChart", "Time (s)");
    // The time title sits one label line and 1.6 mm below the plot.
    painter.drawText(QPointF(axes.plot.center().x() - metrics.horizontalAdvance(timeTitle) / 2,
                             axes.plot.bottom() + 1.6 * mm + metrics.height() + metrics.ascent()),
                     timeTitle);
    //: The axis of the position, in percent of the stroke
    const QString valueTitle = QCoreApplication::translate("StepChart", "Stroke (%)");
    // The origin goes left of the widest value label, "100.0", and half the title's width below
    // the plot's middle; after the -90 degree turn the text reads upward, centred on the plot's
    // height.
    painter.translate(axes.plot.left() - 2.0 * mm - metrics.horizontalAdvance(QStringLiteral("100.0")) -
                          metrics.descent(),
                      axes.plot.center().y() + metrics.horizontalAdvance(valueTitle) / 2);
    painter.rotate(-90);
    painter.drawText(QPointF(0, 0), valueTitle);
    // This undoes the pens, the render hint, the translation and the rotation together.
    painter.restore();
}

// The room the labels and titles of plotPaperFrame take around the plot.
QRectF paperPlotArea(const QPainter& painter, const QRectF& surface, double topRoom)
{
    const double mm = millimetre(painter);
    const QFontMetricsF metrics(painter.font(), painter.device());
    // The margins match plotPaperFrame's layout: left holds "100.0", the rotated title one line
    // high, and 3 mm of gaps; bottom holds two lines and 2 mm; right holds half of "100" so that
    // the last time label, centred on the right edge, still fits.
    const double left = 3.0 * mm + metrics.horizontalAdvance(QStringLiteral("100.0")) + metrics.height();
    const double bottom = 2.0 * mm + 2.0 * metrics.height();
    const double right = metrics.horizontalAdvance(QStringLiteral("100")) / 2 + 0.5 * mm;
    return surface.adjusted(left, topRoom, -right, -bottom);
}

// One trace through the samples, times counted from zeroMs, clipped to the plot.
void plotPaperTrace(QPainter& painter, const PaperAxes& axes, std::span<const ResponseSample> samples,
                    qint64 zeroMs, double ResponseSample::*value, const QPen& pen)
{
    QPolygonF line;
    line.reserve(qsizetype(samples.size()));
    for (const ResponseSample& s : samples)
        line.append(axes.at(double(s.tMs - zeroMs) / 1000.0, s.*value));
    painter.save();
    // The clip stops points outside the axes' ranges, such as samples past the hold or PV beyond a
    // close-up's value range, from drawing over the labels.
    painter.setClipRect(axes.plot);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(pen);
    painter.drawPolyline(line);
    painter.restore();
}

struct LegendEntry
{
    QString name;
    QPen pen;
};

// Short line samples and their names in a row from topLeft.
void plotLegend(QPainter& painter, QPointF topLeft, const std::vector<LegendEntry>& entries)
{
    const double mm = millimetre(painter);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double middle = topLeft.y() + metrics.height() / 2;
    double x = topLeft.x();
    painter.save();
    for (const LegendEntry& entry : entries) {
        painter.setPen(entry.pen);
        painter.drawLine(QPointF(x, middle), QPointF(x + 6 * mm, middle));
        // Each entry is a 6 mm line, a 1.5 mm gap, its name, then 5 mm before the next entry.
        x += 7.5 * mm;
        painter.setPen(Paper.text);
        painter.drawText(QPointF(x, topLeft.y() + metrics.ascent()), entry.name);
        x += metrics.horizontalAdvance(entry.name) + 5 * mm;
    }
    painter.restore();
}

struct PaperPens
{
    QPen sp, pv, baseline;
};

PaperPens paperPens(const QPainter& painter)
{
    const double mm = millimetre(painter);
    // The baseline pen is twice as wide as the traces and light, so it reads as a band under them.
    return {QPen(Paper.sp, 0.3 * mm), QPen(Paper.pv, 0.3 * mm), QPen(Paper.baseline, 0.6 * mm)};
}

void plotScreenChart(QPainter& painter, QSizeF surface, std::span<const ResponseSample> samples, double spanS,
                     std::span<const ResponseSample> baseline)
{
    std::array<double, 11> labels{};
    // Eleven labels at tenths of the span; e.g. 60 s gives 0, 6, ... 60.
    for (int i = 0; i <= 10; ++i)
        labels[std::size_t(i)] = spanS * i / 10.0;
    PlotChartFrame(painter, surface, labels);

    const ChartMap at{surface.width() / ChartUnits, surface.height() / ChartUnits};
    // Time 0 lands at 1000 chart units and spanS at 11000, so 30 s of 60 s is 6000. Percent runs
    // from 11000 at 0 % up to 1000 at 100 %, clamped to 0 to 100. at turns chart units into the
    // surface's pixels.
    const auto x = [&](qint64 ms) { return 1000.0 + 10000.0 * (double(ms) / 1000.0) / spanS; };
    const auto y = [](double pct) { return 11000.0 - 100.0 * std::clamp(pct, 0.0, 100.0); };
    const auto trace = [&](std::span<const ResponseSample> points, double ResponseSample::*value) {
        QPolygonF line;
        line.reserve(qsizetype(points.size()));
        for (const ResponseSample& s : points)
            line.append(at(x(s.tMs), y(s.*value)));
        return line;
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The baseline is drawn first so SP and PV paint over it; width 0 gives one-pixel cosmetic
    // lines.
    painter.setPen(QPen(ScreenBaseline, 2));
    painter.drawPolyline(trace(baseline, &ResponseSample::pvPct));
    painter.setPen(QPen(QColor(255, 255, 0), 0));
    painter.drawPolyline(trace(samples, &ResponseSample::spPct));
    painter.setPen(QPen(QColor(0, 255, 0), 0));
    painter.drawPolyline(trace(samples, &ResponseSample::pvPct));
    painter.restore();
}

void plotPaperChart(QPainter& painter, QSizeF surface, std::span<const ResponseSample> samples, double spanS,
                    std::span<const ResponseSample> baseline)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QRectF whole(QPointF(0, 0), surface);
    painter.fillRect(whole, Qt::white);
    // The room above the plot, 1.6 lines high, is for the legend. Values span 0 to 100 % in 10 %
    // steps, and time uses niceStep: 60 s gives 10 s intervals.
    const PaperAxes axes{paperPlotArea(painter, whole, 1.6 * metrics.height()),
                         0.0,
                         spanS,
                         0.0,
                         100.0,
                         niceStep(spanS, 10),
                         10.0};
    plotPaperFrame(painter, axes);
    const PaperPens pens = paperPens(painter);
    // Sample times already count from the run's start, so zeroMs is 0.
    plotPaperTrace(painter, axes, baseline, 0, &ResponseSample::pvPct, pens.baseline);
    plotPaperTrace(painter, axes, samples, 0, &ResponseSample::spPct, pens.sp);
    plotPaperTrace(painter, axes, samples, 0, &ResponseSample::pvPct, pens.pv);
    //: The set point's curve in the chart's legend
    std::vector<LegendEntry> legend{{QCoreApplication::translate("StepChart", "SP"), pens.sp},
                                    //: The position's (process value's) curve in the chart's legend
                                    {QCoreApplication::translate("StepChart", "PV"), pens.pv}};
    // Baseline PV is added to the legend only when some baseline samples survived the alignment.
    if (!baseline.empty())
        //: The baseline test's position curve in the chart's legend
        legend.push_back({QCoreApplication::translate("StepChart", "Baseline PV"), pens.baseline});
    plotLegend(painter, QPointF(axes.plot.left(), 0), legend);
}

} // namespace

double StepChartSpanS(std::span<const ResponseSample> samples, double plannedS)
{
    const double run = samples.empty() ? 0.0 : double(samples.back().tMs) / 1000.0;
    // Example: last sample at 43.2 s with 30 s planned gives 50 s. No samples and nothing planned
    // still gives the 10 s minimum.
    return std::max(10.0, std::ceil(std::max(run, plannedS) / 10.0) * 10.0);
}

std::vector<ResponseSample> AlignedBaseline(std::span<const ResponseSample> samples,
                                            std::span<const ResponseSample> baseline)
{
    std::vector<ResponseSample> aligned;
    if (samples.empty())
        return aligned;
    const std::map<int, qint64> here = firstTimes(samples);
    const std::map<int, qint64> there = firstTimes(baseline);
    // The shift of a step: the difference of its first samples; the way to the start goes with
    // the first step, so that it leads into it.
    const auto shiftOf = [&](int step) -> std::optional<qint64> {
        // Example: this run's step 1 starts at 12000 ms and the baseline's at 15000, so the shift
        // is -3000 and a baseline sample at 16000 lands at 13000. Step 0 borrows step 1's shift
        // when both runs have a step 1.
        const int by = step == 0 && here.contains(1) && there.contains(1) ? 1 : step;
        if (by == 0)
            return here.at(0) - there.at(0);
        if (!here.contains(by))
            return std::nullopt;
        return here.at(by) - there.at(by);
    };
    // Shifts are cached per step, so each one is worked out once.
    std::map<int, std::optional<qint64>> shifts;
    for (const ResponseSample& b : baseline) {
        // Baseline steps this run has not reached are skipped here, so shiftOf only ever sees
        // steps present in both maps.
        if (!here.contains(b.step))
            continue;
        auto shift = shifts.find(b.step);
        if (shift == shifts.end())
            shift = shifts.emplace(b.step, shiftOf(b.step)).first;
        if (!shift->second)
            continue;
        const qint64 t = b.tMs + *shift->second;
        const auto next = here.find(b.step + 1);
        // This drops points before this run's first sample and points at or after its next step's
        // start. Example: if step 2 starts at 42000, a step-1 point shifted to 42500 is dropped.
        if (t < samples.front().tMs || (next != here.end() && t >= next->second))
            continue;
        aligned.push_back({t, b.spPct, b.pvPct, b.step});
    }
    return aligned;
}

void PlotStepChart(QPainter& painter, QSizeF surface, std::span<const ResponseSample> samples, double spanS,
                   std::span<const ResponseSample> baseline, ChartStyle style)
{
    // The alignment is done once per draw and serves both styles.
    const std::vector<ResponseSample> aligned = AlignedBaseline(samples, baseline);
    if (style == ChartStyle::Screen)
        plotScreenChart(painter, surface, samples, spanS, aligned);
    else
        plotPaperChart(painter, surface, samples, spanS, aligned);
}

void PlotStepCloseUp(QPainter& painter, QSizeF surface, std::span<const ResponseSample> samples,
                     std::span<const ResponseSample> alignedBaseline, int step, double holdS,
                     const QString& title)
{
    const auto ofStep = [step](const ResponseSample& s) { return s.step == step; };
    const auto first = std::find_if(samples.begin(), samples.end(), ofStep);
    if (first == samples.end())
        return;
    // A step's samples lie together, from its first match up to the first sample of another step;
    // with no match nothing is drawn.
    const auto last = std::find_if_not(first, samples.end(), ofStep);
    // The sample before the step shows the level it starts from.
    const std::span<const ResponseSample> shown(first == samples.begin() ? first : first - 1, last);
    const auto baseFirst = std::find_if(alignedBaseline.begin(), alignedBaseline.end(), ofStep);
    // When the baseline lacks the step, both ends are its end and the span is empty.
    const std::span<const ResponseSample> baseShown(
        baseFirst, std::find_if_not(baseFirst, alignedBaseline.end(), ofStep));

    // The range starts from the step's target SP and the SP of the sample shown before it (the
    // starting level), then widens to every PV shown.
    double lo = std::min(first->spPct, shown.front().spPct);
    double hi = std::max(first->spPct, shown.front().spPct);
    for (std::span<const ResponseSample> points : {shown, baseShown})
        for (const ResponseSample& s : points) {
            lo = std::min(lo, s.pvPct);
            hi = std::max(hi, s.pvPct);
        }
    // Example: SP 40 to 50 and PV from 40 to 51 give pad 1.1, a 5 % step over 13.2, and an axis
    // from 35 to 55. The bottom is never below 0, and the top is at least one step above it.
    const double pad = std::max(0.1 * (hi - lo), 0.2);
    const double vStep = niceStep(hi - lo + 2 * pad, 4);
    const double v0 = std::max(0.0, std::floor((lo - pad) / vStep) * vStep);
    const double v1 = std::max(v0 + vStep, std::ceil((hi + pad) / vStep) * vStep);

    const QFontMetricsF metrics(painter.font(), painter.device());
    const QRectF whole(QPointF(0, 0), surface);
    painter.fillRect(whole, Qt::white);
    QFont bold = painter.font();
    bold.setBold(true);
    painter.save();
    painter.setFont(bold);
    painter.setPen(Paper.text);
    // The ascent comes from the regular font's metrics measured before bolding, and the title sits
    // at the surface's top.
    painter.drawText(QPointF(0, metrics.ascent()), title);
    painter.restore();
    const PaperAxes axes{
        paperPlotArea(painter, whole, 1.5 * metrics.height()), 0.0, holdS, v0, v1, niceStep(holdS, 4), vStep};
    plotPaperFrame(painter, axes);
    const PaperPens pens = paperPens(painter);
    // Times count from the step's first sample. The sample before it falls at a negative time, so
    // the clip cuts its segment at the left edge.
    plotPaperTrace(painter, axes, baseShown, first->tMs, &ResponseSample::pvPct, pens.baseline);
    plotPaperTrace(painter, axes, shown, first->tMs, &ResponseSample::spPct, pens.sp);
    plotPaperTrace(painter, axes, shown, first->tMs, &ResponseSample::pvPct, pens.pv);
}
