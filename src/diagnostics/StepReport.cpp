/*
 * Lays out the customer's step-response report as an A4 PDF and provides the text helpers the
 * report and its figures table are built from. ReportWriter holds the painter, the page's drawable
 * size and a vertical cursor y in device units. Each write… function draws from y, moves y down,
 * and calls makeRoom or fits to start a new page when a block would not fit. StepReportPdf calls
 * the sections in a fixed order: title, outcome and verdict, fields, settings, whole chart,
 * close-ups, then the figures table with its footnotes. SettingsLines, OutcomeLines, VerdictLines,
 * StepNote and FigureCell supply the texts those sections draw.
 */
#include "StepReport.h"

#include "StepChart.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

// Times and gain are shown with three decimals; overshoot and final error, both percentages, with
// one.
int decimalsOf(Figure figure)
{
    return IsTimeFigure(figure) || figure == Figure::Gain ? 3 : 1;
}

// Adds a plus sign unless the text already starts with a minus, so a change of zero reads "+0.000"
// and -0.12 keeps its own sign.
QString signedText(double value, int decimals)
{
    const QString text = FixedText(value, decimals);
    return text.startsWith(QLatin1Char('-')) ? text : QLatin1Char('+') + text;
}

// Positions are kept in tenths of a percent: 250 becomes "25.0".
QString percentText(int tenths)
{
    return FixedText(tenths / 10.0, 1);
}

// Each unit on a second line; a heading's lines must fit its column of the page (ColumnShare).
const char* const Headings[] = {
    //: Heading of the column of step numbers
    QT_TRANSLATE_NOOP("StepReport", "Step"),
    //: The position a step starts from, in percent
    QT_TRANSLATE_NOOP("StepReport", "From\n%"),
    //: The position a step goes to, in percent
    QT_TRANSLATE_NOOP("StepReport", "To\n%"),
    QT_TRANSLATE_NOOP("StepReport", "Dead time\ns"),
    QT_TRANSLATE_NOOP("StepReport", "T63\ns"),
    QT_TRANSLATE_NOOP("StepReport", "T86\ns"),
    QT_TRANSLATE_NOOP("StepReport", "T98\ns"),
    QT_TRANSLATE_NOOP("StepReport", "Overshoot\n%"),
    //: The error (SP - PV) left at the end of the hold; a narrow column
    QT_TRANSLATE_NOOP("StepReport", "Final error\n%"),
    //: Settling time; a narrow column
    QT_TRANSLATE_NOOP("StepReport", "Settling\ns"),
    //: Travel gain, a ratio without unit ("-"); a narrow column
    QT_TRANSLATE_NOOP("StepReport", "Gain\n-"),
};
// The column count comes from the headings, so ColumnShare must list exactly one share for each
// heading.
constexpr int Columns = int(std::size(Headings));
// Shares of the page width: three narrow columns, then the eight figures.
constexpr double ColumnShare[Columns] = {0.06, 0.07, 0.07, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};

const QString FontFamily = QStringLiteral("Liberation Sans");
const QColor Ink(30, 30, 30);
const QColor Muted(110, 110, 110);
const QColor Rule(190, 190, 190);
const QColor Warning(190, 30, 20);
const QColor Good(20, 120, 50);

// Kept untranslated here and translated where it is drawn, like the headings.
constexpr char TimingNote[] = QT_TRANSLATE_NOOP(
    "StepReport",
    "Times are corrected for the line: each sample is stamped when the controller measured it (its "
    "reply's arrival less the reply's transmission time), and each step's time zero is the end of its "
    "set point's transmission. They remain uncertain by one sampling interval (about 25 ms).");

// Close-ups per row, and their height against their width.
constexpr int CloseUpsPerRow = 3;
// Each close-up's height is 0.72 times its width.
constexpr double CloseUpAspect = 0.72;

