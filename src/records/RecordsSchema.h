#pragma once

#include <QSqlDatabase>
#include <QStringList>

#include <optional>
#include <vector>

// The records store's tables, version by version. The schema's version is the database's
// user_version; steps[n] holds the statements that bring a store from version n to n + 1, so a new
// version is one more entry at the end and never an edit of an earlier one.
const std::vector<QStringList>& RecordsSchemaSteps();

// The schema version a database says it has, or why it could not be read.
struct SchemaVersionRead
{
    int version = 0;
    std::optional<QString> error;
};
SchemaVersionRead ReadSchemaVersion(const QSqlDatabase& db);

// Brings db up to the last of steps, one transaction per step (a step that fails leaves the store at
// the version before it). A store that another process brought further meanwhile is left as it is.
// Nothing on success, else the reason.
std::optional<QString> UpgradeSchema(const QSqlDatabase& db, const std::vector<QStringList>& steps);
