#include "ChartFrame.h"

#include <QColor>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// The ink of text printed with its top left at topLeft: its blanks have none.
QRectF inkOf(const QFontMetricsF& metrics, QPointF topLeft, const QString& text)
{
    const QString printed = text.trimmed();
    const QPointF origin =
        topLeft + QPointF(metrics.horizontalAdvance(text.left(text.indexOf(printed))), metrics.ascent());
    return metrics.tightBoundingRect(printed).translated(origin);
}

// Where the time axis title is printed (its top left), clear of every time label by a little room:
// under the labels, centred on the plot, where the surface is high enough; else in the row of the
// labels, in the gap nearest its old place (between the labels of the 6th and 7th lines) wide
// enough for it, or after the last label. Nowhere when no place is clear.
std::optional<QPointF> timeTitlePlace(const QFontMetricsF& metrics, QSizeF surface, const ChartMap& at,
                                      const QString& title, const std::array<QRectF, 11>& labels)
{
    const double room = std::max(2.0, metrics.horizontalAdvance(QLatin1Char(' ')) / 2);
    const QRectF ink = metrics.tightBoundingRect(title); // from the text's origin on its base line
    const double lowestTop = surface.height() - room - metrics.ascent() - ink.bottom(); // clear of the edge

    double labelsBottom = 0;
    for (const QRectF& label : labels)
        labelsBottom = std::max(labelsBottom, label.bottom());
    const double underTop = labelsBottom + room - metrics.ascent() - ink.top();
    if (underTop <= lowestTop)
        return QPointF(at(6000, 0).x() - ink.center().x(), underTop);

    struct Gap
    {
        double left, right;
    };
    std::vector<Gap> gaps;
    for (std::size_t i = 0; i + 1 < labels.size(); ++i)
        gaps.push_back({labels[i].right() + room, labels[i + 1].left() - room});
    const double oldPlace = at(6250, 0).x() + ink.width() / 2;
    std::stable_sort(gaps.begin(), gaps.end(), [oldPlace](const Gap& a, const Gap& b) {
        return std::abs((a.left + a.right) / 2 - oldPlace) < std::abs((b.left + b.right) / 2 - oldPlace);
    });
    gaps.push_back({labels.back().right() + room, surface.width()});
    const double rowTop = std::min(at(0, 11350).y(), lowestTop);
    for (const Gap& gap : gaps)
        if (gap.right - gap.left >= ink.width())
            return QPointF((gap.left + gap.right) / 2 - ink.center().x(), rowTop);
    return std::nullopt;
}

} // namespace

QString PrintedNumber(double value)
{
    return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value) + QLatin1Char(' ');
}

void PlotChartFrame(QPainter& painter, QSizeF surface, const std::array<double, 11>& timeLabels)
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
    std::array<QRectF, 11> timeInk;
    for (int i = 0; i <= 10; ++i) {
        const QString label = PrintedNumber(timeLabels[std::size_t(i)]);
        print(800 + 1000 * i, 11000, label);
        timeInk[std::size_t(i)] = inkOf(metrics, at(800 + 1000 * i, 11000), label);
    }
    painter.setPen(QColor(0, 255, 0));
    print(250, 5500, QStringLiteral("%"));
    //: The title of the charts' time axis.
    const QString timeTitle = QCoreApplication::translate("ChartFrame", "Time");
    if (const auto place = timeTitlePlace(metrics, surface, at, timeTitle, timeInk))
        painter.drawText(*place + QPointF(0, metrics.ascent()), timeTitle);
    painter.restore();
}

void PlotSpPvTraces(QPainter& painter, QSizeF surface, int count,
                    const std::function<TracePoint(int)>& pointAt)
{
    if (count < 2)
        return;
    const ChartMap at{surface.width() / ChartUnits, surface.height() / ChartUnits};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPen spPen(QColor(255, 255, 0));
    const QPen pvPen(QColor(0, 255, 0));
    TracePoint a = pointAt(0);
    for (int i = 1; i < count; ++i) {
        const TracePoint b = pointAt(i);
        painter.setPen(spPen);
        painter.drawLine(at(a.x, a.spY), at(b.x, b.spY));
        painter.setPen(pvPen);
        painter.drawLine(at(a.x, a.pvY), at(b.x, b.pvY));
        a = b;
    }
    painter.restore();
}