// Writes the report top to bottom, starting a new page where the next block does not fit.
class ReportWriter
{
public:
    // Reads the resolution when it is constructed, so the PDF's resolution must be set before a
    // ReportWriter is made. The viewport gives the drawable width and height in the same device
    // units as y.
    explicit ReportWriter(QPdfWriter& pdf) : pdf_(pdf), painter_(&pdf)
    {
        // Device units per millimetre: at 300 dpi this is 300 / 25.4 ≈ 11.8, and every distance
        // given in mm is multiplied by it.
        mm_ = pdf.resolution() / 25.4;
        width_ = painter_.viewport().width();
        height_ = painter_.viewport().height();
    }

    QPainter& painter() { return painter_; }
    double mm() const { return mm_; }
    double width() const { return width_; }
    // Returned by reference, so section writers move the cursor directly, for example to add space
    // after a block.
    double& y() { return y_; }

    QFont font(double points, bool bold = false, bool italic = false) const
    {
        QFont f(FontFamily);
        f.setPointSizeF(points);
        f.setBold(bold);
        f.setItalic(italic);
        return f;
    }
    double lineHeight(const QFont& f) { return QFontMetricsF(f, &pdf_).height(); }

    // A block of the given height fits when its bottom stays at or above the page's drawable
    // height.
    bool fits(double height) const { return y_ + height <= height_; }
    void newPage()
    {
        pdf_.newPage();
        y_ = 0;
    }
    // A new page when height more does not fit on this one.
    void makeRoom(double height)
    {
        // Never breaks at the top of a page, so a block taller than a whole page is drawn there
        // instead of leaving an empty page behind it.
        if (!fits(height) && y_ > 0)
            newPage();
    }

    // Text wrapped to width from x, below the last block.
    double paragraphHeight(const QString& text, const QFont& f, double width)
    {
        painter_.setFont(f);
        // The very tall rectangle leaves only the width to limit wrapping. The call also sets the
        // painter's font, which paragraph() relies on when it draws.
        return painter_.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
    }
    void paragraph(const QString& text, const QFont& f, const QColor& colour, double x = 0, double width = -1)
    {
        // A negative width means the paragraph reaches from x to the right edge.
        width = width < 0 ? width_ - x : width;
        const double h = paragraphHeight(text, f, width);
        // The whole paragraph moves to the next page rather than being split across the break.
        makeRoom(h);
        painter_.setPen(colour);
        painter_.drawText(QRectF(x, y_, width, h), Qt::TextWordWrap, text);
        y_ += h;
    }
    // A number raised after text, as a footnote mark.
    void mark(QPointF baseline, const QString& number, const QFont& of)
    {
        QFont small = of;
        small.setPointSizeF(of.pointSizeF() * 0.7);
        painter_.save();
        painter_.setFont(small);
        // The mark is drawn at 70 % size and raised by 40 % of the base font's ascent; save and
        // restore keep the caller's font.
        painter_.drawText(baseline - QPointF(0, QFontMetricsF(of, &pdf_).ascent() * 0.4), number);
        painter_.restore();
    }
    void rule(const QColor& colour, double thicknessMm)
    {
        // Draws across the full width at the current y but does not move the cursor.
        painter_.setPen(QPen(colour, thicknessMm * mm_));
        painter_.drawLine(QPointF(0, y_), QPointF(width_, y_));
    }

private:
    QPdfWriter& pdf_;
    QPainter painter_;
    double mm_ = 1;
    double width_ = 0;
    double height_ = 0;
    double y_ = 0;
};

void writeTitle(ReportWriter& w)
{
    const QFont title = w.font(18, true);
    const QFont small = w.font(9);
    w.paragraph(QCoreApplication::translate("StepReport", "Step-response test"), title, Ink);
    w.paragraph(QStringLiteral("Tessavar"), small, Muted);
    w.y() += 2 * w.mm();
    w.rule(Rule, 0.3);
    w.y() += 3 * w.mm();
}

