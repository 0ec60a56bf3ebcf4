#include "VisitReport.h"

#include "DateText.h"
#include "DeviceTimeline.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

const QColor Ink(20, 20, 20);
const QColor Muted(110, 110, 110);
const QColor Changed(192, 0, 0);

// Local time with its offset, so the page says when, anywhere.
QString when(const QDateTime& utc)
{
    return ReportDateText(utc.toLocalTime());
}

QString seconds(const std::optional<double>& v)
{
    return v ? QString::number(*v, 'f', 3) : QStringLiteral("n.r.");
}

// Writes lines down an A4 page, a new page when one is full.
class Page
{
public:
    Page(QPdfWriter& pdf, QPainter& p) : pdf_(pdf), p_(p)
    {
        width_ = p.viewport().width();
        mm_ = pdf.resolution() / 25.4;
    }
    double width() const { return width_; }
    double mm() const { return mm_; }

    void text(const QString& line, const QFont& font, const QColor& colour = Ink, double indent = 0.0)
    {
        p_.setFont(font);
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
    void rule()
    {
        p_.setPen(QPen(QColor(200, 200, 200), 0.2 * mm_));
        p_.drawLine(QPointF(0, y_), QPointF(width_, y_));
        y_ += mm_;
    }

private:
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
    double y_ = 0.0;
};

template <typename T> bool inVisit(const T& item, const StoredVisit& visit)
{
    return item.visitId && *item.visitId == visit.id;
}

} // namespace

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
    if (!visit)
        return {};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(18, 16, 18, 16), QPageLayout::Millimeter);
        pdf.setResolution(300);
        pdf.setTitle(QStringLiteral("Visit report %1 %2").arg(r.summary.model, r.summary.serial));
        pdf.setCreator(QStringLiteral("Tessavar"));
        QPainter p(&pdf);
        Page page(pdf, p);
        const QFont title(QStringLiteral("Liberation Sans"), 18, QFont::Bold);
        QFont heading(QStringLiteral("Liberation Sans"), 11, QFont::Bold);
        const QFont body(QStringLiteral("Liberation Sans"), 9);
        QFont bodyBold = body;
        bodyBold.setBold(true);
        const QFont small(QStringLiteral("Liberation Sans"), 8);

        page.text(QStringLiteral("Visit report"), title);
        page.text(QStringLiteral("Tessavar"), small, Muted);
        page.rule();
        page.gap(2);
        const std::vector<double> two{0.25, 0.75};
        const QString version = visit->identity.VersionNo.isEmpty()
                                    ? QString()
                                    : QStringLiteral(", version %1").arg(visit->identity.VersionNo);
        page.row({QStringLiteral("Controller"),
                  QStringLiteral("%1, serial No. %2%3").arg(r.summary.model, r.summary.serial, version)},
                 two, body);
        page.row({QStringLiteral("Visit"),
                  when(visit->startedUtc) +
                      (visit->endedUtc ? QStringLiteral(" to ") + when(*visit->endedUtc) : QString()) +
                      (visit->end == VisitEnd::Lost ? QStringLiteral(" (controller lost)") : QString())},
                 two, body);
        page.row({QStringLiteral("Technician"), visit->technician}, two, body);
        page.row({QStringLiteral("PC, port"), visit->pc + QStringLiteral(", ") + visit->port}, two, body);

        // What was done, and why.
        std::vector<const StoredAction*> actions;
        for (const StoredAction& a : r.actions)
            if (inVisit(a.context, *visit))
                actions.push_back(&a);
        std::sort(actions.begin(), actions.end(),
                  [](auto* a, auto* b) { return a->entry.timeUtc < b->entry.timeUtc; });
        page.gap(4);
        page.text(QStringLiteral("Actions"), heading);
        if (actions.empty())
            page.text(QStringLiteral("No action changed the controller."), body, Muted);
        const std::vector<double> actionColumns{0.12, 0.38, 0.1, 0.4};
        for (const StoredAction* a : actions) {
            page.row({a->entry.timeUtc.toLocalTime().toString(QStringLiteral("HH:mm:ss")),
                      a->entry.command.left(40), ServiceOutcomeText(a->entry.outcome),
                      a->entry.detail.left(60)},
                     actionColumns, body);
            if (!a->context.reason.isEmpty())
                page.text(QStringLiteral("Reason: ") + a->context.reason, small, Muted, 0.12 * page.width());
        }

        // The parameters as found and as left.
        std::vector<const ParameterSnapshot*> blocks;
        for (const ParameterSnapshot& s : r.snapshots)
            if (inVisit(s, *visit) && s.tag != SnapshotTag::Sent)
                blocks.push_back(&s);
        std::sort(blocks.begin(), blocks.end(), [](auto* a, auto* b) { return a->timeUtc < b->timeUtc; });
        page.gap(4);
        page.text(QStringLiteral("Parameters"), heading);
        if (blocks.empty()) {
            page.text(QStringLiteral("The parameters were not read during this visit."), body, Muted);
        } else {
            const std::vector<double> columns{0.34, 0.33, 0.33};
            page.text(QStringLiteral("As found %1, as left %2.")
                          .arg(when(blocks.front()->timeUtc), when(blocks.back()->timeUtc)),
                      small, Muted);
            page.row({QStringLiteral("Field"), QStringLiteral("As found"), QStringLiteral("As left")},
                     columns, bodyBold);
            for (const ComparedField& f : CompareSnapshots(*blocks.front(), *blocks.back()))
                page.row({f.name, f.left, f.right + (f.changed ? QStringLiteral("  (changed)") : QString())},
                         columns, f.changed ? bodyBold : body, f.changed ? Changed : Ink);
        }

        // Step tests of the visit against the reference.
        const auto reference = std::find_if(r.stepTests.begin(), r.stepTests.end(),
                                            [](const StoredStepTest& t) { return t.reference; });
        page.gap(4);
        page.text(QStringLiteral("Step tests"), heading);
        bool any = false;
        const std::vector<double> figureColumns{0.1, 0.18, 0.18, 0.18, 0.18, 0.18};
        for (const StoredStepTest& t : r.stepTests) {
            if (!inVisit(t, *visit))
                continue;
            any = true;
            page.text(QStringLiteral("%1: %2, %3%4")
                          .arg(when(t.timeUtc), t.settings, t.outcome,
                               t.reference ? QStringLiteral(" (the reference)") : QString()),
                      body);
            page.row({QStringLiteral("Step"), QStringLiteral("Dead time s"), QStringLiteral("T63 s"),
                      QStringLiteral("T86 s"), QStringLiteral("T98 s"), QStringLiteral("T63 reference s")},
                     figureColumns, bodyBold);
            for (const StoredStepFigures& f : t.figures) {
                std::optional<double> before;
                if (reference != r.stepTests.end())
                    for (const StoredStepFigures& b : reference->figures)
                        if (b.step == f.step && b.fromPct == f.fromPct && b.toPct == f.toPct)
                            before = b.t63S;
                const bool worse = before && f.t63S && *f.t63S > *before * 1.2;
                page.row({QString::number(f.step), seconds(f.deadTimeS), seconds(f.t63S), seconds(f.t86S),
                          seconds(f.t98S),
                          before ? seconds(before) + (worse ? QStringLiteral(" !") : QString())
                                 : QStringLiteral("–")},
                         figureColumns, worse ? bodyBold : body, worse ? Changed : Ink);
            }
        }
        if (!any)
            page.text(QStringLiteral("No step test during this visit."), body, Muted);
        page.gap(4);
        page.text(
            QStringLiteral("n.r.: not reached within the hold. ! marks a T63 more than 20 % longer than the "
                           "reference test's."),
            small, Muted);
    }
    return buffer.data();
}
