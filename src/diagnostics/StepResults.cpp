/*
 * Writes a test's figures and samples as CSV text, reads both back, and compares a step's figures
 * with those of a baseline. The writers format every number through FixedText, so the files hold
 * fixed decimals with a period as the separator. Each parser stops at the first unreadable row,
 * drops the rows it had already read, and reports the reason with a 1-based line number.
 * FigureValue maps a Figure to its field. CompareFigure uses it to give the difference and, for
 * time figures only, a flag for more than 20 % worse. MatchingStep pairs a step only with the
 * baseline step at the same index.
 */
#include "StepResults.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <cmath>

namespace {

constexpr double WorseShare = 1.2; // a time 20 % longer than the baseline's is marked

// An empty optional becomes an empty field, which readField turns back into nullopt, so a missing
// figure survives a round trip through the file.
QByteArray field(const std::optional<double>& value, int decimals)
{
    return value ? FixedText(*value, decimals).toLatin1() : QByteArray();
}

std::optional<double> readField(QByteArrayView text, bool& ok)
{
    const QByteArray trimmed = text.trimmed().toByteArray();
    if (trimmed.isEmpty())
        return std::nullopt;
    const double value = trimmed.toDouble(&ok);
    ok = ok && std::isfinite(value);
    return value;
}

} // namespace

QString FixedText(double value, int decimals)
{
    // For example, -0.04 with one decimal gives "-0.0". Every character is '-', '0' or '.', so the
    // sign is dropped and "0.0" is returned. "-10.0" keeps its sign because it contains a '1'.
    QString text = QString::number(value, 'f', decimals);
    // A small negative value rounds to "-0.0": write the zero without its sign.
    const bool zero =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c == u'-' || c == u'0' || c == u'.'; });
    if (zero && text.startsWith(QLatin1Char('-')))
        text.remove(0, 1);
    return text;
}

QByteArray ResultsCsv(std::span<const StepFigures> figures)
{
    // ParseResultsCsv reads these columns by position and checks only the first four names of the
    // header.
    QByteArray csv = "step,from_pct,to_pct,dead_time_s,t63_s,t86_s,t98_s,overshoot_pct,final_error_pct,"
                     "settling_s,gain\n";
    // Steps are numbered from 1 in the order of figures. The parser reads this column but orders
    // the steps by row.
    int step = 0;
    for (const StepFigures& f : figures) {
        // Moves are held in tenths, so 255 is written as "25.5". Overshoot is always written
        // because it is not optional; the other figures give an empty field when absent.
        QList<QByteArray> row{QByteArray::number(++step),
                              FixedText(f.move.fromTenths / 10.0, 1).toLatin1(),
                              FixedText(f.move.toTenths / 10.0, 1).toLatin1(),
                              field(f.deadTimeS, 3),
                              field(f.t63S, 3),
                              field(f.t86S, 3),
                              field(f.t98S, 3),
                              FixedText(f.overshootPct, 1).toLatin1(),
                              field(f.finalErrorPct, 1),
                              field(f.settlingS, 3),
                              field(f.gain, 3)};
        csv += row.join(',') + '\n';
    }
    return csv;
}

QByteArray SamplesCsv(std::span<const ResponseSample> samples)
{
    QByteArray csv = "t_s,sp_pct,pv_pct,step\n";
    // About 22 bytes per row is an estimate, so the buffer can still grow.
    csv.reserve(csv.size() + qsizetype(samples.size()) * 22);
    for (const ResponseSample& s : samples) {
        // Milliseconds become seconds with three decimals, so no precision is lost.
        // ParseSamplesCsv gets tMs back with llround(t × 1000).
        csv += FixedText(double(s.tMs) / 1000.0, 3).toLatin1() + ',' + FixedText(s.spPct, 1).toLatin1() +
               ',' + FixedText(s.pvPct, 1).toLatin1() + ',' + QByteArray::number(s.step) + '\n';
    }
    return csv;
}

BaselineFigures ParseResultsCsv(QByteArrayView content)
{
    BaselineFigures baseline;
    // Only '\n' splits the text. The trimmed() calls below remove a trailing '\r', so CRLF files
    // read the same.
    const QList<QByteArray> lines = content.toByteArray().split('\n');
    const auto fail = [&](int line, const char* reason) {
        baseline.steps.clear();
        baseline.error = ResultsCsvError{line, QCoreApplication::translate("StepResults", reason)};
        return baseline;
    };
    if (lines.isEmpty() || !lines.first().trimmed().startsWith("step,from_pct,to_pct,dead_time_s"))
        return fail(1,
                    QT_TRANSLATE_NOOP("StepResults", "This is not a results file of a step-response test."));
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.split(',');
        // Files of earlier versions end with the final error.
        if (fields.size() != 9 && fields.size() != 11)
            return fail(i + 1, QT_TRANSLATE_NOOP("StepResults", "A row must have eleven fields."));
        bool ok = true;
        // A 9-field row leaves v[9] and v[10] as nullopt, so settling and gain read as empty.
        std::array<std::optional<double>, 11> v;
        for (int k = 0; k < int(fields.size()) && ok; ++k)
            v[std::size_t(k)] = readField(fields[k], ok);
        // From, to and overshoot must be present; the other figures may be blank. The step column
        // must be blank or numeric, but its value is not used.
        if (!ok || !v[1] || !v[2] || !v[7])
            return fail(i + 1, QT_TRANSLATE_NOOP("StepResults", "A row holds a value that is not a number."));
        if (*v[1] < 0.0 || *v[1] > 100.0 || *v[2] < 0.0 || *v[2] > 100.0)
            return fail(i + 1,
                        QT_TRANSLATE_NOOP("StepResults", "A step's positions must be within 0 and 100 %."));
        StepFigures f;
        // Positions are rounded to tenths: "25.54" gives 255.
        f.move = {int(std::lround(*v[1] * 10.0)), int(std::lround(*v[2] * 10.0))};
        f.deadTimeS = v[3];
        f.t63S = v[4];
        f.t86S = v[5];
        f.t98S = v[6];
        f.overshootPct = *v[7];
        f.finalErrorPct = v[8];
        f.settlingS = v[9];
        f.gain = v[10];
        baseline.steps.push_back(f);
    }
    return baseline;
}

