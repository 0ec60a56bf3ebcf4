#pragma once

#include "RecordsSource.h"

#include <QString>

#include <vector>

// What tessavar-records prints: plain text in aligned columns. Every text from the store (a
// controller's identity, a detail, a technician's name) goes through TerminalText, since a
// controller or a typed field may have put control characters into it.

// The controllers table of `list`, headings first; the T63 of the latest complete step test is marked
// "!" when it is more than 20 % longer than the reference's.
QString ControllersText(const std::vector<ControllerSummary>& controllers);

// `show`: the controller, its visits with their actions (newest first), the actions outside any
// visit, its step tests with their figures (each against the reference) and its parameter snapshots.
QString ControllerText(const ControllerRecords& records);

// What an import of a service log did: the rows imported, the lines that could not be read, or that
// the same log was imported before.
QString LogImportText(const QString& logPath, const LogImport& import);