// How it ended, bold and near the top: a run that did not complete must not pass for one that did.
void writeOutcomeAndVerdict(ReportWriter& w, const StepReportContent& c)
{
    const QFont bold = w.font(11, true);
    const QFont body = w.font(10);
    const QStringList outcome = OutcomeLines(c.end);
    w.paragraph(outcome[0], bold, c.end.outcome == StepTestOutcome::Completed ? Ink : Warning);
    w.paragraph(outcome[1], body, Ink);
    w.y() += 1.5 * w.mm();
    const QStringList verdict = VerdictLines(c.limitsSet, c.limitsExceeded);
    // Plain ink when no limits were set, green when none was exceeded, red otherwise.
    const QColor verdictColour = !c.limitsSet ? Ink : c.limitsExceeded.isEmpty() ? Good : Warning;
    w.paragraph(verdict[0], c.limitsSet ? bold : body, verdictColour);
    for (qsizetype i = 1; i < verdict.size(); ++i)
        w.paragraph(verdict[i], body, Ink, 5 * w.mm());
    w.y() += 4 * w.mm();
}

// A label and its value; an empty value is a line to fill in by hand.
void writeField(ReportWriter& w, double x, double width, double y, const QString& label, const QString& value)
{
    QPainter& p = w.painter();
    const QFont labelFont = w.font(9);
    const QFont valueFont = w.font(10);
    const QFontMetricsF metrics(valueFont, p.device());
    const double labelWidth = 26 * w.mm();
    p.setFont(labelFont);
    p.setPen(Muted);
    // The label is placed on the value font's ascent, so label and value share one baseline.
    p.drawText(QPointF(x, y + metrics.ascent()), label);
    if (value.isEmpty()) {
        p.setPen(QPen(Rule, 0.2 * w.mm()));
        const double baseline = y + metrics.ascent() + 0.6 * w.mm();
        // The fill-in line runs from the end of the 26 mm label area to 6 mm before the column's
        // edge.
        p.drawLine(QPointF(x + labelWidth, baseline), QPointF(x + width - 6 * w.mm(), baseline));
        return;
    }
    p.setFont(valueFont);
    p.setPen(Ink);
    // A value too long for its column is cut with an ellipsis rather than wrapped.
    p.drawText(QPointF(x + labelWidth, y + metrics.ascent()),
               metrics.elidedText(value, Qt::ElideRight, width - labelWidth - 2 * w.mm()));
}

void writeFields(ReportWriter& w, const StepReportContent& c)
{
    const QList<std::pair<QString, QString>> left{
        // Labels of at most 26 mm in 9 pt.
        {QCoreApplication::translate("StepReport", "Model No."), c.identity.ModelNo},
        {QCoreApplication::translate("StepReport", "Serial No."), c.identity.SerialNo},
        //: The controller's firmware version
        {QCoreApplication::translate("StepReport", "Version"), c.identity.VersionNo},
        {QCoreApplication::translate("StepReport", "Date"), ReportDateText(c.when)},
    };
    const QList<std::pair<QString, QString>> right{
        {QCoreApplication::translate("StepReport", "Customer"), c.customer},
        //: The plant's tag of the valve or actuator
        {QCoreApplication::translate("StepReport", "Tag"), c.tag},
        {QCoreApplication::translate("StepReport", "Technician"), c.technician},
    };
    // Both columns start at the same y, and room is made for the left column, which has more rows
    // (four against three).
    const double line = w.lineHeight(w.font(10)) * 1.45;
    w.makeRoom(line * double(left.size()));
    const double half = w.width() / 2;
    for (qsizetype i = 0; i < left.size(); ++i)
        writeField(w, 0, half, w.y() + line * double(i), left[i].first, left[i].second);
    for (qsizetype i = 0; i < right.size(); ++i)
        writeField(w, half, half, w.y() + line * double(i), right[i].first, right[i].second);
    // The cursor moves past the left column only, since it is the taller one.
    w.y() += line * double(left.size()) + 3 * w.mm();
}

