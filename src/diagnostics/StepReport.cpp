#include "StepReport.h"

#include "StepChart.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {

int decimalsOf(Figure figure)
{
    return IsTimeFigure(figure) || figure == Figure::Gain ? 3 : 1;
}

QString signedText(double value, int decimals)
{
    const QString text = FixedText(value, decimals);
    return text.startsWith(QLatin1Char('-')) ? text : QLatin1Char('+') + text;
}

const char* const Headings[] = {"Step",           "From\n%",     "To\n%",  "Dead time\ns",
                                "T63\ns",         "T86\ns",      "T98\ns", "Overshoot\n%",
                                "Final error\n%", "Settling\ns", "Gain\n-"};
constexpr int Columns = int(std::size(Headings));
// Shares of the page width: three narrow columns, then the eight figures.
constexpr double ColumnShare[Columns] = {0.06, 0.07, 0.07, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};

} // namespace

QStringList FiguresTableHeadings()
{
    QStringList headings;
    for (const char* heading : Headings)
        headings << QString::fromLatin1(heading);
    return headings;
}

QStringList SettingsLines(const StepTestSettings& s)
{
    return {QStringLiteral("Start: %1 %").arg(FixedText(s.startPct, 1)),
            QStringLiteral("End: %1 %").arg(FixedText(s.endPct, 1)),
            QStringLiteral("Step: %1 %").arg(FixedText(s.stepPct, 1)),
            QStringLiteral("Hold: %1 s").arg(FixedText(s.holdS, 1)),
            QStringLiteral("Round trip: %1").arg(s.roundTrip ? QStringLiteral("on") : QStringLiteral("off")),
            QStringLiteral("Start tolerance: %1 %").arg(FixedText(s.startTolerancePct, 1)),
            QStringLiteral("Start timeout: %1 s").arg(FixedText(s.startTimeoutS, 0))};
}

QString FigureCell(const StepFigures& figures, Figure figure, const StepFigures* baseline)
{
    const auto value = FigureValue(figures, figure);
    QString cell = value ? FixedText(*value, decimalsOf(figure)) : QString();
    if (baseline) {
        const FigureChange change = CompareFigure(figures, *baseline, figure);
        if (change.change)
            cell += QLatin1Char('\n') + signedText(*change.change, decimalsOf(figure));
        if (change.worse)
            cell += QStringLiteral(" !");
    }
    return cell;
}

QByteArray StepReportPdf(const StepReportContent& c)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        pdf.setResolution(300);
        pdf.setTitle(QStringLiteral("Step-response test"));
        pdf.setCreator(QStringLiteral("Tessavar"));
        QPainter p(&pdf);
        const double width = p.viewport().width();
        const double mm = pdf.resolution() / 25.4;
        double y = 0.0;

        // Our header: a dark band with the name of the test.
        p.fillRect(QRectF(0, y, width, 14 * mm), QColor(32, 48, 64));
        QFont title(QStringLiteral("Liberation Sans"), 16, QFont::Bold);
        p.setFont(title);
        p.setPen(Qt::white);
        p.drawText(QRectF(4 * mm, y, width - 8 * mm, 14 * mm), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("Tessavar — Step-response test"));
        y += 18 * mm;

        QFont body(QStringLiteral("Liberation Sans"), 10);
        p.setFont(body);
        p.setPen(Qt::black);
        const double line = QFontMetricsF(body, &pdf).height() * 1.25;
        const QStringList identity{
            QStringLiteral("Model No. %1").arg(c.identity.ModelNo),
            QStringLiteral("Serial No. %1").arg(c.identity.SerialNo),
            QStringLiteral("Version %1").arg(c.identity.VersionNo),
            QStringLiteral("Date: %1").arg(c.when.toString(QStringLiteral("yyyy-MM-dd HH:mm"))),
        };
        const QStringList settings = SettingsLines(c.settings);
        for (int i = 0; i < std::max(identity.size(), settings.size()); ++i) {
            if (i < identity.size())
                p.drawText(QPointF(0, y + line * (i + 1)), identity[i]);
            if (i < settings.size())
                p.drawText(QPointF(width / 2, y + line * (i + 1)), settings[i]);
        }
        y += line * (std::max(identity.size(), settings.size()) + 1);

        const QRectF chart(0, y, width, width * 0.55);
        p.save();
        p.translate(chart.topLeft());
        QFont chartFont(QStringLiteral("Liberation Sans"), 7);
        p.setFont(chartFont);
        PlotStepChart(p, chart.size(), c.samples, StepChartSpanS(c.samples, 0.0));
        p.restore();
        y = chart.bottom() + line;

        if (c.baseline)
            p.drawText(QPointF(0, y), QStringLiteral("Under each figure: its change against the baseline; "
                                                     "! marks a time more than 20 % longer."));
        y += line;
        const auto cellRect = [&](int k, double top, double height) {
            double left = 0.0;
            for (int i = 0; i < k; ++i)
                left += ColumnShare[i] * width;
            return QRectF(left, top, ColumnShare[k] * width, height);
        };
        QFont head = body;
        head.setBold(true);
        p.setFont(head);
        for (int k = 0; k < Columns; ++k)
            p.drawText(cellRect(k, y, 2 * line), Qt::AlignLeft | Qt::AlignTop,
                       QString::fromLatin1(Headings[k]));
        p.setFont(body);
        y += 2.2 * line;
        const double rowHeight = (c.baseline ? 2.2 : 1.2) * line;
        int row = 0;
        for (const StepFigures& f : c.figures) {
            if (y + rowHeight > p.viewport().height()) {
                pdf.newPage();
                y = 0;
            }
            const StepFigures* before = c.baseline ? MatchingStep(*c.baseline, f.move, row) : nullptr;
            QStringList cells{QString::number(row + 1), FixedText(f.move.fromTenths / 10.0, 1),
                              FixedText(f.move.toTenths / 10.0, 1)};
            for (Figure figure : AllFigures)
                cells << FigureCell(f, figure, before);
            for (int k = 0; k < Columns; ++k)
                p.drawText(cellRect(k, y, rowHeight), Qt::AlignLeft | Qt::AlignTop, cells[k]);
            y += rowHeight;
            ++row;
        }
    }
    return buffer.data();
}
