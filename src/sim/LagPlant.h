#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>

// A piston that follows its set point as a first-order lag with dead time: a set point that arrives
// at t takes effect at t + deadMs, and the position moves towards the set point in effect as
// dPV/dt = (SP - PV) / tauMs.
struct LagPlantSettings
{
    static constexpr int LongestDeadMs = 10000;
    static constexpr int LongestTauMs = 60000;

    int deadMs = 0;
    int tauMs = 1; // at least 1
};

// When PV has gone the step test's shares of a step that started at rest (its set point arrived
// at 0), in seconds: the dead time (2 %), T63, T86 and T98, as StepFigures names them. The
// controller reports PV rounded to tenths of a percent, so a reading may show a share reached while
// PV is still up to 0.05 (percent of the stroke) short of it.
struct LagPlantTimes
{
    double deadTimeS = 0.0;
    double t63S = 0.0;
    double t86S = 0.0;
    double t98S = 0.0;
};
LagPlantTimes LagPlantFigures(const LagPlantSettings& settings);

// When PV has gone share (0 to below 1) of the way, in seconds after the set point arrived.
double LagPlantTimeTo(const LagPlantSettings& settings, double share);

class LagPlant
{
public:
    // Starts at timeMs with the piston at position, the set point setPointTenths in effect.
    LagPlant(const LagPlantSettings& settings, std::int64_t timeMs, double position, int setPointTenths);

    // A set point (tenths of a percent) arrived at timeMs, not before the plant's own time.
    void receive(std::int64_t timeMs, int setPointTenths);
    // Moves on to timeMs exactly: piecewise between the times queued set points take effect, so the
    // result does not depend on how time is cut into calls.
    void advanceTo(std::int64_t timeMs);

    double position() const { return pv_; }
    int setPointTenths() const { return setPointTenths_; }

private:
    void settleUntil(std::int64_t timeMs);

    // Set points that have not yet taken effect; at the line's fastest pace (about 120 commands a
    // second) the longest dead time never fills it. Beyond, the newest replaces the last one.
    static constexpr std::size_t MaxQueued = 2048;

    LagPlantSettings settings_;
    std::int64_t timeMs_;
    double pv_;
    int setPointTenths_;
    std::deque<std::pair<std::int64_t, int>> queue_; // (due time, tenths)
};
