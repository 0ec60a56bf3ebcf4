#include "StepFigures.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

constexpr double DeadBandOfStep = 0.02; // moved by 2 % of the step: the dead time is over
constexpr qint64 FinalWindowMs = 1000;
constexpr double SettlingBandOfStep = 0.01; // within 1 % of the step around the target: settled
constexpr double TrustedStepPct = 5.0;      // smaller steps are marked: a count is 2 % of the step or more

double seconds(qint64 ms)
{
    return double(ms) / 1000.0;
}

// First time PV reaches level going in direction (+1 or -1), interpolated between the samples
// around the crossing; times relative to zeroMs.
std::optional<double> crossing(std::span<const ResponseSample> step, qint64 zeroMs, double level,
                               int direction)
{
    for (std::size_t i = 0; i < step.size(); ++i) {
        if ((step[i].pvPct - level) * direction < 0.0)
            continue;
        if (i == 0)
            return seconds(step[i].tMs - zeroMs);
        const ResponseSample& a = step[i - 1];
        const ResponseSample& b = step[i];
        const double fraction = (level - a.pvPct) / (b.pvPct - a.pvPct);
        return seconds(a.tMs - zeroMs) + fraction * seconds(b.tMs - a.tMs);
    }
    return std::nullopt;
}

} // namespace

StepFigures ComputeStepFigures(const StepMove& move, qint64 zeroMs, qint64 holdMs,
                               std::span<const ResponseSample> samples)
{
    StepFigures figures;
    figures.move = move;
    const auto byTime = [](const ResponseSample& s, qint64 t) { return s.tMs < t; };
    const auto first = std::lower_bound(samples.begin(), samples.end(), zeroMs, byTime);
    const auto last = std::upper_bound(samples.begin(), samples.end(), zeroMs + holdMs,
                                       [](qint64 t, const ResponseSample& s) { return t < s.tMs; });
    const std::span<const ResponseSample> step(first, last);
    if (step.empty())
        return figures;

    const double from = move.fromTenths / 10.0;
    const double to = move.toTenths / 10.0;
    const double size = std::abs(to - from);
    const int direction = to >= from ? 1 : -1;
    // The position when the set point was written: the last answer before it, else the first after.
    const double pv0 = first != samples.begin() ? std::prev(first)->pvPct : first->pvPct;

    for (const ResponseSample& s : step) {
        if ((s.pvPct - pv0) * direction >= DeadBandOfStep * size) {
            figures.deadTimeS = seconds(s.tMs - zeroMs);
            break;
        }
    }
    const auto timeTo = [&](double share) {
        return crossing(step, zeroMs, pv0 + share * (to - pv0), direction);
    };
    figures.t63S = timeTo(0.63);
    figures.t86S = timeTo(0.86);
    figures.t98S = timeTo(0.98);
    if (size < TrustedStepPct)
        figures.resolutionNote =
            //: Why a small step's figures deserve less trust, e.g. "step of 1.0 %: resolution 0.1 % = 10 % of
            //: the step"
            QCoreApplication::translate("StepFigures", "step of %1 %: resolution %2 % = %3 % of the step")
                .arg(QString::number(size, 'f', 1), QString::number(PvResolutionPct, 'f', 1),
                     QString::number(100.0 * PvResolutionPct / size, 'g', 3));
    // 98 % is 2 % short of the target: under two counts it is a count's rounding, not the actuator.
    if ((1.0 - 0.98) * size < 2.0 * PvResolutionPct - 1e-9) {
        figures.t98S.reset();
        figures.t98Note =
            QCoreApplication::translate(
                "StepFigures", "T98 not measured: 2 % of a %1 % step is less than two counts of %2 %")
                .arg(QString::number(size, 'f', 1), QString::number(PvResolutionPct, 'f', 1));
    }

    double beyond = 0.0;
    for (const ResponseSample& s : step)
        beyond = std::max(beyond, (s.pvPct - to) * direction);
    figures.overshootPct = size > 0.0 ? 100.0 * beyond / size : 0.0;

    double sum = 0.0;
    int count = 0;
    for (const ResponseSample& s : step) {
        if (s.tMs >= zeroMs + holdMs - FinalWindowMs) {
            sum += s.pvPct - to;
            ++count;
        }
    }
    if (count > 0) {
        figures.finalErrorPct = sum / count;
        if (size > 0.0)
            figures.gain = (to + *figures.finalErrorPct - pv0) / (to - from);
    }

    // Settled from the last sample outside the band on: the time of the first one after it.
    const double band = SettlingBandOfStep * size;
    if (std::abs(step.back().pvPct - to) <= band) {
        std::size_t i = step.size();
        while (i > 0 && std::abs(step[i - 1].pvPct - to) <= band)
            --i;
        figures.settlingS = seconds(step[i].tMs - zeroMs);
    }
    return figures;
}
