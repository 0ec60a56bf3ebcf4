#pragma once

#include "StepFigures.h"

#include <QSizeF>

#include <span>

class QPainter;

// Seconds the chart's time axis spans: the run so far, at least the planned test, rounded up to a
// whole ten seconds so the eleven time labels are round numbers.
double StepChartSpanS(std::span<const ResponseSample> samples, double plannedS);

// The whole chart of a step-response test: the frame of the other charts (grid, 0 to 100 %, time
// labels in seconds) with SP in yellow and PV in green over it.
void PlotStepChart(QPainter& painter, QSizeF surface, std::span<const ResponseSample> samples, double spanS);