// The settings in three columns; a line too long for a column (a long sequence) takes the width.
void writeSettings(ReportWriter& w, const StepTestSettings& settings)
{
    const QFont heading = w.font(10, true);
    const QFont body = w.font(9.5);
    //: Heading of the step test's settings in the report
    w.paragraph(QCoreApplication::translate("StepReport", "Settings"), heading, Ink);
    w.y() += 1 * w.mm();
    const double column = w.width() / 3;
    const QFontMetricsF metrics(body, w.painter().device());
    QStringList columnLines;
    for (const QString& line : SettingsLines(settings)) {
        // Lines too wide for a third of the page are written at full width, above the columns,
        // whatever their place in the list.
        if (metrics.horizontalAdvance(line) > column - 3 * w.mm()) {
            w.paragraph(line, body, Ink);
            w.y() += 0.3 * metrics.height();
        } else {
            columnLines << line;
        }
    }
    const double line = metrics.height() * 1.3;
    const qsizetype rows = (columnLines.size() + 2) / 3;
    w.makeRoom(line * double(rows));
    w.painter().setFont(body);
    w.painter().setPen(Ink);
    for (qsizetype i = 0; i < columnLines.size(); ++i)
        w.painter().drawText(
            QPointF(column * double(i / rows), w.y() + line * double(i % rows) + metrics.ascent()),
            columnLines[i]);
    w.y() += line * double(rows) + 4 * w.mm();
}

void writeWholeChart(ReportWriter& w, const StepReportContent& c)
{
    // The chart is half as tall as it is wide and is moved whole to a new page when it does not
    // fit.
    const double height = w.width() * 0.5;
    w.makeRoom(height);
    QPainter& p = w.painter();
    p.save();
    // Moves the origin to the cursor, so the chart draws from (0, 0); restore undoes the move.
    p.translate(0, w.y());
    p.setFont(w.font(8));
    PlotStepChart(p, QSizeF(w.width(), height), c.samples, StepChartSpanS(c.samples, 0.0), c.baselineSamples,
                  ChartStyle::Paper);
    p.restore();
    w.y() += height + 5 * w.mm();
}

// One close-up per step that has samples, in rows; a row moves to the next page whole.
void writeCloseUps(ReportWriter& w, const StepReportContent& c)
{
    // The number of steps comes from the last sample's step number; with no samples there are no
    // close-ups.
    const int steps = c.samples.empty() ? 0 : c.samples.back().step;
    if (steps == 0)
        return;
    const std::vector<StepMove> moves = PlanSteps(c.settings);
    const std::vector<ResponseSample> baseline = AlignedBaseline(c.samples, c.baselineSamples);
    const double gap = 4 * w.mm();
    const double width = (w.width() - gap * (CloseUpsPerRow - 1)) / CloseUpsPerRow;
    const double height = width * CloseUpAspect;
    QPainter& p = w.painter();
    for (int step = 1; step <= steps; ++step) {
        const int column = (step - 1) % CloseUpsPerRow;
        // Each row after the first starts below the previous one. Steps 1–3 form the first row and
        // step 4 starts the second; room is made once per row, so a row is never split.
        if (column == 0) {
            if (step > 1)
                w.y() += height + gap;
            w.makeRoom(height);
        }
        // A step has finished when it has figures; a step that has samples but no figures is
        // titled "not finished".
        const bool finished = step <= int(c.figures.size());
        QString title;
        // A step beyond the planned moves has no known positions, so its title omits them.
        if (std::size_t(step) <= moves.size()) {
            const StepMove& m = moves[std::size_t(step - 1)];
            //: A close-up's title: "Step 2: 25.0 -> 50.0 %"
            title = finished ? QCoreApplication::translate("StepReport", "Step %1: %2 → %3 %")
                             : QCoreApplication::translate("StepReport", "Step %1: %2 → %3 % (not finished)");
            title = title.arg(step).arg(percentText(m.fromTenths), percentText(m.toTenths));
        } else {
            title = finished ? QCoreApplication::translate("StepReport", "Step %1")
                             : QCoreApplication::translate("StepReport", "Step %1 (not finished)");
            title = title.arg(step);
        }
        p.save();
        p.translate(column * (width + gap), w.y());
        p.setFont(w.font(7));
        PlotStepCloseUp(p, QSizeF(width, height), c.samples, baseline, step, c.settings.holdS, title);
        p.restore();
    }
    // Moves the cursor past the last row, which the loop itself never steps over.
    w.y() += height + 6 * w.mm();
}

