#include "StepTestSettings.h"

#include "NumberText.h"

#include <QLocale>

#include <cmath>
#include <cstdlib>

namespace {
bool inStroke(double percent)
{
    return percent >= 0.0 && percent <= 100.0; // false for NaN too
}
} // namespace

std::optional<QString> CheckStepTestSettings(const StepTestSettings& s)
{
    if (!inStroke(s.startPct))
        return QStringLiteral("Start must be from 0.0 to 100.0 %.");
    if (!inStroke(s.endPct))
        return QStringLiteral("End must be from 0.0 to 100.0 %.");
    if (ToTenths(s.startPct) == ToTenths(s.endPct))
        return QStringLiteral("End must differ from Start.");
    if (!inStroke(s.stepPct) || ToTenths(s.stepPct) == 0)
        return QStringLiteral("Step must be more than 0.0 and at most 100.0 %.");
    if (!(s.holdS >= 1.0 && s.holdS <= 3600.0))
        return QStringLiteral("Hold must be from 1.0 to 3600.0 s.");
    if (!inStroke(s.startTolerancePct) || ToTenths(s.startTolerancePct) == 0)
        return QStringLiteral("Start tolerance must be more than 0.0 and at most 100.0 %.");
    if (!(s.startTimeoutS >= 1.0 && s.startTimeoutS <= 3600.0))
        return QStringLiteral("Start timeout must be from 1.0 to 3600.0 s.");
    if (!(s.settleS >= 0.0 && s.settleS <= 600.0))
        return QStringLiteral("Settling time must be from 0.0 to 600.0 s.");
    if (s.settleS >= s.startTimeoutS)
        return QStringLiteral("Start timeout must be longer than the settling time.");
    return std::nullopt;
}

int ToTenths(double percent)
{
    return int(RoundHalfEven(percent * 10.0));
}

std::vector<StepMove> PlanSteps(const StepTestSettings& s)
{
    std::vector<StepMove> moves;
    const int start = ToTenths(s.startPct);
    const int end = ToTenths(s.endPct);
    const int step = std::abs(ToTenths(s.stepPct));
    if (start == end || step == 0)
        return moves;
    const int direction = end > start ? 1 : -1;
    for (int at = start; at != end;) {
        const int next = std::abs(end - at) <= step ? end : at + direction * step;
        moves.push_back({at, next});
        at = next;
    }
    if (s.roundTrip) {
        const auto forward = moves.size();
        for (auto i = forward; i-- > 0;)
            moves.push_back({moves[i].toTenths, moves[i].fromTenths});
    }
    return moves;
}

ReadSettingsResult ReadStepTestSettings(const StepTestTexts& texts)
{
    ReadSettingsResult result;
    const auto read = [&](const QString& text, const char* field, double& into) {
        if (result.error)
            return;
        bool ok = false;
        const double value = QLocale::c().toDouble(text.trimmed(), &ok);
        if (!ok || !std::isfinite(value))
            result.error = QStringLiteral("%1 must be a number.").arg(QLatin1String(field));
        else
            into = value;
    };
    StepTestSettings& s = result.settings;
    read(texts.start, "Start", s.startPct);
    read(texts.end, "End", s.endPct);
    read(texts.step, "Step", s.stepPct);
    read(texts.hold, "Hold", s.holdS);
    read(texts.startTolerance, "Start tolerance", s.startTolerancePct);
    read(texts.startTimeout, "Start timeout", s.startTimeoutS);
    read(texts.settle, "Settling time", s.settleS);
    s.roundTrip = texts.roundTrip;
    if (!result.error)
        result.error = CheckStepTestSettings(s);
    return result;
}
