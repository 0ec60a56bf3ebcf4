#include "ChartFrame.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>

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
    for (int i = 0; i <= 10; ++i)
        print(800 + 1000 * i, 11000, PrintedNumber(timeLabels[std::size_t(i)]));
    painter.setPen(QColor(0, 255, 0));
    print(250, 5500, QStringLiteral("%"));
    print(6250, 11350, QStringLiteral("Time"));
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
