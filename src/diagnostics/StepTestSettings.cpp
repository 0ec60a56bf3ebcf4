/*
 * Turns the texts typed into the window's boxes into step-test settings, checks them and plans the
 * moves the test will make. ReadStepTestSettings parses each box with the C locale, reads the
 * sequence when one is given, then calls CheckStepTestSettings, which calls PlanSteps to refuse a
 * sequence that never moves. PlanSteps and the equality checks work in tenths through ToTenths, so
 * two values that round to the same tenth count as equal. StartPosition and MovementQuestion read
 * the same settings the run is given.
 */
#include "StepTestSettings.h"

#include "NumberText.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
bool inStroke(double percent)
{
    // Both bounds are inclusive, so 0.0 and 100.0 are in the stroke.
    return percent >= 0.0 && percent <= 100.0; // false for NaN too
}
} // namespace

double StartPosition(const StepTestSettings& s)
{
    // With a sequence the Start box is still read and checked as a number, but the sequence's
    // first point is where the test begins.
    return s.sequencePct.empty() ? s.startPct : s.sequencePct.front();
}

std::vector<double> SmallStepsSequence(double aroundPct)
{
    std::vector<double> points{aroundPct};
    // Sizes go up, each tried upward then downward; around 99.0 this gives 99, 99.5, 99, 98.5, 99,
    // 100, 99, 98, 99, 97, 99, 94, 99, since 101 and 104 lie outside the stroke and are skipped
    // with their return.
    for (const double size : {0.5, 1.0, 2.0, 5.0}) {
        for (const double direction : {1.0, -1.0}) {
            const double to = aroundPct + direction * size;
            if (!inStroke(to))
                continue;
            points.push_back(to);
            points.push_back(aroundPct);
        }
    }
    return points;
}

ReadSequenceResult ReadSequence(const QString& text)
{
    ReadSequenceResult result;
    const QStringList parts = text.split(QLatin1Char(','));
    for (int i = 0; i < parts.size(); ++i) {
        bool ok = false;
        // The C locale takes a decimal point whatever the window's language; an empty part, as
        // after a trailing comma in "20,25,", is not a number and is named by its place counted
        // from one.
        const double value = QLocale::c().toDouble(parts[i].trimmed(), &ok);
        if (!ok || !std::isfinite(value)) {
            result.error = QCoreApplication::translate("StepTestSettings",
                                                       "Set point %1 of the sequence must be a number.")
                               .arg(i + 1);
            // A failed read returns no partial sequence beside its message.
            result.sequencePct.clear();
            return result;
        }
        result.sequencePct.push_back(value);
    }
    return result;
}

std::optional<QString> CheckStepTestSettings(const StepTestSettings& s)
{
    if (!s.sequencePct.empty()) {
        if (s.sequencePct.size() < 2)
            return QCoreApplication::translate("StepTestSettings",
                                               "A sequence needs at least two set points.");
        for (std::size_t i = 0; i < s.sequencePct.size(); ++i)
            if (!inStroke(s.sequencePct[i]))
                return QCoreApplication::translate(
                           "StepTestSettings", "Set point %1 of the sequence must be from 0.0 to 100.0 %.")
                    .arg(i + 1);
        // Points equal in tenths to the one before are dropped, so "20, 20.04" plans no move and
        // is refused here.
        if (PlanSteps(s).empty())
            return QCoreApplication::translate("StepTestSettings", "The sequence must move the set point.");
    } else if (!inStroke(s.startPct))
        return QCoreApplication::translate("StepTestSettings", "Start must be from 0.0 to 100.0 %.");
    if (s.sequencePct.empty()) {
        if (!inStroke(s.endPct))
            return QCoreApplication::translate("StepTestSettings", "End must be from 0.0 to 100.0 %.");
        // Compared in tenths: 50.0 and 50.04 both give 500 and are refused as equal.
        if (ToTenths(s.startPct) == ToTenths(s.endPct))
            return QCoreApplication::translate("StepTestSettings", "End must differ from Start.");
        // A step below 0.05 % rounds to zero tenths and is refused like zero.
        if (!inStroke(s.stepPct) || ToTenths(s.stepPct) == 0)
            return QCoreApplication::translate("StepTestSettings",
                                               "Step must be more than 0.0 and at most 100.0 %.");
    }
    // The negated form refuses NaN as well as values out of range.
    if (!(s.holdS >= 1.0 && s.holdS <= 3600.0))
        return QCoreApplication::translate("StepTestSettings", "Hold must be from 1.0 to 3600.0 s.");
    if (!inStroke(s.startTolerancePct) || ToTenths(s.startTolerancePct) == 0)
        return QCoreApplication::translate("StepTestSettings",
                                           "Start tolerance must be more than 0.0 and at most 100.0 %.");
    if (!(s.startTimeoutS >= 1.0 && s.startTimeoutS <= 3600.0))
        return QCoreApplication::translate("StepTestSettings", "Start timeout must be from 1.0 to 3600.0 s.");
    if (!(s.settleS >= 0.0 && s.settleS <= 600.0))
        return QCoreApplication::translate("StepTestSettings", "Settling time must be from 0.0 to 600.0 s.");
    // Equal values are refused too: the timeout must be strictly longer.
    if (s.settleS >= s.startTimeoutS)
        return QCoreApplication::translate("StepTestSettings",
                                           "Start timeout must be longer than the settling time.");
    return std::nullopt;
}

