#include "Report.h"

#include "ChartFrame.h"
#include "NumberText.h"

#include <cmath>

ReportScaleResult ReportScale(int reportCount)
{
    if (reportCount > 10000)
        return {1, 10000};
    if (reportCount > 5000)
        return {1, reportCount};
    if (reportCount > 1000)
        return {2, reportCount};
    if (reportCount > 100)
        return {10, reportCount};
    return {100, reportCount};
}

int SampleIndexAt(double x, int reportXStep)
{
    return int(RoundHalfEven((x - 1000.0) / reportXStep));
}

float TravelTime(float markStartX, float markEndX, int reportXStep)
{
    return std::abs(markStartX - markEndX) / float(reportXStep * 10);
}

QString PositionReadout(double x, double y, int reportXStep)
{
    return FormatOneDecimal((x - 1000.0) / (reportXStep * 10.0)) + QStringLiteral(", ") +
           FormatOneDecimal((11000.0 - y) / 100.0);
}

QString ValueReadout(const HistorySample& s)
{
    return QStringLiteral("SP=") + FormatOneDecimal(s.SP) + QStringLiteral(", PV=") + FormatOneDecimal(s.PV);
}

QString SampleReadout(const HistorySample& s)
{
    return QStringLiteral("Input Signal: ") + FormatOneDecimal(s.SP) +
           QStringLiteral("\r\nFeedback Signal: ") + FormatOneDecimal(s.PV) + QStringLiteral("\r\nError: ") +
           FormatOneDecimal(s.SP - s.PV);
}

QString TravelCaption(bool up, float seconds)
{
    return (up ? QStringLiteral("Travel Time (0% to 100%) : ")
               : QStringLiteral("Travel Time (100% to 0%) : ")) +
           FormatOneDecimal(seconds) + QStringLiteral("s");
}

void PlotReport(QPainter& painter, QSizeF surface, const HistoryBuffer& report)
{
    const ReportScaleResult scale = ReportScale(report.count);
    std::array<double, 11> timeLabels{};
    for (int i = 0; i <= 10; ++i)
        timeLabels[std::size_t(i)] = double(i * 100) / scale.ReportXStep;
    PlotChartFrame(painter, surface, timeLabels);

    PlotSpPvTraces(painter, surface, scale.ReportPlotCount, [&](int i) {
        const HistorySample& s = report.samples[std::size_t(i)];
        // Heights in single precision, as the report has always drawn them: not a pixel moves.
        return TracePoint{double(1000 + scale.ReportXStep * i), double(11000.0f - 100.0f * s.SP),
                          double(11000.0f - 100.0f * s.PV)};
    });
}
