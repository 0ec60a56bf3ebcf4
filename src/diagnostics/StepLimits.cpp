#include "StepLimits.h"

namespace {

QString stepName(int index, const StepMove& move)
{
    return QStringLiteral("step %1 (%2 -> %3 %)")
        .arg(index + 1)
        .arg(FixedText(move.fromTenths / 10.0, 1), FixedText(move.toTenths / 10.0, 1));
}

QString seconds(const std::optional<double>& value)
{
    return value ? FixedText(*value, 3) + QStringLiteral(" s") : QStringLiteral("not reached");
}

} // namespace

QString FigureName(Figure figure)
{
    switch (figure) {
    case Figure::DeadTime:
        return QStringLiteral("dead time");
    case Figure::T63:
        return QStringLiteral("T63");
    case Figure::T86:
        return QStringLiteral("T86");
    case Figure::T98:
        return QStringLiteral("T98");
    case Figure::Overshoot:
        return QStringLiteral("overshoot");
    case Figure::FinalError:
        return QStringLiteral("final error");
    case Figure::Settling:
        return QStringLiteral("settling time");
    case Figure::Gain:
        return QStringLiteral("gain");
    }
    return {};
}

QStringList ExceededLimits(std::span<const StepFigures> figures, const StepLimits& limits)
{
    QStringList lines;
    for (int i = 0; i < int(figures.size()); ++i) {
        const StepFigures& f = figures[std::size_t(i)];
        const QString step = stepName(i, f.move);
        if (limits.maxT98S && !(f.t98S && *f.t98S <= *limits.maxT98S))
            lines << QStringLiteral("%1: T98 %2, limit %3 s")
                         .arg(step, seconds(f.t98S), FixedText(*limits.maxT98S, 3));
        const StepFigures* before = limits.baseline ? MatchingStep(*limits.baseline, f.move, i) : nullptr;
        if (!before)
            continue;
        for (Figure figure : AllFigures) {
            if (IsTimeFigure(figure) && CompareFigure(f, *before, figure).worse)
                lines << QStringLiteral("%1: %2 %3, more than 20 % over the baseline's %4")
                             .arg(step, FigureName(figure), seconds(FigureValue(f, figure)),
                                  seconds(FigureValue(*before, figure)));
        }
    }
    return lines;
}

bool BaselineCoversSteps(const BaselineFigures& baseline, std::span<const StepMove> moves)
{
    for (int i = 0; i < int(moves.size()); ++i) {
        if (!MatchingStep(baseline, moves[std::size_t(i)], i))
            return false;
    }
    return true;
}

QString StepProgressLine(int index, int count, const StepFigures& figures)
{
    QStringList parts;
    for (Figure figure : AllFigures) {
        const auto value = FigureValue(figures, figure);
        const QString text = !value                   ? QStringLiteral("-")
                             : IsTimeFigure(figure)   ? FixedText(*value, 3) + QStringLiteral(" s")
                             : figure == Figure::Gain ? FixedText(*value, 3)
                                                      : FixedText(*value, 1) + QStringLiteral(" %");
        parts << FigureName(figure) + QLatin1Char(' ') + text;
    }
    return QStringLiteral("step %1 of %2 (%3 -> %4 %): %5")
        .arg(index + 1)
        .arg(count)
        .arg(FixedText(figures.move.fromTenths / 10.0, 1), FixedText(figures.move.toTenths / 10.0, 1),
             parts.join(QStringLiteral(", ")));
}
