#pragma once

#include "RecordsSource.h"

#include <QJsonDocument>

// `export --format json`: everything the store keeps of one controller, oldest first in each list.
// {"model", "serial", "visits": [...], "actions": [...], "snapshots": [...], "step_tests": [...]};
// times in ISO 8601 UTC, ids as numbers, a figure not reached and a missing time as null, a
// snapshot's fields in the block's order as [{"name", "value"}] and its raw reply as text with one
// character per byte.
QJsonDocument ControllerJson(const ControllerRecords& records);
