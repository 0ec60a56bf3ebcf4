/*
 * Builds the record that the store keeps of a finished step test from its report content, and
 * converts one step's figures between the report's form and the store's form. Positions go from
 * tenths to percent on the way in and are rounded back on the way out, so
 * FiguresOf(StoredFigures(f, n)) keeps f's move. The outcome is worded in English through
 * EndSummary, and the samples are kept as the same text that SamplesCsv writes.
 */
#include "StepTestRecord.h"

#include "StepResults.h"

StoredStepTest StepTestRecord(const StepReportContent& content, const QString& folder)
{
    StoredStepTest test;
    test.identity = content.identity;
    test.timeUtc = content.when.toUTC();
    test.settings = StepTestDescription(content.settings);
    test.outcome = EndSummary(content.end, Wording::English); // the records keep it in English
    test.complete = content.end.outcome == StepTestOutcome::Completed;
    test.folder = folder;
    int step = 0;
    // Steps are numbered from 1 in figures order, as in the step column of results.csv.
    for (const StepFigures& f : content.figures)
        test.figures.push_back(StoredFigures(f, ++step));
    test.samplesCsv = SamplesCsv(content.samples);
    return test;
}

StoredStepFigures StoredFigures(const StepFigures& f, int step)
{
    StoredStepFigures stored;
    stored.step = step;
    stored.fromPct = f.move.fromTenths / 10.0;
    stored.toPct = f.move.toTenths / 10.0;
    stored.deadTimeS = f.deadTimeS;
    stored.t63S = f.t63S;
    stored.t86S = f.t86S;
    stored.t98S = f.t98S;
    stored.overshootPct = f.overshootPct;
    stored.finalErrorPct = f.finalErrorPct;
    stored.settlingS = f.settlingS;
    stored.gain = f.gain;
    return stored;
}

StepFigures FiguresOf(const StoredStepFigures& stored)
{
    StepFigures figures;
    // Rounding undoes the division by ten: 25.5 gives 255.
    figures.move = {qRound(stored.fromPct * 10.0), qRound(stored.toPct * 10.0)};
    figures.deadTimeS = stored.deadTimeS;
    figures.t63S = stored.t63S;
    figures.t86S = stored.t86S;
    figures.t98S = stored.t98S;
    figures.overshootPct = stored.overshootPct;
    figures.finalErrorPct = stored.finalErrorPct;
    figures.settlingS = stored.settlingS;
    figures.gain = stored.gain;
    return figures;
}
