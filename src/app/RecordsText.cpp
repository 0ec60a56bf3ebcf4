/*
 * Turns what the records store holds into the plain text that tessavar-records prints: the
 * controllers table, one controller's full account, and the result of a log import. Every table
 * goes through alignedTable, which pads cells to widths from widthsOf and trims trailing spaces.
 * visitsText computes one set of widths over all actions, so the tables under different visits
 * line up with each other. Rows are put newest first with InTimeOrder. Where a reference step test
 * exists, time figures that CompareFigure calls worse get " !" and other time cells get two
 * spaces, so the decimal points stay in a column.
 */
#include "RecordsText.h"

#include "RecordsOrder.h"
#include "StepReport.h"
#include "StepResults.h"
#include "StepTestRecord.h"
#include "TerminalText.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

enum class Align { Left, Right };

// The table prints a heading line only if at least one column has a non-empty heading.
struct Column
{
    QString heading; // empty: a table without a heading line
    Align align = Align::Left;
};

// The width of each column: its widest cell or heading.
std::vector<qsizetype> widthsOf(const std::vector<Column>& columns, const std::vector<QStringList>& rows)
{
    std::vector<qsizetype> widths;
    for (const Column& column : columns)
        widths.push_back(column.heading.size());
    // A row shorter than the columns leaves the later widths at their heading's size, and cells
    // past the last column are ignored. For example, the heading "Model" (5) and a cell "TX-9100"
    // (7) give a width of 7.
    for (const QStringList& row : rows) {
        for (std::size_t k = 0; k < columns.size() && k < std::size_t(row.size()); ++k)
            widths[k] = std::max(widths[k], row[qsizetype(k)].size());
    }
    return widths;
}

// Rows (after their headings, if the columns have any) in columns two spaces apart, each line after
// indent; no space at a line's end.
QString alignedTable(const std::vector<Column>& columns, const std::vector<QStringList>& rows,
                     const QString& indent, const std::vector<qsizetype>& widths)
{
    std::vector<QStringList> lines;
    // Tables whose headings are all empty, such as ActionColumns, start straight with their rows.
    if (std::any_of(columns.begin(), columns.end(), [](const Column& c) { return !c.heading.isEmpty(); })) {
        QStringList headings;
        for (const Column& column : columns)
            headings << column.heading;
        lines.push_back(headings);
    }
    lines.insert(lines.end(), rows.begin(), rows.end());
    QString text;
    for (const QStringList& line : lines) {
        QString out = indent;
        // A line with fewer cells than columns simply ends early, with no padding for the missing
        // cells.
        for (std::size_t k = 0; k < columns.size() && k < std::size_t(line.size()); ++k) {
            const QString& cell = line[qsizetype(k)];
            if (k > 0)
                out += QStringLiteral("  ");
            // Justifying pads a cell but does not cut it, so a cell wider than its given width
            // widens its own line instead of being truncated.
            out += columns[k].align == Align::Right ? cell.rightJustified(widths[k])
                                                    : cell.leftJustified(widths[k]);
        }
        // Drops the padding of the last cell and of empty trailing cells, such as the two-space
        // room left for a mark.
        while (out.endsWith(QLatin1Char(' ')))
            out.chop(1);
        text += out + QLatin1Char('\n');
    }
    return text;
}

// Widths come from these rows alone, so separate calls can give tables that do not line up with
// each other.
QString alignedTable(const std::vector<Column>& columns, const std::vector<QStringList>& rows,
                     const QString& indent)
{
    return alignedTable(columns, rows, indent, widthsOf(columns, rows));
}

// A time of the store, in UTC to the second; a dash when there is none.
QString utcText(const QDateTime& time)
{
    // An invalid time prints as "-". A valid time is first converted to UTC, so a time stored in
    // another zone still prints as UTC.
    return time.isValid() ? time.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                          : QStringLiteral("-");
}

