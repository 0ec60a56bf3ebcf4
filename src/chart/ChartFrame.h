#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <array>
#include <functional>

class QPainter;

// The charts draw in user units: 12000 x 12000 over the whole surface, y growing downwards; the
// plot area runs from 1000 to 11000 on both axes.
inline constexpr double ChartUnits = 12000.0;

// Maps user units to the surface.
struct ChartMap
{
    double sx, sy;
    QPointF operator()(double x, double y) const { return {x * sx, y * sy}; }
};

// How the toolkit prints a number: a blank where a minus sign would stand, the digits, a blank.
QString PrintedNumber(double value);

// Clears to black and draws the grid, the value labels 0 to 100, the eleven time labels and the
// axis titles. The time title keeps clear of the time labels whatever the surface and the font: on a
// surface too small for any clear place it is left out.
void PlotChartFrame(QPainter& painter, QSizeF surface, const std::array<double, 11>& timeLabels);

// One point of the two traces, in user units: the set point's and the feedback's height at x.
struct TracePoint
{
    double x;
    double spY;
    double pvY;
};

// Draws the set-point trace (yellow) and the feedback trace (green) through points 0 to count - 1,
// aliased. Step by step, so that where they meet the feedback lies over the set point.
void PlotSpPvTraces(QPainter& painter, QSizeF surface, int count,
                    const std::function<TracePoint(int)>& pointAt);