QRectF cellRect(double pageWidth, int k, double top, double height)
{
    // Adds up the shares of the columns to the left: column 3 starts at 0.06 + 0.07 + 0.07 = 0.2
    // of the width.
    double left = 0.0;
    for (int i = 0; i < k; ++i)
        left += ColumnShare[i] * pageWidth;
    return QRectF(left, top, ColumnShare[k] * pageWidth, height);
}

// The figures table, then its footnotes: the n.r. mark, each step's remarks and the timing.
void writeTable(ReportWriter& w, const StepReportContent& c)
{
    const QFont head = w.font(9, true);
    const QFont body = w.font(9);
    const QFont note = w.font(8.5);
    const double line = w.lineHeight(body);
    const double headHeight = 2.3 * line;
    // With a baseline each cell carries a second line of change, so rows are taller.
    const double rowHeight = (c.baseline ? 2.3 : 1.35) * line;
    QPainter& p = w.painter();
    const auto writeHead = [&] {
        // Makes room for the headings plus one row, so headings never end up alone at the foot of
        // a page.
        w.makeRoom(headHeight + rowHeight);
        p.setFont(head);
        p.setPen(Ink);
        for (int k = 0; k < Columns; ++k)
            p.drawText(cellRect(w.width(), k, w.y(), headHeight), Qt::AlignLeft | Qt::AlignTop,
                       QCoreApplication::translate("StepReport", Headings[k]));
        w.y() += headHeight;
        w.rule(Ink, 0.3);
        w.y() += 0.3 * line;
    };
    //: Heading of the table of each step's figures
    w.paragraph(QCoreApplication::translate("StepReport", "Figures"), w.font(10, true), Ink);
    w.y() += 1.5 * w.mm();
    if (c.baseline) {
        w.paragraph(QCoreApplication::translate("StepReport",
                                                "Under each figure: its change against the baseline; ! "
                                                "marks a time more than 20 % longer."),
                    note, Muted);
        w.y() += 1.5 * w.mm();
    }
    writeHead();

    const std::vector<StepMove> moves = PlanSteps(c.settings);
    // Planned steps that were never reached still get a row, drawn muted and marked "not done".
    const int rows = std::max(int(c.figures.size()), c.end.stepsPlanned);
    QStringList notes;
    bool notReached = false;
    for (int row = 0; row < rows; ++row) {
        // A table going on over a page break repeats its headings.
        if (!w.fits(rowHeight)) {
            w.newPage();
            writeHead();
        }
        const bool done = row < int(c.figures.size());
        // A finished step takes its move from its figures, an unfinished one from the plan, and a
        // row beyond the plan takes a default StepMove.
        const StepMove move = done                              ? c.figures[std::size_t(row)].move
                              : std::size_t(row) < moves.size() ? moves[std::size_t(row)]
                                                                : StepMove{};
        p.setFont(body);
        p.setPen(done ? Ink : Muted);
        const QString number = QString::number(row + 1);
        p.drawText(cellRect(w.width(), 0, w.y(), rowHeight), Qt::AlignLeft | Qt::AlignTop, number);
        p.drawText(cellRect(w.width(), 1, w.y(), rowHeight), Qt::AlignLeft | Qt::AlignTop,
                   percentText(move.fromTenths));
        p.drawText(cellRect(w.width(), 2, w.y(), rowHeight), Qt::AlignLeft | Qt::AlignTop,
                   percentText(move.toTenths));
        if (!done) {
            p.setFont(w.font(9, false, true));
            p.drawText(cellRect(w.width(), 3, w.y(), rowHeight), Qt::AlignLeft | Qt::AlignTop,
                       //: A planned step the test did not get to; a narrow cell
                       QCoreApplication::translate("StepReport", "not done"));
        } else {
            const StepFigures& f = c.figures[std::size_t(row)];
            const StepFigures* before = c.baseline ? MatchingStep(*c.baseline, f.move, row) : nullptr;
            // Figure columns start at index 3 and follow AllFigures, matching the order of the
            // headings.
            for (int k = 0; k < int(AllFigures.size()); ++k) {
                const QString cell = FigureCell(f, AllFigures[std::size_t(k)], before);
                notReached =
                    notReached || cell.startsWith(QCoreApplication::translate("StepReport", NotReachedMark));
                p.drawText(cellRect(w.width(), 3 + k, w.y(), rowHeight), Qt::AlignLeft | Qt::AlignTop, cell);
            }
            const QString remark = StepNote(f, row + 1);
            if (!remark.isEmpty()) {
                notes << remark;
                const QFontMetricsF metrics(body, p.device());
                // Footnotes are numbered in the order their rows appear; the mark sits just after
                // the row number.
                w.mark(QPointF(metrics.horizontalAdvance(number) + 0.4 * w.mm(), w.y() + metrics.ascent()),
                       QString::number(notes.size()), body);
            }
        }
        w.y() += rowHeight;
        p.setPen(QPen(QColor(225, 225, 225), 0.15 * w.mm()));
        // The faint separator is drawn 0.15 of a line above the next row's top.
        p.drawLine(QPointF(0, w.y() - 0.15 * line), QPointF(w.width(), w.y() - 0.15 * line));
    }
    w.y() += 2 * w.mm();

    // The n.r. footnote comes first, and only when some cell used the mark.
    if (notReached)
        w.paragraph(QCoreApplication::translate("StepReport", NotReachedFootnote), note, Ink);
    const QFontMetricsF metrics(note, p.device());
    const double indent = 3 * w.mm();
    for (qsizetype i = 0; i < notes.size(); ++i) {
        const double top = w.y();
        w.paragraph(notes[i], note, Ink, indent);
        p.setPen(Ink);
        // Each note's number is drawn at the left margin, beside the note's indented text.
        w.mark(QPointF(0, top + metrics.ascent()), QString::number(i + 1), note);
    }
    w.y() += 2 * w.mm();
    w.paragraph(QCoreApplication::translate("StepReport", TimingNote), note, Muted);
}

} // namespace

