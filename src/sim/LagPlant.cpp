/*
 * Models a piston that follows its set point with dead time and then a first-order lag. receive()
 * queues each new set point with its due time, and advanceTo() walks through the due times,
 * settling exactly between them. LagPlantFigures gives the times a step test should measure for
 * given settings.
 */
#include "LagPlant.h"

#include <algorithm>
#include <cmath>

LagPlantTimes LagPlantFigures(const LagPlantSettings& settings)
{
    // The shares the step test measures; 63.2 % and 86.5 % would be DEAD + TAU and DEAD + 2 TAU.
    return {LagPlantTimeTo(settings, 0.02), LagPlantTimeTo(settings, 0.63), LagPlantTimeTo(settings, 0.86),
            LagPlantTimeTo(settings, 0.98)};
}

double LagPlantTimeTo(const LagPlantSettings& settings, double share)
{
    // For example, a dead time of 500 ms and a tau of 2000 ms with share 0.63 give 0.5 + 2 ×
    // ln(1/0.37) ≈ 2.49 s.
    return (settings.deadMs + settings.tauMs * std::log(1.0 / (1.0 - share))) / 1000.0;
}

LagPlant::LagPlant(const LagPlantSettings& settings, std::int64_t timeMs, double position, int setPointTenths)
    : settings_(settings), timeMs_(timeMs), pv_(position), setPointTenths_(setPointTenths)
{
    // Keeping tau at 1 or more keeps the division in settleUntil away from zero.
    settings_.tauMs = std::max(settings_.tauMs, 1);
}

void LagPlant::receive(std::int64_t timeMs, int setPointTenths)
{
    const int latest = queue_.empty() ? setPointTenths_ : queue_.back().second;
    if (setPointTenths == latest)
        return;
    if (queue_.size() >= MaxQueued)
        queue_.pop_back();
    // An arrival stamped before the plant's own time counts from that time, so no set point takes
    // effect in the past.
    queue_.emplace_back(std::max(timeMs, timeMs_) + settings_.deadMs, setPointTenths);
}

void LagPlant::advanceTo(std::int64_t timeMs)
{
    while (!queue_.empty() && queue_.front().first <= timeMs) {
        settleUntil(queue_.front().first);
        setPointTenths_ = queue_.front().second;
        queue_.pop_front();
    }
    settleUntil(timeMs);
}

void LagPlant::settleUntil(std::int64_t timeMs)
{
    if (timeMs <= timeMs_)
        return;
    const double dt = double(timeMs - timeMs_);
    const double target = setPointTenths_ / 10.0;
    // PV covers 1 − e^(−dt/tau) of the remaining distance, with expm1 keeping small steps
    // accurate. Because these factors multiply, splitting an interval gives the same position.
    pv_ += (target - pv_) * -std::expm1(-dt / settings_.tauMs);
    timeMs_ = timeMs;
}
