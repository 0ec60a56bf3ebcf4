#pragma once

#include "StepTestSettings.h"

#include <QtGlobal>

#include <optional>
#include <span>

// One sample of a step-response test: when the controller measured it (milliseconds of a monotonic
// clock, counted from the run's start: the reply's arrival less the time the line took to carry
// it) and the set point and position it reported, in percent.
struct ResponseSample
{
    qint64 tMs = 0;
    double spPct = 0.0;
    double pvPct = 0.0;
    int step = 0; // 0 while moving to the start and settling, then the step under way from 1
};

// The figures of one step; a time is empty when the response did not get there within the hold.
struct StepFigures
{
    StepMove move;
    std::optional<double> deadTimeS;
    std::optional<double> t63S;
    std::optional<double> t86S;
    std::optional<double> t98S;
    double overshootPct = 0.0;           // beyond the target, in percent of the step
    std::optional<double> finalErrorPct; // mean PV - target over the hold's last second
    // The last entry into +-1 % of the step around the target, from time zero; empty when PV is not
    // within that band at the end of the hold.
    std::optional<double> settlingS;
    // Travel gain: PV's change over the step's change, PV taken as the mean of the hold's last second.
    std::optional<double> gain;
    // Why the figures of a small step deserve less trust ("step of 1.0 %: resolution 0.1 % = 10 %
    // of the step"); empty for steps of 5 % and more.
    QString resolutionNote;
    // T98 is left empty when 2 % of the step is less than two counts of PV: this says so.
    QString t98Note;
    // The actuator had not come to rest before the step began (PV moved more than the start
    // tolerance over the settling time before it).
    bool startedUnsettled = false;
};

// The counts PV comes in: a tenth of a percent.
inline constexpr double PvResolutionPct = 0.1;

// The figures of the step that started (its set point written) at zeroMs and was held holdMs.
// samples holds the whole run in time order; those of the step are picked out by their time.
StepFigures ComputeStepFigures(const StepMove& move, qint64 zeroMs, qint64 holdMs,
                               std::span<const ResponseSample> samples);