SamplesCsvRead ParseSamplesCsv(QByteArrayView content)
{
    SamplesCsvRead read;
    const auto fail = [&](int line, const char* reason) {
        read.samples.clear();
        read.error = ResultsCsvError{line, QCoreApplication::translate("StepResults", reason)};
        return read;
    };
    const QList<QByteArray> lines = content.toByteArray().split('\n');
    const QByteArray header = lines.isEmpty() ? QByteArray() : lines.first().trimmed();
    // The header must match exactly after trimming. Its form fixes the column count at 4 or 3 for
    // every row.
    const bool withStep = header == "t_s,sp_pct,pv_pct,step";
    if (!withStep && header != "t_s,sp_pct,pv_pct")
        return fail(1,
                    QT_TRANSLATE_NOOP("StepResults", "This is not a samples file of a step-response test."));
    const qsizetype columns = withStep ? 4 : 3;
    // The line count is an upper bound on the number of rows.
    read.samples.reserve(std::size_t(lines.size()));
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.split(',');
        if (fields.size() != columns)
            return fail(i + 1,
                        QT_TRANSLATE_NOOP("StepResults", "A row must have a time, SP, PV and the step."));
        bool ok = true;
        const auto t = readField(fields[0], ok);
        // Once ok is false, the remaining fields are skipped. Their nullopt then fails the check
        // below.
        const auto sp = ok ? readField(fields[1], ok) : std::nullopt;
        const auto pv = ok ? readField(fields[2], ok) : std::nullopt;
        int step = 0;
        if (ok && withStep)
            step = fields[3].trimmed().toInt(&ok);
        // The step must not be negative. Limiting |t| to 1e9 s keeps t × 1000 well inside qint64
        // for llround.
        if (!ok || !t || !sp || !pv || step < 0 || std::abs(*t) > 1e9)
            return fail(i + 1, QT_TRANSLATE_NOOP("StepResults", "A row holds a value that is not a number."));
        const qint64 tMs = std::llround(*t * 1000.0);
        // Equal times are accepted and only a decrease is refused: 1.000 followed by 0.999 fails.
        if (!read.samples.empty() && tMs < read.samples.back().tMs)
            return fail(i + 1, QT_TRANSLATE_NOOP("StepResults", "The samples are not in time order."));
        read.samples.push_back({tMs, *sp, *pv, step});
    }
    return read;
}

std::optional<double> FigureValue(const StepFigures& f, Figure figure)
{
    // The switch covers all eight figures. The trailing nullopt is reached only for a value
    // outside the enum. Overshoot always has a value.
    switch (figure) {
    case Figure::DeadTime:
        return f.deadTimeS;
    case Figure::T63:
        return f.t63S;
    case Figure::T86:
        return f.t86S;
    case Figure::T98:
        return f.t98S;
    case Figure::Overshoot:
        return f.overshootPct;
    case Figure::FinalError:
        return f.finalErrorPct;
    case Figure::Settling:
        return f.settlingS;
    case Figure::Gain:
        return f.gain;
    }
    return std::nullopt;
}

bool IsTimeFigure(Figure figure)
{
    return figure == Figure::DeadTime || figure == Figure::T63 || figure == Figure::T86 ||
           figure == Figure::T98 || figure == Figure::Settling;
}

FigureChange CompareFigure(const StepFigures& now, const StepFigures& baseline, Figure figure)
{
    const auto a = FigureValue(now, figure);
    const auto b = FigureValue(baseline, figure);
    FigureChange result;
    // The change is left empty when either side has no value.
    if (a && b)
        result.change = *a - *b;
    // Only time figures with a baseline value can be worse. With a baseline of 2.0 s, 2.4 s is not
    // marked, 2.5 s is, and a missing value is. Overshoot and gain are never marked.
    if (IsTimeFigure(figure) && b)
        // A time that is no longer reached at all is worse too.
        result.worse = !a || *a > *b * WorseShare;
    return result;
}

const StepFigures* MatchingStep(const BaselineFigures& baseline, const StepMove& move, int index)
{
    // Only the same index is tried; the baseline is not searched. A negative or out-of-range
    // index, or a move with a different start or end, gives nullptr.
    if (index >= 0 && std::size_t(index) < baseline.steps.size()) {
        const StepFigures& same = baseline.steps[std::size_t(index)];
        if (same.move.fromTenths == move.fromTenths && same.move.toTenths == move.toTenths)
            return &same;
    }
    return nullptr;
}
