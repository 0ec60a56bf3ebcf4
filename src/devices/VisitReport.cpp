/*
 * Builds the PDF report of one visit of a controller into a memory buffer and returns its bytes.
 * ReportedVisit picks the visit; VisitReportPdf then opens a QPdfWriter on a QBuffer and hands it,
 * with a painter, to Page, which keeps a y cursor and starts a new page whenever a line or row
 * would pass the bottom of the viewport. The report has these sections in order: the header rows,
 * the visit's actions by time, the first and last parameter snapshot side by side, and each step
 * test's figures against the reference test. The writer and painter live in an inner block, so the
 * document is finished before the buffer's bytes are taken.
 */
#include "VisitReport.h"

#include "DateText.h"
#include "DeviceTimeline.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

// Ink is the default text colour; Changed marks changed parameters and slow T63 rows.
const QColor Ink(20, 20, 20);
const QColor Muted(110, 110, 110);
const QColor Changed(192, 0, 0);

// Local time with its offset, so the page says when, anywhere.
QString when(const QDateTime& utc)
{
    // Records hold UTC; the page shows local time, formatted by ReportDateText.
    return ReportDateText(utc.toLocalTime());
}

// Three decimals, so 1.23456 prints as "1.235"; an absent value prints the translated "n.r.",
// which the legend at the end explains.
QString seconds(const std::optional<double>& v)
{
    //: Short for "not reached": a time the response did not get to within the hold
    return v ? QString::number(*v, 'f', 3) : QCoreApplication::translate("VisitReport", "n.r.");
}

// Writes lines down an A4 page, a new page when one is full.
class Page
{
public:
    // mm_ is device units per millimetre, e.g. 300 dpi / 25.4 ≈ 11.81, so the writer's resolution
    // must be set before a Page is made.
    Page(QPdfWriter& pdf, QPainter& p) : pdf_(pdf), p_(p)
    {
        width_ = p.viewport().width();
        mm_ = pdf.resolution() / 25.4;
    }
    double width() const { return width_; }
    double mm() const { return mm_; }

    // Measures the wrapped height in a box as wide as the space right of indent and practically
    // unbounded in height, then makes room for it, draws it and moves the cursor down by that
    // height.
    void text(const QString& line, const QFont& font, const QColor& colour = Ink, double indent = 0.0)
    {
        p_.setFont(font);
        // Metrics are taken on the PDF device, so heights are in its units and match what drawText
        // lays out.
        const QFontMetricsF metrics(font, &pdf_);
        const QRectF box(indent, 0, width_ - indent, 1e6);
        const QRectF needed = metrics.boundingRect(box, Qt::TextWordWrap, line);
        room(needed.height());
        p_.setPen(colour);
        p_.drawText(QRectF(indent, y_, width_ - indent, needed.height()), Qt::TextWordWrap, line);
        y_ += needed.height();
    }
    // Cells in columns of the given shares of the width.
    void row(const QStringList& cells, const std::vector<double>& shares, const QFont& font,
             const QColor& colour = Ink)
    {
        p_.setFont(font);
        const double height = QFontMetricsF(font, &pdf_).height() * 1.3;
        room(height);
        p_.setPen(colour);
        double x = 0.0;
        for (int k = 0; k < cells.size() && k < int(shares.size()); ++k) {
            p_.drawText(QRectF(x, y_, shares[std::size_t(k)] * width_ - 2 * mm_, height),
                        Qt::AlignLeft | Qt::AlignVCenter, cells[k]);
            x += shares[std::size_t(k)] * width_;
        }
        y_ += height;
    }
    void gap(double millimetres) { y_ += millimetres * mm_; }
    // A 0.2 mm grey line across the width, followed by 1 mm of space.
    void rule()
    {
        p_.setPen(QPen(QColor(200, 200, 200), 0.2 * mm_));
        p_.drawLine(QPointF(0, y_), QPointF(width_, y_));
        y_ += mm_;
    }

private:
    // Must be called before drawing: if the block would end below the viewport, a new page starts
    // and the cursor goes back to its top.
    void room(double height)
    {
        if (y_ + height > p_.viewport().height()) {
            pdf_.newPage();
            y_ = 0.0;
        }
    }
    QPdfWriter& pdf_;
    QPainter& p_;
    double width_ = 0.0;
    double mm_ = 1.0;
    // The cursor, in device units from the top of the current page's viewport.
    double y_ = 0.0;
};

// When the visit began and, once it ended, when and whether the controller was lost.
QString visitTimes(const StoredVisit& visit)
{
    // Without an end time only the start is shown, with the lost mark if the visit ended that way.
    const QString begun = when(visit.startedUtc);
    const bool lost = visit.end == VisitEnd::Lost;
    if (!visit.endedUtc)
        return lost ? QCoreApplication::translate("VisitReport", "%1 (controller lost)").arg(begun) : begun;
    const QString ended = when(*visit.endedUtc);
    //: A visit's times: %1 when it began, %2 when it ended
    return lost ? QCoreApplication::translate("VisitReport", "%1 to %2 (controller lost)").arg(begun, ended)
                : QCoreApplication::translate("VisitReport", "%1 to %2").arg(begun, ended);
}

