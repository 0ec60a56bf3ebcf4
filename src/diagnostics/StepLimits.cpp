/*
 * Checks a step-response test's figures against fixed limits and an earlier baseline test, and
 * builds the text lines that name each failure and summarise each step. StepLimits::of maps the
 * five limited figures to their optional maxima, and any() reports whether a limit or a baseline
 * is set. ExceededLimits walks the steps in order. It first tests LimitedFigures against those
 * maxima, then, when the baseline has a matching step, tests every time figure against that step
 * through CompareFigure. StepProgressLine formats all figures of one step in English, followed by
 * the remarks from StepRemarks.
 */
#include "StepLimits.h"

#include "StepReport.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

// The index is zero-based but printed from 1, and positions are stored in tenths of a percent, so
// index 1 with a move from 250 to 500 reads "step 2 (25.0 -> 50.0 %)".
QString stepName(int index, const StepMove& move)
{
    return QCoreApplication::translate("StepLimits", "step %1 (%2 -> %3 %)")
        .arg(index + 1)
        .arg(FixedText(move.fromTenths / 10.0, 1), FixedText(move.toTenths / 10.0, 1));
}

QString seconds(const std::optional<double>& value)
{
    // An empty optional means the time was never reached within the hold, so it reads as that
    // phrase rather than as a number of seconds.
    return value ? FixedText(*value, 3) + QStringLiteral(" s")
                 : QCoreApplication::translate("StepLimits", "not reached within the hold");
}

// A figure or its limit as the lines name it: seconds, or the overshoot's percent.
QString figureText(Figure figure, const std::optional<double>& value)
{
    // An absent time means "not reached", but an absent overshoot means there was no overshoot at
    // all, so the two cases need different words.
    if (IsTimeFigure(figure))
        return seconds(value);
    //: No overshoot at all
    return value ? FixedText(*value, 1) + QStringLiteral(" %")
                 : QCoreApplication::translate("StepLimits", "none");
}

// These are the only figures with a fixed limit, and their order sets the order of the lines for
// each step. Final error, settling time and gain are left out, and of() gives no limit for them.
constexpr Figure LimitedFigures[] = {Figure::DeadTime, Figure::T63, Figure::T86, Figure::T98,
                                     Figure::Overshoot};

} // namespace

std::optional<double> StepLimits::of(Figure figure) const
{
    // Only the baseline has no figure here; it is checked separately in ExceededLimits.
    switch (figure) {
    case Figure::DeadTime:
        return maxDeadTimeS;
    case Figure::T63:
        return maxT63S;
    case Figure::T86:
        return maxT86S;
    case Figure::T98:
        return maxT98S;
    case Figure::Overshoot:
        return maxOvershootPct;
    // Covers final error, settling time and gain, which the limits never restrict.
    default:
        return std::nullopt;
    }
}

bool StepLimits::any() const
{
    // A baseline alone is enough to hold the test to something, even when no maximum is set.
    return baseline || std::any_of(std::begin(LimitedFigures), std::end(LimitedFigures),
                                   [this](Figure figure) { return of(figure).has_value(); });
}

QString FigureName(Figure figure)
{
    switch (figure) {
    case Figure::DeadTime:
        return QCoreApplication::translate("StepLimits", "dead time");
    case Figure::T63:
        return QStringLiteral("T63");
    case Figure::T86:
        return QStringLiteral("T86");
    case Figure::T98:
        return QStringLiteral("T98");
    case Figure::Overshoot:
        return QCoreApplication::translate("StepLimits", "overshoot");
    case Figure::FinalError:
        //: The error (SP - PV) left at the end of a step's hold
        return QCoreApplication::translate("StepLimits", "final error");
    case Figure::Settling:
        return QCoreApplication::translate("StepLimits", "settling time");
    case Figure::Gain:
        //: Travel gain: PV's change over the set point's change
        return QCoreApplication::translate("StepLimits", "gain");
    }
    // Reached only for a value outside the enumerators handled above; it gives an empty name.
    return {};
}