int ToTenths(double percent)
{
    // Half to even: 12.25 gives 122.5, which becomes 122, not 123.
    return int(RoundHalfEven(percent * 10.0));
}

std::vector<StepMove> PlanSteps(const StepTestSettings& s)
{
    std::vector<StepMove> moves;
    if (!s.sequencePct.empty()) {
        // A set point equal to the one before is no step and is left out.
        for (std::size_t i = 1; i < s.sequencePct.size(); ++i) {
            // Each move starts where the last kept one ended, so "20, 20, 25" plans the single
            // move 200 to 250.
            const int from = moves.empty() ? ToTenths(s.sequencePct.front()) : moves.back().toTenths;
            const int to = ToTenths(s.sequencePct[i]);
            if (to != from)
                moves.push_back({from, to});
        }
        return moves;
    }
    const int start = ToTenths(s.startPct);
    const int end = ToTenths(s.endPct);
    // The sign of the step is dropped; the direction comes from End against Start.
    const int step = std::abs(ToTenths(s.stepPct));
    if (start == end || step == 0)
        return moves;
    const int direction = end > start ? 1 : -1;
    for (int at = start; at != end;) {
        // Start 0, End 100, Step 30 gives 0-300, 300-600, 600-900, then 900-1000, the last one
        // shorter because only 100 tenths remain.
        const int next = std::abs(end - at) <= step ? end : at + direction * step;
        moves.push_back({at, next});
        at = next;
    }
    // The way back repeats the forward moves in reverse order, each swapped: the defaults (0 to
    // 100 by 25) give four moves forward and four back.
    if (s.roundTrip) {
        const auto forward = moves.size();
        // Counting down with i-- > 0 reaches index 0 without wrapping the unsigned index.
        for (auto i = forward; i-- > 0;)
            moves.push_back({moves[i].toTenths, moves[i].fromTenths});
    }
    return moves;
}

ReadSettingsResult ReadStepTestSettings(const StepTestTexts& texts)
{
    ReadSettingsResult result;
    // After the first error every later read returns at once, so the message names the first bad
    // box in the order Start, End, Step, Hold, Start tolerance, Start timeout, Settling time.
    const auto read = [&](const QString& text, const char* field, double& into) {
        if (result.error)
            return;
        bool ok = false;
        const double value = QLocale::c().toDouble(text.trimmed(), &ok);
        if (!ok || !std::isfinite(value))
            //: %1 names a setting of the step test: Start, End, Step, Hold, ...
            result.error = QCoreApplication::translate("StepTestSettings", "%1 must be a number.")
                               .arg(QCoreApplication::translate("StepTestSettings", field));
        else
            into = value;
    };
    StepTestSettings& s = result.settings;
    // The settings as the messages name them.
    read(texts.start, QT_TRANSLATE_NOOP("StepTestSettings", "Start"), s.startPct);
    read(texts.end, QT_TRANSLATE_NOOP("StepTestSettings", "End"), s.endPct);
    read(texts.step, QT_TRANSLATE_NOOP("StepTestSettings", "Step"), s.stepPct);
    read(texts.hold, QT_TRANSLATE_NOOP("StepTestSettings", "Hold"), s.holdS);
    read(texts.startTolerance, QT_TRANSLATE_NOOP("StepTestSettings", "Start tolerance"), s.startTolerancePct);
    read(texts.startTimeout, QT_TRANSLATE_NOOP("StepTestSettings", "Start timeout"), s.startTimeoutS);
    read(texts.settle, QT_TRANSLATE_NOOP("StepTestSettings", "Settling time"), s.settleS);
    // A blank sequence box leaves the sequence empty, and Start, End, Step and Round trip are
    // planned instead.
    if (!result.error && !texts.sequence.trimmed().isEmpty()) {
        ReadSequenceResult sequence = ReadSequence(texts.sequence);
        result.error = sequence.error;
        s.sequencePct = std::move(sequence.sequencePct);
    }
    s.roundTrip = texts.roundTrip;
    // Settings are checked only once every box parsed, so a parse message is never replaced by a
    // check message.
    if (!result.error)
        result.error = CheckStepTestSettings(s);
    return result;
}

QString MovementQuestion(const StepTestSettings& settings)
{
    // The span begins at the start position and widens over every planned move, working in tenths
    // that are shown with one decimal.
    int low = ToTenths(StartPosition(settings));
    int high = low;
    for (const StepMove& move : PlanSteps(settings)) {
        low = std::min({low, move.fromTenths, move.toTenths});
        high = std::max({high, move.fromTenths, move.toTenths});
    }
    return QCoreApplication::translate("StepTestSettings",
                                       "The actuator will move from %1 % to %2 %. Is the process isolated?")
        .arg(QString::number(low / 10.0, 'f', 1), QString::number(high / 10.0, 'f', 1));
}
