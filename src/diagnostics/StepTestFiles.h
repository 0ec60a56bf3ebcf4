#pragma once

#include "StepReport.h"

#include <QString>

#include <optional>

// Writes results.csv, samples.csv and report.pdf of a test into folder (made when missing).
// Returns the reason when a file could not be written whole.
std::optional<QString> SaveStepTest(const QString& folder, const StepReportContent& content);

// Reads a results.csv picked as a baseline, and the samples.csv beside it when there is one.
BaselineFigures LoadBaseline(const QString& path);
