#pragma once

#include "RecordsReader.h"

#include <QByteArray>

#include <optional>

// The report of one visit to a controller, to hand over: the controller, when (with the time zone),
// who, the reasons given; the parameters as found and as left side by side with the changes marked;
// the actions with their outcomes; the step tests of the visit against the controller's reference.
// visitId: the visit to report; the latest when not given. Empty when the controller has no visit.
QByteArray VisitReportPdf(const ControllerRecords& records, std::optional<qint64> visitId = std::nullopt);

// The visit the report is of: the given one, or the latest.
const StoredVisit* ReportedVisit(const ControllerRecords& records, std::optional<qint64> visitId);
