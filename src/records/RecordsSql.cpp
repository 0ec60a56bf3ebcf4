/*
 * Thin helpers that the records store uses around Qt SQL. run prepares, binds and executes a
 * statement, and turns any failure into a StoreError that inTransaction catches and rolls back.
 * bound maps null text and bytes to empty values before they are bound. The converters map
 * QDateTime to milliseconds since the epoch, and std::optional to a NULL-able QVariant, and back
 * again. ControllerStatements finds or adds a controller row by model and serial and moves its
 * last seen time, keeping each prepared statement in its own optional; controllerOf and
 * touchController make a short-lived instance for a single call.
 */
#include "RecordsSql.h"

#include <QCoreApplication>

namespace records_sql {

QSqlDatabase connectionOf(const QString& name)
{
    // Passing false gives back the named connection as it is, without opening it, so a closed or
    // failed connection stays closed.
    return QSqlDatabase::database(name, false);
}

// A value as bound: Qt binds a null text or byte array as NULL, but an empty one is what was meant.
QVariant bound(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString && value.toString().isNull())
        return QStringLiteral("");
    if (value.typeId() == QMetaType::QByteArray && value.toByteArray().isNull())
        return QByteArray("");
    return value;
}

// Prepares sql, binds values in order and runs it; throws the reason when any of it fails.
QSqlQuery run(const QSqlDatabase& db, const QString& sql, std::initializer_list<QVariant> values)
{
    QSqlQuery query(db);
    // Forward-only lets the driver step through the rows without keeping them for scrolling back.
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw StoreError{query.lastError().text()};
    for (const QVariant& value : values)
        query.addBindValue(bound(value));
    if (!query.exec())
        throw StoreError{query.lastError().text()};
    return query;
}

QVariant timeValue(const QDateTime& time)
{
    // Stored as milliseconds since the epoch; timeOf reads it back as UTC, so a local time written
    // here comes back as the same instant in UTC.
    return time.toMSecsSinceEpoch();
}

QDateTime timeOf(const QVariant& value)
{
    return QDateTime::fromMSecsSinceEpoch(value.toLongLong(), Qt::UTC);
}

QVariant optionalValue(const std::optional<double>& value)
{
    // An empty optional becomes a null QVariant, which is bound as SQL NULL.
    return value ? QVariant(*value) : QVariant();
}

QVariant optionalValue(const std::optional<qint64>& value)
{
    return value ? QVariant(*value) : QVariant();
}

std::optional<double> optionalDouble(const QVariant& value)
{
    return value.isNull() ? std::nullopt : std::optional<double>(value.toDouble());
}

std::optional<qint64> optionalId(const QVariant& value)
{
    return value.isNull() ? std::nullopt : std::optional<qint64>(value.toLongLong());
}

// A row without model and serial number belongs to no known controller.
bool isKnown(const DeviceIdentity& identity)
{
    return !identity.ModelNo.isEmpty() || !identity.SerialNo.isEmpty();
}

QVariant controllerOf(const QSqlDatabase& db, const DeviceIdentity& identity)
{
    // Each call prepares its statements afresh; a write of many rows keeps one
    // ControllerStatements instead.
    return ControllerStatements(db).idOf(identity);
}

void touchController(const QSqlDatabase& db, const QVariant& controller, qint64 timeMs,
                     const QString& technician)
{
    ControllerStatements(db).touch(controller, timeMs, technician);
}

QSqlQuery& ControllerStatements::runPrepared(std::optional<QSqlQuery>& query, const QString& sql,
                                             std::initializer_list<QVariant> values)
{
    // Prepared only on the first call; later calls bind new values by position into the same
    // prepared statement.
    if (!query) {
        query.emplace(db_);
        query->setForwardOnly(true);
        if (!query->prepare(sql))
            throw StoreError{query->lastError().text()};
    }
    int i = 0;
    for (const QVariant& value : values)
        query->bindValue(i++, bound(value));
    if (!query->exec())
        throw StoreError{query->lastError().text()};
    return *query;
}

std::optional<QVariant> ControllerStatements::existing(const DeviceIdentity& identity)
{
    QSqlQuery& find =
        runPrepared(find_, QStringLiteral("SELECT id FROM controllers WHERE model = ? AND serial = ?"),
                    {identity.ModelNo, identity.SerialNo});
    std::optional<QVariant> id;
    if (find.next())
        id = find.value(0);
    // Ends the read so the same prepared query can run again, and no open read is left while the
    // caller inserts.
    find.finish();
    return id;
}

QVariant ControllerStatements::idOf(const DeviceIdentity& identity)
{
    // A null id makes the caller's rows carry a NULL controller_id.
    if (!isKnown(identity))
        return QVariant();
    if (auto id = existing(identity))
        return *id;
    // When the insert is ignored, the second lookup still finds the row; this throws only when
    // neither lookup finds it.
    runPrepared(add_, QStringLiteral("INSERT OR IGNORE INTO controllers (model, serial) VALUES (?, ?)"),
                {identity.ModelNo, identity.SerialNo});
    if (auto id = existing(identity))
        return *id;
    throw StoreError{QCoreApplication::translate("RecordsStore", "The controller could not be recorded.")};
}

void ControllerStatements::touch(const QVariant& controller, qint64 timeMs, const QString& technician)
{
    if (controller.isNull())
        return;
    // SQLite evaluates both CASEs with the old last_seen. Example with last_seen 1000: touch at
    // 900 by "A" changes nothing; touch at 1000 by "A" sets the technician and keeps 1000; touch
    // at 1100 by "" keeps the technician and moves last_seen to 1100. The six values fill the
    // placeholders in the order they appear.
    runPrepared(
        touch_,
        QStringLiteral("UPDATE controllers SET "
                       "last_technician = CASE WHEN ? <> '' AND (last_seen IS NULL OR last_seen <= ?) "
                       " THEN ? ELSE last_technician END, "
                       "last_seen = CASE WHEN last_seen IS NULL OR last_seen < ? THEN ? ELSE last_seen END "
                       "WHERE id = ?"),
        {technician, timeMs, technician, timeMs, timeMs, controller});
}

} // namespace records_sql