// Translated in the same context as the table's own headings, so the texts match what the report
// draws.
QStringList FiguresTableHeadings()
{
    QStringList headings;
    for (const char* heading : Headings)
        headings << QCoreApplication::translate("StepReport", heading);
    return headings;
}

QStringList SettingsLines(const StepTestSettings& s)
{
    QStringList lines;
    // A sequence replaces start, end and step here, and round trip further down.
    if (s.sequencePct.empty()) {
        lines << QCoreApplication::translate("StepReport", "Start: %1 %").arg(FixedText(s.startPct, 1))
              << QCoreApplication::translate("StepReport", "End: %1 %").arg(FixedText(s.endPct, 1))
              //: The size of each step
              << QCoreApplication::translate("StepReport", "Step: %1 %").arg(FixedText(s.stepPct, 1));
    } else {
        QStringList points;
        for (double pct : s.sequencePct)
            points << FixedText(pct, 1);
        //: %1 the set points in order, "20.0, 25.0, 20.0"
        lines << QCoreApplication::translate("StepReport", "Sequence: %1 %")
                     .arg(points.join(QStringLiteral(", ")));
    }
    //: How long each set point is held
    lines << QCoreApplication::translate("StepReport", "Hold: %1 s").arg(FixedText(s.holdS, 1));
    if (s.sequencePct.empty())
        lines << (s.roundTrip ? QCoreApplication::translate("StepReport", "Round trip: on")
                              : QCoreApplication::translate("StepReport", "Round trip: off"));
    lines
        << QCoreApplication::translate("StepReport", "Start tolerance: %1 %")
               .arg(FixedText(s.startTolerancePct, 1))
        << QCoreApplication::translate("StepReport", "Start timeout: %1 s").arg(FixedText(s.startTimeoutS, 0))
        << QCoreApplication::translate("StepReport", "Settling before the first step: %1 s")
               .arg(FixedText(s.settleS, 1));
    return lines;
}

