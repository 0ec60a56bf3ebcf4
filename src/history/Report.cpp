#include "Report.h"

#include "ChartFrame.h"
#include "NumberText.h"

#include <QCoreApplication>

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

// The readouts belong to the report window; their numbers always have a decimal point.
QString ValueReadout(const HistorySample& s)
{
    //: A narrow readout: the set point and the position of the sample under the pointer.
    return QCoreApplication::translate("frmHistory", "SP=%1, PV=%2")
        .arg(FormatOneDecimal(s.SP), FormatOneDecimal(s.PV));
}

QString SampleReadout(const HistorySample& s)
{
    //: Three lines: the set point, the position and the error (set point minus position) of a sample.
    return QCoreApplication::translate("frmHistory", "Input Signal: %1\r\nFeedback Signal: %2\r\nError: %3")
        .arg(FormatOneDecimal(s.SP), FormatOneDecimal(s.PV), FormatOneDecimal(s.SP - s.PV));
}

QString TravelCaption(bool up, float seconds)
{
    const QString time = FormatOneDecimal(seconds);
    if (up)
        //: %1 is the time in seconds.
        return QCoreApplication::translate("frmHistory", "Travel Time (0% to 100%) : %1s").arg(time);
    //: %1 is the time in seconds.
    return QCoreApplication::translate("frmHistory", "Travel Time (100% to 0%) : %1s").arg(time);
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