// An item with no visit id belongs to no visit.
template <typename T> bool inVisit(const T& item, const StoredVisit& visit)
{
    return item.visitId && *item.visitId == visit.id;
}

} // namespace

// With an id, the visit with that id, the last one listed if the id repeats; without, the one that
// started latest, the first listed among equal times since the comparison is strict. Null when no
// visit matches or there are none.
const StoredVisit* ReportedVisit(const ControllerRecords& r, std::optional<qint64> visitId)
{
    const StoredVisit* found = nullptr;
    for (const StoredVisit& v : r.visits)
        if (visitId ? v.id == *visitId : (!found || v.startedUtc > found->startedUtc))
            found = &v;
    return found;
}

QByteArray VisitReportPdf(const ControllerRecords& r, std::optional<qint64> visitId)
{
    const StoredVisit* visit = ReportedVisit(r, visitId);
    // No visit means no document: the caller gets an empty byte array.
    if (!visit)
        return {};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and painter go out of scope at the end of this block, which ends painting and
        // completes the PDF in the buffer before its data is returned.
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(18, 16, 18, 16), QPageLayout::Millimeter);
        // Set before Page is built, since Page reads the resolution once.
        pdf.setResolution(300);
        //: The PDF's title: %1 the controller's model, %2 its serial number
        pdf.setTitle(QCoreApplication::translate("VisitReport", "Visit report %1 %2")
                         .arg(r.summary.model, r.summary.serial));
        pdf.setCreator(QStringLiteral("Tessavar"));
        QPainter p(&pdf);
        Page page(pdf, p);
        const QFont title(QStringLiteral("Liberation Sans"), 18, QFont::Bold);
        QFont heading(QStringLiteral("Liberation Sans"), 11, QFont::Bold);
        const QFont body(QStringLiteral("Liberation Sans"), 9);
        QFont bodyBold = body;
        bodyBold.setBold(true);
        const QFont small(QStringLiteral("Liberation Sans"), 8);

        page.text(QCoreApplication::translate("VisitReport", "Visit report"), title);
        page.text(QStringLiteral("Tessavar"), small, Muted);
        page.rule();
        page.gap(2);
        const std::vector<double> two{0.25, 0.75};
        // The firmware version is added only when the visit recorded one.
        const QString controller =
            visit->identity.VersionNo.isEmpty()
                //: %1 the controller's model, %2 its serial number
                ? QCoreApplication::translate("VisitReport", "%1, serial No. %2")
                      .arg(r.summary.model, r.summary.serial)
                //: %1 the controller's model, %2 its serial number, %3 its firmware version
                : QCoreApplication::translate("VisitReport", "%1, serial No. %2, version %3")
                      .arg(r.summary.model, r.summary.serial, visit->identity.VersionNo);
        page.row({QCoreApplication::translate("VisitReport", "Controller"), controller}, two, body);
        page.row({QCoreApplication::translate("VisitReport", "Visit"), visitTimes(*visit)}, two, body);
        page.row({QCoreApplication::translate("VisitReport", "Technician"), visit->technician}, two, body);
        page.row({QCoreApplication::translate("VisitReport", "PC, port"),
                  visit->pc + QStringLiteral(", ") + visit->port},
                 two, body);

        // What was done, and why.
        std::vector<const StoredAction*> actions;
        // Only actions whose context carries this visit's id; sorted by time, with no set order
        // among equal times.
        for (const StoredAction& a : r.actions)
            if (inVisit(a.context, *visit))
                actions.push_back(&a);
        std::sort(actions.begin(), actions.end(),
                  [](auto* a, auto* b) { return a->entry.timeUtc < b->entry.timeUtc; });
        page.gap(4);
        page.text(QCoreApplication::translate("VisitReport", "Actions"), heading);
        if (actions.empty())
            page.text(QCoreApplication::translate("VisitReport", "No action changed the controller."), body,
                      Muted);
        // Time, command, outcome and detail columns; the command is cut to 40 characters and the
        // detail to 60 so each fits its single-line cell.
        const std::vector<double> actionColumns{0.12, 0.38, 0.1, 0.4};
        for (const StoredAction* a : actions) {
            page.row({a->entry.timeUtc.toLocalTime().toString(QStringLiteral("HH:mm:ss")),
                      a->entry.command.left(40), ServiceOutcomeText(a->entry.outcome),
                      a->entry.detail.left(60)},
                     actionColumns, body);
            // The reason is indented by the time column's share, so it lines up under the command.
            if (!a->context.reason.isEmpty())
                //: %1 the reason the technician gave for an action
                page.text(QCoreApplication::translate("VisitReport", "Reason: %1").arg(a->context.reason),
                          small, Muted, 0.12 * page.width());
        }

        // The parameters as found and as left.
        std::vector<const ParameterSnapshot*> blocks;
        // Sent snapshots are left out; after sorting, the earliest is "as found" and the latest
        // "as left", and with one snapshot both are the same one.
        for (const ParameterSnapshot& s : r.snapshots)
            if (inVisit(s, *visit) && s.tag != SnapshotTag::Sent)
                blocks.push_back(&s);
        std::sort(blocks.begin(), blocks.end(), [](auto* a, auto* b) { return a->timeUtc < b->timeUtc; });
        page.gap(4);
        page.text(QCoreApplication::translate("VisitReport", "Parameters"), heading);
        if (blocks.empty()) {
            page.text(
                QCoreApplication::translate("VisitReport", "The parameters were not read during this visit."),
                body, Muted);
        } else {
            const std::vector<double> columns{0.34, 0.33, 0.33};
            //: %1 when the parameters were first read in the visit, %2 when last
            page.text(QCoreApplication::translate("VisitReport", "As found %1, as left %2.")
                          .arg(when(blocks.front()->timeUtc), when(blocks.back()->timeUtc)),
                      small, Muted);
            page.row({QCoreApplication::translate("VisitReport", "Field"),
                      QCoreApplication::translate("VisitReport", "As found"),
                      QCoreApplication::translate("VisitReport", "As left")},
                     columns, bodyBold);
            // Changed fields are drawn bold in red, with "(changed)" after the value as left.
            for (const ComparedField& f : CompareSnapshots(*blocks.front(), *blocks.back()))
                page.row({f.name, f.left,
                          //: %1 a parameter's value as left, when it differs from the value as found
                          f.changed ? QCoreApplication::translate("VisitReport", "%1  (changed)").arg(f.right)
                                    : f.right},
                         columns, f.changed ? bodyBold : body, f.changed ? Changed : Ink);
        }

        // Step tests of the visit against the reference.
        const auto reference = std::find_if(r.stepTests.begin(), r.stepTests.end(),
                                            [](const StoredStepTest& t) { return t.reference; });
        // The reference is searched among all the controller's step tests, not only this visit's;
        // it is the first one flagged, or end() when none is.
        page.gap(4);
        page.text(QCoreApplication::translate("VisitReport", "Step tests"), heading);
        bool any = false;
        const std::vector<double> figureColumns{0.1, 0.18, 0.18, 0.18, 0.18, 0.18};
        // Tests appear in the order the records hold them.
        for (const StoredStepTest& t : r.stepTests) {
            if (!inVisit(t, *visit))
                continue;
            any = true;
            //: A step test: %1 when, %2 its settings and %3 how it ended, as the records keep them (English)
            page.text((t.reference ? QCoreApplication::translate("VisitReport", "%1: %2, %3 (the reference)")
                                   : QCoreApplication::translate("VisitReport", "%1: %2, %3"))
                          .arg(when(t.timeUtc), t.settings, t.outcome),
                      body);
            page.row({QCoreApplication::translate("VisitReport", "Step"),
                      QCoreApplication::translate("VisitReport", "Dead time s"),
                      QCoreApplication::translate("VisitReport", "T63 s"),
                      QCoreApplication::translate("VisitReport", "T86 s"),
                      QCoreApplication::translate("VisitReport", "T98 s"),
                      //: The reference test's T63 of the same step, in seconds
                      QCoreApplication::translate("VisitReport", "T63 reference s")},
                     figureColumns, bodyBold);
            for (const StoredStepFigures& f : t.figures) {
                // The reference's T63 for the same step with the same from and to percentages; if
                // several match, the last wins, and a reference step without T63 leaves it empty.
                std::optional<double> before;
                if (reference != r.stepTests.end())
                    for (const StoredStepFigures& b : reference->figures)
                        if (b.step == f.step && b.fromPct == f.fromPct && b.toPct == f.toPct)
                            before = b.t63S;
                // Marked only when both times exist and this one is more than 20 % longer, e.g.
                // reference 2.0 s: 2.5 s is marked, 2.4 s is not.
                const bool worse = before && f.t63S && *f.t63S > *before * 1.2;
                // The last column shows the reference T63, with " !" when worse, or a dash when
                // there is no matching reference figure.
                page.row({QString::number(f.step), seconds(f.deadTimeS), seconds(f.t63S), seconds(f.t86S),
                          seconds(f.t98S),
                          before ? seconds(before) + (worse ? QStringLiteral(" !") : QString())
                                 : QStringLiteral("–")},
                         figureColumns, worse ? bodyBold : body, worse ? Changed : Ink);
            }
        }
        // The section heading stays even when the visit had no test.
        if (!any)
            page.text(QCoreApplication::translate("VisitReport", "No step test during this visit."), body,
                      Muted);
        page.gap(4);
        // The legend for "n.r." and "!" closes the report.
        page.text(QCoreApplication::translate("VisitReport",
                                              "n.r.: not reached within the hold. ! marks a T63 more than "
                                              "20 % longer than the reference test's."),
                  small, Muted);
    }
    return buffer.data();
}