// Always gives exactly two lines; writeOutcomeAndVerdict indexes both.
QStringList OutcomeLines(const StepTestEnd& end)
{
    //: %1 how the test ended, "Complete", "Stopped by the user after step 1 of 6", ...
    return {QCoreApplication::translate("StepReport", "Outcome: %1").arg(EndSummary(end)),
            QCoreApplication::translate("StepReport", "Steps planned: %1, done: %2")
                .arg(end.stepsPlanned)
                .arg(end.stepsDone)};
}

// The first line is always the verdict itself, and the exceeded limits follow it unchanged.
QStringList VerdictLines(bool limitsSet, const QStringList& limitsExceeded)
{
    if (!limitsSet)
        return {QCoreApplication::translate("StepReport", "No limits were set")};
    if (limitsExceeded.isEmpty())
        return {QCoreApplication::translate("StepReport", "Verdict: within the limits")};
    return QStringList{QCoreApplication::translate("StepReport", "Verdict: limits exceeded")} +
           limitsExceeded;
}

// Order of the remarks: unsettled start, resolution note, T98 note.
QStringList StepRemarks(const StepFigures& f)
{
    QStringList parts;
    if (f.startedUnsettled)
        parts << QCoreApplication::translate("StepReport", "started before the actuator had settled");
    if (!f.resolutionNote.isEmpty())
        parts << f.resolutionNote;
    if (!f.t98Note.isEmpty())
        parts << f.t98Note;
    return parts;
}

QString StepNote(const StepFigures& f, int stepNumber)
{
    const QStringList parts = StepRemarks(f);
    // Empty when there are no remarks, so writeTable adds no footnote and no mark for the step.
    return parts.isEmpty() ? QString()
                           //: A footnote of the figures table: "Step 3: step of 1.0 %: resolution 0.1 % = 10
                           //: % of the step"
                           : QCoreApplication::translate("StepReport", "Step %1: %2")
                                 .arg(stepNumber)
                                 .arg(parts.join(QStringLiteral("; ")));
}

QString FigureCell(const StepFigures& figures, Figure figure, const StepFigures* baseline)
{
    const auto value = FigureValue(figures, figure);
    const bool notMeasured = figure == Figure::T98 && !figures.t98Note.isEmpty();
    // An absent value reads as a dash for a T98 that was not measured and for any figure that is
    // not a time. An absent time reads as the n.r. mark.
    QString cell = value ? FixedText(*value, decimalsOf(figure))
                   : notMeasured || !IsTimeFigure(figure)
                       ? QStringLiteral("\u2013")
                       : QCoreApplication::translate("StepReport", NotReachedMark);
    if (baseline) {
        const FigureChange change = CompareFigure(figures, *baseline, figure);
        // The change goes on its own line, with the same decimals as the value and an explicit
        // sign.
        if (change.change)
            cell += QLatin1Char('\n') + signedText(*change.change, decimalsOf(figure));
        if (change.worse)
            cell += QStringLiteral(" !");
    }
    return cell;
}

QByteArray StepReportPdf(const StepReportContent& c)
{
    // The PDF is written into memory rather than to a file.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(18, 16, 18, 16), QPageLayout::Millimeter);
        // Set before the ReportWriter is constructed, since the writer derives its millimetre
        // scale from this value.
        pdf.setResolution(300);
        pdf.setTitle(QCoreApplication::translate("StepReport", "Step-response test"));
        pdf.setCreator(QStringLiteral("Tessavar"));
        ReportWriter w(pdf);
        writeTitle(w);
        writeOutcomeAndVerdict(w, c);
        writeFields(w, c);
        writeSettings(w, c.settings);
        writeWholeChart(w, c);
        writeCloseUps(w, c);
        writeTable(w, c);
    }
    return buffer.data();
}
