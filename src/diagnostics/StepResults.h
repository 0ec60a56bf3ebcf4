#pragma once

#include "StepFigures.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>
#include <span>
#include <vector>

// The files a step-response test leaves: its figures (results.csv) and its samples (samples.csv).
// Seconds with three decimals, percentages with one, the gain with three, a period as the decimal
// separator, an empty field where a figure is empty. samples.csv names the step of each sample (0
// while moving to the start and settling), so every figure can be computed again from the files.

QByteArray ResultsCsv(std::span<const StepFigures> figures);
QByteArray SamplesCsv(std::span<const ResponseSample> samples);

// The figures a results.csv holds, by step; a row that cannot be read gives the reason and line.
struct ResultsCsvError
{
    int line = 0;
    QString reason;
};
struct BaselineFigures
{
    std::vector<StepFigures> steps;
    std::optional<ResultsCsvError> error;
    // The samples of the same test (its samples.csv), drawn under a new test's; empty when there are none.
    std::vector<ResponseSample> samples;
};
BaselineFigures ParseResultsCsv(QByteArrayView content);

// The samples a samples.csv holds, in time order; none, with the reason and line, when a row cannot
// be read. Files of earlier versions, without the step column, give step 0 throughout.
struct SamplesCsvRead
{
    std::vector<ResponseSample> samples;
    std::optional<ResultsCsvError> error;
};
SamplesCsvRead ParseSamplesCsv(QByteArrayView content);

// The figures of a step in the table's column order.
enum class Figure { DeadTime, T63, T86, T98, Overshoot, FinalError, Settling, Gain };
inline constexpr std::array<Figure, 8> AllFigures{Figure::DeadTime, Figure::T63,       Figure::T86,
                                                  Figure::T98,      Figure::Overshoot, Figure::FinalError,
                                                  Figure::Settling, Figure::Gain};
std::optional<double> FigureValue(const StepFigures& figures, Figure figure);
bool IsTimeFigure(Figure figure);

// A figure beside the same figure of a baseline: the change, and whether a time got more than 20 %
// longer.
struct FigureChange
{
    std::optional<double> change;
    bool worse = false;
};
FigureChange CompareFigure(const StepFigures& now, const StepFigures& baseline, Figure figure);

// The baseline's step of the same move, if it has one.
const StepFigures* MatchingStep(const BaselineFigures& baseline, const StepMove& move, int index);

// "0.120" / "-1.5": fixed decimals, never "-0.0".
QString FixedText(double value, int decimals);
