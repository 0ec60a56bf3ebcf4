#pragma once

#include "StepResults.h"

#include <QStringList>

#include <optional>
#include <span>

// The limits a test bench holds a step-response test to: the longest T98 it takes, and no time
// figure more than 20 % longer than in an earlier test of the same actuator.
struct StepLimits
{
    std::optional<double> maxT98S;
    const BaselineFigures* baseline = nullptr;
};

// One line for each figure beyond its limit, e.g. "step 2 (25.0 -> 50.0 %): T98 9.120 s, limit 8.000 s".
// A T98 that was not reached within the hold exceeds the limit too, and so does a time the baseline
// has that this test did not reach.
QStringList ExceededLimits(std::span<const StepFigures> figures, const StepLimits& limits);

// Whether the baseline holds every one of these steps, in the same place.
bool BaselineCoversSteps(const BaselineFigures& baseline, std::span<const StepMove> moves);

// "step 2 of 8 (25.0 -> 50.0 %): dead time 0.210 s, T63 1.530 s, T86 -, T98 -, overshoot 0.0 %,
// final error -3.2 %".
QString StepProgressLine(int index, int count, const StepFigures& figures);

// "dead time", "T63", ... as the lines above name them.
QString FigureName(Figure figure);
