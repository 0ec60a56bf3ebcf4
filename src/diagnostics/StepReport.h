#pragma once

#include "ControllerState.h"
#include "DateText.h"
#include "StepFigures.h"
#include "StepResults.h"
#include "StepTestRun.h"
#include "StepTestSettings.h"

#include <QByteArray>
#include <QDateTime>
#include <QtGlobal>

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
    const BaselineFigures* baseline = nullptr;       // changes against it are shown when given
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

// The texts of the settings as the report lists them, "Start: 0.0 %" and so on; a sequence's set
// points ("Sequence: 20.0, 25.0, 20.0 %") in place of start, end, step and round trip.
QStringList SettingsLines(const StepTestSettings& settings);

// How the run ended and its steps: "Outcome: Stopped by the user after step 1 of 6", then
// "Steps planned: 6, done: 1".
QStringList OutcomeLines(const StepTestEnd& end);

// The verdict against the limits: "Verdict: within the limits", or "Verdict: limits exceeded" and
// each figure beyond its limit; "No limits were set" when there were none.
QStringList VerdictLines(bool limitsSet, const QStringList& limitsExceeded);

// What the figures table writes for a time not reached within the hold, and its footnote; a window
// and the report show them through QCoreApplication::translate("StepReport", ...).
//: Short for "not reached": a time the response did not get to within the hold
inline constexpr char NotReachedMark[] = QT_TRANSLATE_NOOP("StepReport", "n.r.");
inline constexpr char NotReachedFootnote[] =
    QT_TRANSLATE_NOOP("StepReport", "n.r.: not reached within the hold");

// Why a step's figures deserve less trust, each reason on its own: "started before the actuator had
// settled", "step of 1.0 %: resolution 0.1 % = 10 % of the step", ...
QStringList StepRemarks(const StepFigures& figures);

// Why a step's figures deserve a remark, as the footnote under the table says it: "Step 3: step of
// 1.0 %: resolution 0.1 % = 10 % of the step"; empty when there is nothing to remark.
QString StepNote(const StepFigures& figures, int stepNumber);

// The headings of the figures table, each unit on a second line ("Dead time\ns").
QStringList FiguresTableHeadings();

// The text of one cell of the figures table: the value and, on a second line, its change against a
// baseline ("+0.120", then " !" when a time got more than 20 % longer). A time not reached within the
// hold reads NotReachedMark; a figure that was not measured (see StepFigures::t98Note) a dash.
QString FigureCell(const StepFigures& figures, Figure figure, const StepFigures* baseline);

// The report as an A4 PDF document.
QByteArray StepReportPdf(const StepReportContent& content);
