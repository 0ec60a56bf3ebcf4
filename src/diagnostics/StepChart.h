#pragma once

#include "StepFigures.h"

#include <QSizeF>
#include <QString>

#include <span>
#include <vector>

class QPainter;

// Where a chart is shown: the window's black chart, or a report printed on white.
enum class ChartStyle { Screen, Paper };

// Seconds the chart's time axis spans: the run so far, at least the planned test, rounded up to a
// whole ten seconds so the eleven time labels are round numbers.
double StepChartSpanS(std::span<const ResponseSample> samples, double plannedS);

// A baseline's samples moved onto this test's time line step by step: its step k starts where this
// test's step k starts (by their first samples), so a longer or shorter settling does not shift the
// steps against each other. Its moving to the start and settling ends where this test's first step
// starts. Steps this test has not begun are left out, and each step ends where the next begins.
std::vector<ResponseSample> AlignedBaseline(std::span<const ResponseSample> samples,
                                            std::span<const ResponseSample> baseline);

// The whole chart of a step-response test: 0 to 100 % over spanS seconds, SP and PV, and the
// baseline's PV (aligned step by step here) muted under them when given. On the screen the frame of
// the other charts with SP in yellow and PV in green; on paper dark on white with units and a legend.
void PlotStepChart(QPainter& painter, QSizeF surface, std::span<const ResponseSample> samples, double spanS,
                   std::span<const ResponseSample> baseline = {}, ChartStyle style = ChartStyle::Screen);

// One step close up on paper, under its title: from its first sample over holdS seconds, the value
// axis fitted to the step, SP and PV with the baseline's same step (as AlignedBaseline gives it).
void PlotStepCloseUp(QPainter& painter, QSizeF surface, std::span<const ResponseSample> samples,
                     std::span<const ResponseSample> alignedBaseline, int step, double holdS,
                     const QString& title);
