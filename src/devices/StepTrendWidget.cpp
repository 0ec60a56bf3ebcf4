/*
 * Draws the trend of complete step tests: one line per figure (dead time, T63, T86, T98) against
 * test time, on a white chart with a value axis in seconds, the first and last dates, and a
 * legend. show replaces the points and repaints, and it tells screen readers that the count has
 * changed. Each figure's line joins only the tests that have that figure. Dashed lines across the
 * chart mark the first reference test's values.
 */
#include "StepTrendWidget.h"

#include "AccessibleReadout.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// One plotted figure: the member pointer picks it from each point, name is the untranslated source
// text, colour is used for both line and legend.
struct Series
{
    std::optional<double> StepTrendPoint::*figure;
    const char* name;
    QColor colour;
};
// The names go through translate("StepTrendWidget", ...) where the legend shows them.
const Series AllSeries[] = {
    {&StepTrendPoint::deadTimeS, QT_TRANSLATE_NOOP("StepTrendWidget", "dead time"), QColor(120, 120, 120)},
    {&StepTrendPoint::t63S, "T63", QColor(0, 90, 170)},
    {&StepTrendPoint::t86S, "T86", QColor(0, 140, 70)},
    {&StepTrendPoint::t98S, "T98", QColor(190, 90, 0)}};

} // namespace

StepTrendWidget::StepTrendWidget(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(360, 200);
    // The readout text is built from points_ each time it is asked for, so it follows every show.
    AccessibleReadout::Attach(this, QAccessible::Chart, tr("Step test trend"), [this] {
        //: What a screen reader tells of the chart; the count of tests is more than one or none
        return points_.size() == 1 ? tr("1 complete step test")
                                   : tr("%n complete step tests", nullptr, int(points_.size()));
    });
}

// The x scale takes the front and back points as the time range, so points are expected oldest
// first, as StepTrend sorts them.
void StepTrendWidget::show(std::vector<StepTrendPoint> points)
{
    points_ = std::move(points);
    update();
    AccessibleReadout::Of(this)->valueChanged();
}

void StepTrendWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    // The left margin leaves room for the value labels, the top for the legend row, and the bottom
    // for the dates.
    const QRectF plot = QRectF(rect()).adjusted(metrics.horizontalAdvance(QStringLiteral("00.0 s")) + 8,
                                                metrics.height() + 8, -12, -2 * metrics.height() - 6);
    p.setPen(QColor(160, 160, 160));
    p.drawRect(plot);
    if (points_.empty()) {
        p.setPen(Qt::black);
        p.drawText(plot, Qt::AlignCenter, tr("No complete step test yet"));
        return;
    }
    double top = 0.0;
    for (const StepTrendPoint& point : points_)
        for (const Series& s : AllSeries)
            top = std::max(top, (point.*s.figure).value_or(0.0));
    // 10% headroom rounded up to a half second: a highest figure of 4.2 gives ceil(4.2 × 1.1 × 2)
    // / 2 = ceil(9.24) / 2 = 5.0. With no figure above zero the top is 1.0, so y never divides by
    // zero.
    top = top > 0.0 ? std::ceil(top * 1.1 * 2.0) / 2.0 : 1.0;
    const qint64 first = points_.front().timeUtc.toSecsSinceEpoch();
    const qint64 last = points_.back().timeUtc.toSecsSinceEpoch();
    const auto x = [&](const QDateTime& t) {
        // A single test, or all tests in the same second, is centred, which avoids dividing by
        // zero.
        return last == first
                   ? plot.center().x()
                   : plot.left() + plot.width() * double(t.toSecsSinceEpoch() - first) / double(last - first);
    };
    const auto y = [&](double v) { return plot.bottom() - plot.height() * v / top; };

    p.setPen(Qt::black);
    // Five labels from 0 to top; a top of 2.0 gives 0.0, 0.5, 1.0, 1.5 and 2.0 s.
    for (int k = 0; k <= 4; ++k) {
        const double v = top * k / 4.0;
        p.drawText(QRectF(0, y(v) - metrics.height() / 2.0, plot.left() - 4, metrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(v, 'f', 1) + QStringLiteral(" s"));
    }
    p.drawText(QRectF(plot.left(), plot.bottom() + 2, plot.width() / 2, metrics.height()), Qt::AlignLeft,
               points_.front().timeUtc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd")));
    p.drawText(QRectF(plot.center().x(), plot.bottom() + 2, plot.width() / 2, metrics.height()),
               Qt::AlignRight, points_.back().timeUtc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd")));

    // Only the first test marked as reference is drawn as the reference.
    const auto referenceAt =
        std::find_if(points_.begin(), points_.end(), [](const StepTrendPoint& t) { return t.reference; });
    const StepTrendPoint* reference = referenceAt == points_.end() ? nullptr : &*referenceAt;
    double legendX = plot.left();
    for (const Series& s : AllSeries) {
        // A figure the reference lacks gets no dashed line.
        if (reference && reference->*s.figure) {
            p.setPen(QPen(s.colour, 1, Qt::DashLine));
            p.drawLine(QPointF(plot.left(), y(*(reference->*s.figure))),
                       QPointF(plot.right(), y(*(reference->*s.figure))));
        }
        p.setPen(QPen(s.colour, 2));
        QPainterPath path;
        bool started = false;
        for (const StepTrendPoint& point : points_) {
            const auto v = point.*s.figure;
            // A test without this figure is skipped, and the line joins its neighbours across the
            // gap.
            if (!v)
                continue;
            const QPointF at(x(point.timeUtc), y(*v));
            // The first point with a value starts the path, and each later one extends it.
            started ? path.lineTo(at) : path.moveTo(at);
            started = true;
            p.drawEllipse(at, 2.5, 2.5);
        }
        p.drawPath(path);
        // The legend sample sits at mid-height of the text row above the plot.
        p.drawLine(QPointF(legendX, 4 + metrics.height() / 2.0),
                   QPointF(legendX + 16, 4 + metrics.height() / 2.0));
        p.setPen(Qt::black);
        const QString name = QCoreApplication::translate("StepTrendWidget", s.name);
        p.drawText(QPointF(legendX + 20, 4 + metrics.ascent()), name);
        // Moves on by the 20-pixel sample and gap, the name's width, and 8 pixels of space before
        // the next entry.
        legendX += 28 + metrics.horizontalAdvance(name);
    }
    // The note follows the last legend entry in black.
    p.setPen(Qt::black);
    //: After the chart's legend: the dashed lines across are the reference test's values
    p.drawText(QPointF(legendX + 8, 4 + metrics.ascent()), tr("(dashed: the reference test)"));
}
