#pragma once

#include <QString>

#include <optional>
#include <vector>

// What the technician sets for a step-response test. Percentages of the stroke, times in seconds.
struct StepTestSettings
{
    double startPct = 0.0;
    double endPct = 100.0;
    double stepPct = 25.0; // equal to |end - start|: the full-stroke test
    double holdS = 8.0;
    bool roundTrip = true;
    double startTolerancePct = 1.0;
    double startTimeoutS = 30.0;
    // Before the first step PV stays within the start tolerance, changing less than it, this long.
    double settleS = 2.0;
    // Set points in order, each held holdS, in place of start, end, step and round trip when given.
    std::vector<double> sequencePct;
};

// Where the test begins: start, or the sequence's first set point.
double StartPosition(const StepTestSettings& settings);

// The small steps that show resolution and dead band: 0.5, 1, 2 and 5 % up and down around a
// position, back to it after each ("50, 50.5, 50, 49.5, 50, 51, ..."), kept within the stroke.
std::vector<double> SmallStepsSequence(double aroundPct);

// "20,25,20,30,20" (blanks allowed): the set points, or a message naming the first that is no number.
struct ReadSequenceResult
{
    std::vector<double> sequencePct;
    std::optional<QString> error;
};
ReadSequenceResult ReadSequence(const QString& text);

// A message naming the first setting that cannot be run, or nothing when all can.
std::optional<QString> CheckStepTestSettings(const StepTestSettings& settings);

// The consent asked before the actuator moves: "The actuator will move from 0.0 % to 100.0 %. Is the
// process isolated?", over the span of the planned set points, the start among them.
QString MovementQuestion(const StepTestSettings& settings);

// One step of the test: the set point moves from one position to the next, in tenths of a percent
// (the remote set point's resolution).
struct StepMove
{
    int fromTenths = 0;
    int toTenths = 0;
};

// The steps from start towards end (the last one may be shorter) and, on a round trip, the same
// positions back again; or from each set point of the sequence to the next.
std::vector<StepMove> PlanSteps(const StepTestSettings& settings);

// A percentage as the remote set point takes it: tenths, rounded half to even.
int ToTenths(double percent);

// The settings as typed into the window's boxes.
struct StepTestTexts
{
    QString start, end, step, hold, startTolerance, startTimeout;
    bool roundTrip = true;
    QString settle = QStringLiteral("2.0");
    QString sequence; // set points "20,25,20"; when not blank it takes the place of the others
};

// Reads the boxes: the settings, or a message naming the first field that is not a number or
// cannot be run.
struct ReadSettingsResult
{
    StepTestSettings settings;
    std::optional<QString> error;
};
ReadSettingsResult ReadStepTestSettings(const StepTestTexts& texts);
