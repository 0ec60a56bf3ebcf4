#pragma once

#include "ControllerState.h"
#include "History.h"

#include <QByteArray>
#include <QLineF>
#include <QStringList>

#include <optional>

// What an exported report shows besides the recording: the file it came from, the controller
// connected when it was exported, the marker line between the marks (chart units) and the travel
// times measured.
struct ReportExportContent
{
    const HistoryBuffer* report = nullptr;
    QString fileName;
    // A history file does not say which controller recorded it: this one is only the controller
    // connected at the export, and the report says so.
    std::optional<DeviceIdentity> connectedWhenExported;
    std::optional<QLineF> markerLine;
    QStringList travelTimes; // "Travel Time (0% to 100%) : 12.3s", as the window shows them
};

// The lines under the chart of the picture and the PDF page: "History file: NAME",
// "Connected when exported: MODEL SERIAL" (left out when none was), "Samples: N", the travel times.
QStringList ReportCaptionLines(const ReportExportContent& content);

// The loaded samples with a time column, samples 0.1 s apart: "t_s,sp_pct,pv_pct".
QByteArray ReportSamplesCsv(const HistoryBuffer& report);

// The report as a picture and as an A4 PDF page.
QByteArray ReportPng(const ReportExportContent& content);
QByteArray ReportPdf(const ReportExportContent& content);

// What an export writes, chosen by the file name's extension.
enum class ReportFormat { Png, Pdf, Csv };

// The format of ".png", ".pdf" or ".csv" (any case); nothing for another extension or none.
std::optional<ReportFormat> ReportFormatOf(const QString& path);

// The save dialog's filter, one entry per format: "PNG picture (*.png);;...".
QString ReportExportFilter();

// The file's bytes in that format: the picture, the PDF page, or the samples.
QByteArray ReportExportBytes(ReportFormat format, const ReportExportContent& content);
