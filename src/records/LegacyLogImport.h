#pragma once

#include "RecordsStore.h"

// Brings the CSV service log of earlier versions (logPath) into the records store at storePath, on a
// thread of its own with a connection of its own, while a progress dialog shows how far it has come
// (once it takes longer than a moment). Returns when it is done, with what the import did.
LogImport ImportLegacyLog(const QString& storePath, const QString& logPath);
