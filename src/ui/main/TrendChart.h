#pragma once

#include "ChartFrame.h"

#include <QRect>
#include <QSizeF>

#include <array>
#include <cstdint>

class QPainter;

struct TrendPoint
{
    std::int16_t SP = 0; // whole percent
    std::int16_t PV = 0;
};

// The rolling window of the chart: points 0 (oldest) to TrendLength (newest).
struct TrendBuffer
{
    static constexpr int Capacity = 201;
    std::array<TrendPoint, Capacity> points{};
    int TrendLength = 100; // 1 to 200

    // Drops the oldest point and stores the readings, rounded halves to even, as the newest.
    void PushTrendPoint(float sp, float pv);
};

int TrendStepX(int trendLength);
// Percent to user y: 0 % on the bottom grid line (11000), 100 % on the top one (1000).
int TrendY(int percent);
int TrendX(int index, int stepX);

// Redraws the whole chart onto a surface of the given size (logical pixels).
void Plot(QPainter& painter, QSizeF surface, const TrendBuffer& trend);

// The two halves of Plot: the background (clear, grid, labels, titles), which changes only with
// the size and TrendLength, and the two traces over it.
void PlotBackground(QPainter& painter, QSizeF surface, int trendLength);
void PlotTraces(QPainter& painter, QSizeF surface, const TrendBuffer& trend);

// The part of a surface of the given size (logical pixels) that PlotTraces may touch for trend, so
// that a redraw need only restore and show that much.
QRect TraceBounds(QSizeF surface, const TrendBuffer& trend);
