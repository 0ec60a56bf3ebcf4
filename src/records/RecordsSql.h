#pragma once

// The records store's own helpers around Qt SQL, shared by the files that make up the store. Not for
// use outside src/records.

#include "ServiceLog.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <optional>

namespace records_sql {

// A failed statement inside a write: carries SQLite's reason out to the transaction, which rolls back.
struct StoreError
{
    QString reason;
};

QSqlDatabase connectionOf(const QString& name);

// A value as bound: Qt binds a null text or byte array as NULL, but an empty one is what was meant.
QVariant bound(const QVariant& value);

// Prepares sql, binds values in order and runs it; throws the reason when any of it fails.
QSqlQuery run(const QSqlDatabase& db, const QString& sql, std::initializer_list<QVariant> values = {});

// Runs a read; a failed read gives no rows (a read-only store may be damaged).
template <typename Row> void forEachRow(QSqlQuery&& query, Row row)
{
    while (query.next())
        row(query);
}

// Runs body between BEGIN IMMEDIATE and COMMIT; a StoreError thrown by it, or a failed commit, rolls
// everything back and is returned.
template <typename Body> std::optional<QString> inTransaction(const QSqlDatabase& db, Body body)
{
    QSqlQuery begin(db);
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return begin.lastError().text();
    std::optional<QString> error;
    try {
        body();
        QSqlQuery commit(db);
        if (!commit.exec(QStringLiteral("COMMIT")))
            error = commit.lastError().text();
    } catch (const StoreError& failure) {
        error = failure.reason;
    }
    if (error) {
        QSqlQuery rollback(db);
        rollback.exec(QStringLiteral("ROLLBACK")); // SQLite may have rolled back already
    }
    return error;
}

QVariant timeValue(const QDateTime& time);
QDateTime timeOf(const QVariant& value);
QVariant optionalValue(const std::optional<double>& value);
QVariant optionalValue(const std::optional<qint64>& value);
std::optional<double> optionalDouble(const QVariant& value);
std::optional<qint64> optionalId(const QVariant& value);

// A row without model and serial number belongs to no known controller.
bool isKnown(const DeviceIdentity& identity);

// The controller's id, made when it is new; NULL when the identity is unknown.
QVariant controllerOf(const QSqlDatabase& db, const DeviceIdentity& identity);

// A row of the controller at timeMs: it was seen then, and by technician when one is named.
void touchController(const QSqlDatabase& db, const QVariant& controller, qint64 timeMs,
                     const QString& technician = {});

// controllerOf and touchController for a write of many rows: each statement prepared once, on its
// first use, and a known controller found without trying to add it again. Throws as run() does.
class ControllerStatements
{
public:
    explicit ControllerStatements(QSqlDatabase db) : db_(std::move(db)) {}

    QVariant idOf(const DeviceIdentity& identity);
    // The id of a controller recorded already.
    std::optional<QVariant> existing(const DeviceIdentity& identity);
    void touch(const QVariant& controller, qint64 timeMs, const QString& technician = {});

private:
    // The statement in query, prepared on first use, run with values bound.
    QSqlQuery& runPrepared(std::optional<QSqlQuery>& query, const QString& sql,
                           std::initializer_list<QVariant> values);

    QSqlDatabase db_;
    std::optional<QSqlQuery> find_, add_, touch_;
};

} // namespace records_sql