QStringList ExceededLimits(std::span<const StepFigures> figures, const StepLimits& limits)
{
    QStringList lines;
    for (int i = 0; i < int(figures.size()); ++i) {
        const StepFigures& f = figures[std::size_t(i)];
        const QString step = stepName(i, f.move);
        for (Figure figure : LimitedFigures) {
            // A limit fails when it is set and the value is either missing or above it. A value
            // equal to its limit passes: a T63 of 1.2 s against a limit of 1.2 s adds no line.
            const auto limit = limits.of(figure);
            const auto value = FigureValue(f, figure);
            // A time not reached within the hold is longer than any limit.
            if (limit && !(value && *value <= *limit))
                //: "step 2 (25.0 -> 50.0 %): T63 1.530 s, limit 1.200 s"
                lines << QCoreApplication::translate("StepLimits", "%1: %2 %3, limit %4")
                             .arg(step, FigureName(figure), figureText(figure, value),
                                  figureText(figure, limit));
        }
        // MatchingStep looks up the baseline's step for this move and index i. With no baseline,
        // or no match, only the fixed limits above apply to the step.
        const StepFigures* before = limits.baseline ? MatchingStep(*limits.baseline, f.move, i) : nullptr;
        if (!before)
            continue;
        for (Figure figure : AllFigures) {
            // Only time figures are compared with the baseline; CompareFigure's worse flag
            // decides, and the line's wording names the 20 % margin.
            if (IsTimeFigure(figure) && CompareFigure(f, *before, figure).worse)
                //: "step 2 (25.0 -> 50.0 %): T63 1.530 s, more than 20 % over the baseline's 1.200 s"
                lines << QCoreApplication::translate("StepLimits",
                                                     "%1: %2 %3, more than 20 % over the baseline's %4")
                             .arg(step, FigureName(figure), seconds(FigureValue(f, figure)),
                                  seconds(FigureValue(*before, figure)));
        }
    }
    return lines;
}

bool BaselineCoversSteps(const BaselineFigures& baseline, std::span<const StepMove> moves)
{
    // Stops at the first step without a matching baseline step. An empty list of moves returns
    // true.
    for (int i = 0; i < int(moves.size()); ++i) {
        if (!MatchingStep(baseline, moves[std::size_t(i)], i))
            return false;
    }
    return true;
}

// Only tessavar-steptest prints it, and a terminal program speaks English: its own words stay as written.
QString StepProgressLine(int index, int count, const StepFigures& figures)
{
    QStringList parts;
    for (Figure figure : AllFigures) {
        const auto value = FigureValue(figures, figure);
        // A T98 that carries a note was not measured, so it prints "-" instead of claiming the
        // time was not reached.
        const bool notMeasured = figure == Figure::T98 && !figures.t98Note.isEmpty();
        // An absent time reads "not reached within the hold" and any other absent figure reads
        // "-". Otherwise times get three decimals and seconds, gain three decimals with no unit,
        // and the rest one decimal and a percent sign: a final error of -3.2 reads "-3.2 %".
        const QString text = !value && IsTimeFigure(figure) && !notMeasured
                                 ? QStringLiteral("not reached within the hold")
                             : !value                 ? QStringLiteral("-")
                             : IsTimeFigure(figure)   ? FixedText(*value, 3) + QStringLiteral(" s")
                             : figure == Figure::Gain ? FixedText(*value, 3)
                                                      : FixedText(*value, 1) + QStringLiteral(" %");
        parts << FigureName(figure) + QLatin1Char(' ') + text;
    }
    // What makes the figures less sure follows them, as the report's footnotes say it.
    const QStringList remarks = StepRemarks(figures);
    // The remarks follow only when there are any, each after "; "; without them the line ends at
    // the last figure.
    return QStringLiteral("step %1 of %2 (%3 -> %4 %): %5%6")
        .arg(index + 1)
        .arg(count)
        .arg(FixedText(figures.move.fromTenths / 10.0, 1), FixedText(figures.move.toTenths / 10.0, 1),
             parts.join(QStringLiteral(", ")),
             remarks.isEmpty() ? QString() : QStringLiteral("; ") + remarks.join(QStringLiteral("; ")));
}