// "3 visits", "1 visit".
QString countText(std::size_t count, const char* one, const char* many)
{
    // Only a count of exactly 1 takes the singular, so 0 gives "0 visits".
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

// "port /dev/ttyUSB0, technician jdoe": each part given, its text made fit for a terminal.
QString namedParts(const std::vector<std::pair<QString, QString>>& parts)
{
    QStringList named;
    for (const auto& [name, value] : parts) {
        // A part with an empty value is left out. If every part is empty the result is empty, and
        // callers test for that to drop their separator.
        if (!value.isEmpty())
            named << name + QLatin1Char(' ') + TerminalText(value);
    }
    return named.join(QStringLiteral(", "));
}

QString secondsText(const std::optional<double>& seconds)
{
    // A missing figure prints as "-", and a present one with three decimals.
    return seconds ? FixedText(*seconds, 3) : QStringLiteral("-");
}

// Converts each stored step of the reference test, in the test's order, so MatchingStep can look
// them up for the other tests.
BaselineFigures baselineOf(const StoredStepTest& test)
{
    BaselineFigures baseline;
    for (const StoredStepFigures& step : test.figures)
        baseline.steps.push_back(FiguresOf(step));
    return baseline;
}

// A heading of the report's figures table on one line: "Dead time s".
QString oneLine(const QString& heading)
{
    // Works on a copy, since replace changes its string in place and the heading is const.
    return QString(heading).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// A figure as the report's table writes it, and against the reference's (when given) the mark of a
// time more than 20 % longer, or room for it, so that the decimal points stay in a column.
QString figureCell(const StepFigures& figures, Figure figure, const StepFigures* reference)
{
    // FigureCell gets no reference, and the mark is added here instead, only for time figures and
    // only when a reference step was found.
    QString cell = FigureCell(figures, figure, nullptr);
    if (reference && IsTimeFigure(figure))
        cell +=
            CompareFigure(figures, *reference, figure).worse ? QStringLiteral(" !") : QStringLiteral("  ");
    return cell;
}

// "2024-05-02 14:03:07 to 2024-05-02 14:20:11, closed", or "from ..., not ended".
QString visitTimeText(const StoredVisit& visit)
{
    // With no end recorded, only the start is shown.
    if (!visit.end)
        return QStringLiteral("from %1, not ended").arg(utcText(visit.startedUtc));
    // Any end other than Lost reads as "closed".
    const QString how = *visit.end == VisitEnd::Lost ? QStringLiteral("lost") : QStringLiteral("closed");
    // An end with no end time still prints, with "-" in place of the time.
    return QStringLiteral("%1 to %2, %3")
        .arg(utcText(visit.startedUtc), visit.endedUtc ? utcText(*visit.endedUtc) : QStringLiteral("-"), how);
}

QStringList actionRow(const StoredAction& action)
{
    // The reason is added only when it has text, and both go through TerminalText.
    QString detail = TerminalText(action.entry.detail);
    if (!action.context.reason.isEmpty())
        detail += QStringLiteral(" (reason: %1)").arg(TerminalText(action.context.reason));
    // Four cells in the order time, outcome, command, detail, which matches the four columns of
    // ActionColumns.
    return {utcText(action.entry.timeUtc), ServiceOutcomeText(action.entry.outcome),
            TerminalText(action.entry.command), detail};
}

// Four unheaded, left-aligned columns, so action tables print no heading line.
const std::vector<Column> ActionColumns{{}, {}, {}, {}};

std::vector<QStringList> actionRows(const std::vector<const StoredAction*>& actions)
{
    std::vector<QStringList> rows;
    for (const StoredAction* action : actions)
        rows.push_back(actionRow(*action));
    return rows;
}

QString visitsText(const ControllerRecords& records)
{
    const auto visits = InTimeOrder(
        records.visits, [](const StoredVisit& v) { return v.startedUtc; }, TimeOrder::NewestFirst);
    // The actions newest first under their visit; those of no visit (an imported log) on their own.
    const auto actions = InTimeOrder(
        records.actions, [](const StoredAction& a) { return a.entry.timeUtc; }, TimeOrder::NewestFirst);
    // Keyed by visit id. Each list keeps the newest-first order, because actions are added from
    // the already sorted list.
    std::map<qint64, std::vector<const StoredAction*>> byVisit;
    std::vector<const StoredAction*> outside;
    // An action whose visit id is not among this controller's visits goes with those outside a
    // visit, just like one with no visit id, so no action is dropped.
    for (const StoredAction* action : actions) {
        const auto visit = action->context.visitId;
        const bool known = visit && std::any_of(visits.begin(), visits.end(),
                                                [&](const StoredVisit* v) { return v->id == *visit; });
        (known ? byVisit[*visit] : outside).push_back(action);
    }

    // One set of columns for all the actions, under whichever visit they are.
    const std::vector<qsizetype> widths = widthsOf(ActionColumns, actionRows(actions));
    // Actions sit one level deeper than their visit's line, which is indented two spaces.
    const QString indent = QStringLiteral("    ");
    QString text;
    if (visits.empty())
        text += QStringLiteral("Visits: none\n");
    else
        text += QStringLiteral("Visits and their actions, newest first:\n");
    // A visit's line shows its id, its times and whichever of port, PC and technician it has.
    for (const StoredVisit* visit : visits) {
        text += QStringLiteral("  Visit %1: %2").arg(visit->id).arg(visitTimeText(*visit));
        const QString where = namedParts({{QStringLiteral("port"), visit->port},
                                          {QStringLiteral("PC"), visit->pc},
                                          {QStringLiteral("technician"), visit->technician}});
        text += (where.isEmpty() ? QString() : QStringLiteral("; ") + where) + QLatin1Char('\n');
        // operator[] gives an empty list for a visit with no actions, which prints no lines at
        // all.
        text += alignedTable(ActionColumns, actionRows(byVisit[visit->id]), indent, widths);
    }
    // The section appears only when some action has no known visit.
    if (!outside.empty()) {
        text += QStringLiteral("Actions outside a visit, newest first:\n");
        text += alignedTable(ActionColumns, actionRows(outside), indent, widths);
    }
    return text;
}

QString stepTestsText(const ControllerRecords& records)
{
    // Returns early, so the footnote below appears only when there are tests.
    if (records.stepTests.empty())
        return QStringLiteral("Step tests: none\n");
    const auto tests = InTimeOrder(
        records.stepTests, [](const StoredStepTest& t) { return t.timeUtc; }, TimeOrder::NewestFirst);
    // Searches in newest-first order, so if several tests are flagged as the reference, the newest
    // one becomes the baseline.
    const auto reference =
        std::find_if(tests.begin(), tests.end(), [](auto* test) { return test->reference; });
    const std::optional<BaselineFigures> baseline =
        reference == tests.end() ? std::nullopt : std::optional(baselineOf(**reference));

    std::vector<Column> columns;
    const QStringList headings = FiguresTableHeadings();
    for (const QString& heading : headings)
        columns.push_back({oneLine(heading), Align::Right});
    // Every column is right-aligned except the first, which holds the step number.
    columns.front().align = Align::Left;

    QString text = QStringLiteral("Step tests, newest first%1:\n")
                       .arg(baseline ? QStringLiteral(", figures against the reference") : QString());
    for (const StoredStepTest* test : tests) {
        text += QStringLiteral("  %1 UTC: %2%3\n")
                    .arg(utcText(test->timeUtc), TerminalText(test->outcome),
                         test->reference ? QStringLiteral(", the reference") : QString());
        text += QStringLiteral("    %1").arg(TerminalText(test->settings));
        if (!test->folder.isEmpty())
            text += QStringLiteral("; files in %1").arg(TerminalText(test->folder));
        text += QLatin1Char('\n');
        // A test with no figures gets its two header lines and no table.
        if (test->figures.empty())
            continue;
        std::vector<QStringList> rows;
        for (std::size_t k = 0; k < test->figures.size(); ++k) {
            const StoredStepFigures& stored = test->figures[k];
            const StepFigures figures = FiguresOf(stored);
            // The reference test is not compared with itself. The other tests pass on whatever
            // MatchingStep returns for the same move and step index, and a null pointer means no
            // mark and no room for one.
            const StepFigures* before =
                baseline && !test->reference ? MatchingStep(*baseline, figures.move, int(k)) : nullptr;
            // The row is the step number, the from and to percentages with one decimal, then one
            // cell for each figure in AllFigures.
            QStringList row{QString::number(stored.step), FixedText(stored.fromPct, 1),
                            FixedText(stored.toPct, 1)};
            for (const Figure figure : AllFigures)
                row << figureCell(figures, figure, before);
            rows.push_back(row);
        }
        // Widths are computed per test, so the tables of different tests need not line up.
        text += alignedTable(columns, rows, QStringLiteral("    "));
    }
    text += QStringLiteral("  %1").arg(QLatin1String(NotReachedFootnote));
    // The mark is explained only when a baseline exists, since only then can any cell carry it.
    if (baseline)
        text += QStringLiteral("; ! a time more than 20 % longer than the reference's");
    return text + QLatin1Char('\n');
}

QString snapshotsText(const ControllerRecords& records)
{
    if (records.snapshots.empty())
        return QStringLiteral("Parameter snapshots: none\n");
    const auto snapshots = InTimeOrder(
        records.snapshots, [](const ParameterSnapshot& s) { return s.timeUtc; }, TimeOrder::NewestFirst);
    QStringList counts;
    // The three tags are counted in a fixed order, and a tag with no snapshots still shows as 0.
    for (const SnapshotTag tag : {SnapshotTag::AsFound, SnapshotTag::Sent, SnapshotTag::AsLeft}) {
        const auto count = std::count_if(snapshots.begin(), snapshots.end(),
                                         [&](const ParameterSnapshot* s) { return s->tag == tag; });
        counts << QStringLiteral("%1 %2").arg(count).arg(SnapshotTagText(tag));
    }
    QString text = QStringLiteral("Parameter snapshots: %1 (%2), newest first:\n")
                       .arg(snapshots.size())
                       .arg(counts.join(QStringLiteral(", ")));
    std::vector<QStringList> rows;
    for (const ParameterSnapshot* snapshot : snapshots) {
        // The visit cell is empty for a snapshot that has no visit id.
        rows.push_back({utcText(snapshot->timeUtc), SnapshotTagText(snapshot->tag),
                        snapshot->visitId ? QStringLiteral("visit %1").arg(*snapshot->visitId) : QString(),
                        countText(std::size_t(snapshot->fields.size()), "field", "fields")});
    }
    return text + alignedTable({{}, {}, {}, {}}, rows, QStringLiteral("    "));
}

} // namespace

QString ControllersText(const std::vector<ControllerSummary>& controllers)
{
    std::vector<QStringList> rows;
    bool anyWorse = false;
    for (const ControllerSummary& c : controllers) {
        // Two StepFigures holding only T63 let CompareFigure judge the summary's latest T63
        // against the reference's by the same rule the step tests use.
        StepFigures latest;
        latest.t63S = c.lastT63S;
        StepFigures reference;
        reference.t63S = c.referenceT63S;
        const bool worse = CompareFigure(latest, reference, Figure::T63).worse;
        // Any marked row adds the footnote below the table.
        anyWorse = anyWorse || worse;
        // The mark, or room for it, keeps the decimal points in a column.
        rows.push_back({TerminalText(c.model), TerminalText(c.serial), utcText(c.lastSeenUtc),
                        TerminalText(c.lastTechnician), QString::number(c.visits), QString::number(c.actions),
                        secondsText(c.lastT63S) + (worse ? QStringLiteral(" !") : QStringLiteral("  ")),
                        secondsText(c.referenceT63S)});
    }
    // No indent: this table starts at the line's first column.
    QString text = alignedTable({{QStringLiteral("Model")},
                                 {QStringLiteral("Serial")},
                                 {QStringLiteral("Last seen (UTC)")},
                                 {QStringLiteral("Technician")},
                                 {QStringLiteral("Visits"), Align::Right},
                                 {QStringLiteral("Actions"), Align::Right},
                                 {QStringLiteral("T63 s"), Align::Right},
                                 {QStringLiteral("Reference T63 s"), Align::Right}},
                                rows, QString());
    if (anyWorse)
        text += QStringLiteral("! T63 more than 20 % longer than the reference's\n");
    return text;
}

QString ControllerText(const ControllerRecords& records)
{
    const ControllerSummary& c = records.summary;
    QString text = QStringLiteral("Controller %1, serial number %2\n")
                       .arg(TerminalText(c.model), TerminalText(c.serial));
    const QString technician = namedParts({{QStringLiteral("technician"), c.lastTechnician}});
    // The counts are taken from the rows held in records, not from the summary's own numbers.
    text +=
        QStringLiteral("Last seen %1 UTC%2; %3, %4\n\n")
            .arg(utcText(c.lastSeenUtc), technician.isEmpty() ? QString() : QStringLiteral(", ") + technician,
                 countText(records.visits.size(), "visit", "visits"),
                 countText(records.actions.size(), "action", "actions"));
    // The sections come in a fixed order, each followed by a blank line except the last.
    text += visitsText(records) + QLatin1Char('\n');
    text += stepTestsText(records) + QLatin1Char('\n');
    text += snapshotsText(records);
    return text;
}

QString LogImportText(const QString& logPath, const LogImport& import)
{
    const QString log = TerminalText(logPath);
    // A log imported before returns at once, with no row count and no line numbers.
    if (import.alreadyImported)
        return QStringLiteral("%1 was imported before: nothing added\n").arg(log);
    QString text = QStringLiteral("imported %1 rows from %2\n").arg(import.imported).arg(log);
    if (!import.tornLines.isEmpty()) {
        // Each line named, up to a screenful.
        constexpr qsizetype Named = 50;
        QStringList numbers;
        // For example, 53 unreadable lines list the first 50 numbers, then "and 3 more".
        for (qsizetype k = 0; k < import.tornLines.size() && k < Named; ++k)
            numbers << QString::number(import.tornLines[k]);
        if (import.tornLines.size() > Named)
            numbers << QStringLiteral("and %1 more").arg(import.tornLines.size() - Named);
        // The count and the singular or plural words use the full number of lines, not only those
        // listed.
        text += QStringLiteral("%1 %2 could not be read and %3 not imported: %4\n")
                    .arg(import.tornLines.size())
                    .arg(import.tornLines.size() == 1 ? QStringLiteral("line") : QStringLiteral("lines"))
                    .arg(import.tornLines.size() == 1 ? QStringLiteral("was") : QStringLiteral("were"))
                    .arg(numbers.join(QStringLiteral(", ")));
    }
    return text;
}
