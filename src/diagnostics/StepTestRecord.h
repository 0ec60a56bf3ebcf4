#pragma once

#include "RecordsStore.h"
#include "StepReport.h"

// A step test as the records store keeps it: its description, how it ended, its figures step by step
// and its samples as samples.csv writes them; folder is where its files were saved (empty: not saved).
StoredStepTest StepTestRecord(const StepReportContent& content, const QString& folder);

// One step's figures as the store keeps them (step counted from 1), and back.
StoredStepFigures StoredFigures(const StepFigures& figures, int step);
StepFigures FiguresOf(const StoredStepFigures& stored);
