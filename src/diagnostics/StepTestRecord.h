#pragma once

#include "RecordsStore.h"
#include "StepReport.h"

// A step test as the records store keeps it: its description, how it ended, its figures step by step
// and its samples as samples.csv writes them; folder is where its files were saved (empty: not saved).
StoredStepTest StepTestRecord(const StepReportContent& content, const QString& folder);
