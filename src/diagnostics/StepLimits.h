#pragma once

#include "StepResults.h"

#include <QStringList>

#include <optional>
#include <span>

// The limits a test bench holds a step-response test to: the longest dead time, T63, T86 and T98 of
// a step, its largest overshoot, and no time figure more than 20 % longer than in an earlier test of
// the same actuator.
struct StepLimits
{
    std::optional<double> maxDeadTimeS;
    std::optional<double> maxT63S;
    std::optional<double> maxT86S;
    std::optional<double> maxT98S;
    std::optional<double> maxOvershootPct;
    const BaselineFigures* baseline = nullptr;

    // The limit of a figure, if it has one (the baseline's aside).
    std::optional<double> of(Figure figure) const;
    // Whether the test is held to anything: a limit or a baseline.
    bool any() const;
};

// One line for each figure beyond its limit, e.g. "step 2 (25.0 -> 50.0 %): T63 1.530 s, limit 1.200 s".
// A time that was not reached within the hold exceeds its limit too ("T98 not reached within the
// hold, limit 8.000 s"), and so does a time the baseline has that this test did not reach.
QStringList ExceededLimits(std::span<const StepFigures> figures, const StepLimits& limits);

// Whether the baseline holds every one of these steps, in the same place.
bool BaselineCoversSteps(const BaselineFigures& baseline, std::span<const StepMove> moves);

// "step 2 of 8 (25.0 -> 50.0 %): dead time 0.210 s, T63 1.530 s, T86 -, T98 -, overshoot 0.0 %,
// final error -3.2 %".
QString StepProgressLine(int index, int count, const StepFigures& figures);

// "dead time", "T63", ... as the lines above name them.
QString FigureName(Figure figure);
