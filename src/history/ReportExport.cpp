/*
 * Turns a recording into export bytes: a PNG or an A4 landscape PDF that paints the report chart,
 * the optional marker line and caption lines beneath it, or a CSV of the samples. ReportFormatOf
 * derives the format from a path's suffix, and ReportExportBytes picks the writer for it. Each
 * image writer counts the caption lines first to size the chart area, and paintReport builds those
 * lines again to draw them.
 */
#include "ReportExport.h"

#include "ChartFrame.h"
#include "Report.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {

constexpr double SampleSeconds = 0.1;

QString numberText(double value, int decimals)
{
    const QString text = QString::number(value, 'f', decimals);
    // Rounding a small negative value such as -0.04 to one decimal gives "-0.0", which is written
    // as "0.0" so no signed zero appears.
    return text == QStringLiteral("-0.0") ? QStringLiteral("0.0") : text;
}

// The chart over area, then the caption lines under it.
void paintReport(QPainter& p, const QRectF& chart, const ReportExportContent& c, double lineHeight)
{
    p.save();
    // PlotReport draws from the origin, so the painter is moved to the chart's corner; the marker
    // line is mapped from chart units with the area's size per unit on each axis.
    p.translate(chart.topLeft());
    PlotReport(p, chart.size(), *c.report);
    if (c.markerLine) {
        const ChartMap at{chart.width() / ChartUnits, chart.height() / ChartUnits};
        p.setPen(QColor(128, 128, 128));
        p.drawLine(at(c.markerLine->x1(), c.markerLine->y1()), at(c.markerLine->x2(), c.markerLine->y2()));
    }
    p.restore();
    p.setPen(Qt::black);
    // Captions start one line height below the chart, each further one a line lower; the y given
    // to drawText is the text's baseline.
    double y = chart.bottom() + lineHeight;
    for (const QString& line : ReportCaptionLines(c)) {
        p.drawText(QPointF(chart.left(), y), line);
        y += lineHeight;
    }
}

} // namespace

QStringList ReportCaptionLines(const ReportExportContent& c)
{
    // The report is read by people: in the user's language, under the report window's texts.
    QStringList lines{QCoreApplication::translate("frmHistory", "History file: %1").arg(c.fileName)};
    if (c.connectedWhenExported)
        //: %1 and %2 are the model and serial number of the controller connected when the report was
        //: exported (not necessarily the one that was recorded).
        lines << QCoreApplication::translate("frmHistory", "Connected when exported: %1 %2")
                     .arg(c.connectedWhenExported->ModelNo, c.connectedWhenExported->SerialNo);
    lines << QCoreApplication::translate("frmHistory", "Samples: %1").arg(c.report->count);
    lines << c.travelTimes;
    return lines;
}

QByteArray ReportSamplesCsv(const HistoryBuffer& report)
{
    QByteArray csv = "t_s,sp_pct,pv_pct\n";
    // The count is capped at the capacity, so the loop never reads past the vector; a negative
    // count writes only the header. About 20 bytes are reserved per line.
    const int count = std::min(report.count, HistoryBuffer::Capacity);
    csv.reserve(csv.size() + qsizetype(count) * 20);
    for (int i = 0; i < count; ++i) {
        const HistorySample& s = report.samples[std::size_t(i)];
        csv += numberText(i * SampleSeconds, 1).toLatin1() + ',' + numberText(s.SP, 1).toLatin1() + ',' +
               numberText(s.PV, 1).toLatin1() + '\n';
    }
    return csv;
}

QByteArray ReportPng(const ReportExportContent& c)
{
    constexpr int Width = 1200;
    constexpr int ChartHeight = 640;
    // The height is the 640-pixel chart plus 24 pixels per caption line and one more; three
    // captions give 640 + 96 = 736.
    QImage image(Width, ChartHeight + 24 * (int(ReportCaptionLines(c).size()) + 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing);
        const double line = QFontMetricsF(p.font()).height() * 1.3;
        paintReport(p, QRectF(0, 0, Width, ChartHeight), c, line);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

QByteArray ReportPdf(const ReportExportContent& c)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        pdf.setResolution(300);
        //: The title of an exported PDF report; %1 is the history file's name.
        pdf.setTitle(QCoreApplication::translate("frmHistory", "Report: %1").arg(c.fileName));
        pdf.setCreator(QStringLiteral("Tessavar"));
        QPainter p(&pdf);
        p.setFont(QFont(QStringLiteral("Liberation Sans"), 10));
        const double line = QFontMetricsF(p.font(), &pdf).height() * 1.3;
        const double width = p.viewport().width();
        // The chart takes the viewport's height less one line height for each caption line plus
        // one, so the captions fit under it on the page.
        const double chartHeight = p.viewport().height() - line * (ReportCaptionLines(c).size() + 1);
        paintReport(p, QRectF(0, 0, width, chartHeight), c, line);
    }
    return buffer.data();
}

std::optional<ReportFormat> ReportFormatOf(const QString& path)
{
    // The suffix is compared in lower case, so "Report.PNG" counts as PNG; any other suffix, or
    // none, gives no format.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return ReportFormat::Png;
    if (suffix == QLatin1String("pdf"))
        return ReportFormat::Pdf;
    if (suffix == QLatin1String("csv"))
        return ReportFormat::Csv;
    return std::nullopt;
}

QString ReportExportFilter()
{
    //: The file types of the export's save dialog, separated by ";;". Keep each "(*.png)" part as it is.
    return QCoreApplication::translate("frmHistory",
                                       "PNG picture (*.png);;PDF document (*.pdf);;CSV samples (*.csv)");
}

QByteArray ReportExportBytes(ReportFormat format, const ReportExportContent& content)
{
    switch (format) {
    case ReportFormat::Png:
        return ReportPng(content);
    case ReportFormat::Pdf:
        return ReportPdf(content);
    case ReportFormat::Csv:
        return ReportSamplesCsv(*content.report);
    }
    // Reached only for a value outside the enum's named cases, which yields empty bytes.
    return {};
}
