#pragma once

#include "ControllerState.h"
#include "StepFigures.h"
#include "StepResults.h"
#include "StepTestRun.h"
#include "StepTestSettings.h"

#include <QByteArray>
#include <QDateTime>

#include <span>
#include <vector>

// Everything the customer's report of a step-response test shows.
struct StepReportContent
{
    DeviceIdentity identity;
    QDateTime when;
    StepTestSettings settings;
    std::span<const ResponseSample> samples;
    std::span<const StepFigures> figures;
    const BaselineFigures* baseline = nullptr; // changes against it are shown when given
    std::span<const ResponseSample> baselineSamples; // the baseline's samples, drawn muted when given
    StepTestEnd end;                                 // how the run ended
    // Filled in by the technician.
    QString customer;
    QString tag;
    QString technician;
    // The verdict: the figures beyond their limits, when limits were set.
    bool limitsSet = false;
    QStringList limitsExceeded;
};

// The texts of the settings as the report lists them, "Start: 0.0 %" and so on.
QStringList SettingsLines(const StepTestSettings& settings);

// The headings of the figures table, each unit on a second line ("Dead time\ns").
QStringList FiguresTableHeadings();

// The text of one cell of the figures table: the value and, on a second line, its change against a
// baseline ("+0.120", then " !" when a time got more than 20 % longer); empty for an empty figure.
QString FigureCell(const StepFigures& figures, Figure figure, const StepFigures* baseline);

// The report as an A4 PDF document.
QByteArray StepReportPdf(const StepReportContent& content);
