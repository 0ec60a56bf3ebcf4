#pragma once

#include "ControllerState.h"
#include "History.h"

#include <QByteArray>
#include <QLineF>
#include <QStringList>

#include <optional>

// What an exported report shows besides the recording: the file it came from, the controller if
// known, the marker line between the marks (chart units) and the travel times measured.
struct ReportExportContent
{
    const HistoryBuffer* report = nullptr;
    QString fileName;
    std::optional<DeviceIdentity> identity;
    std::optional<QLineF> markerLine;
    QStringList travelTimes; // "Travel Time (0% to 100%) : 12.3s", as the window shows them
};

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
