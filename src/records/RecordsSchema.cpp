#include "RecordsSchema.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Version 1. Times are milliseconds since the epoch (UTC); texts as typed. A row without a known
// controller (an action before the controller answered) has a NULL controller.
const QStringList Version1{
    QStringLiteral("CREATE TABLE controllers ("
                   " id INTEGER PRIMARY KEY,"
                   " model TEXT NOT NULL,"
                   " serial TEXT NOT NULL,"
                   " last_seen INTEGER," // of its latest action or visit
                   " last_technician TEXT NOT NULL DEFAULT '',"
                   " reference_test INTEGER REFERENCES step_tests(id),"
                   " UNIQUE (model, serial))"),
    QStringLiteral("CREATE INDEX controllers_by_serial ON controllers (serial)"),
    QStringLiteral("CREATE INDEX controllers_by_last_seen ON controllers (last_seen)"),
    // A serial number written to a controller: both name the same controller.
    QStringLiteral("CREATE TABLE serial_links ("
                   " id INTEGER PRIMARY KEY,"
                   " before_id INTEGER NOT NULL REFERENCES controllers(id),"
                   " after_id INTEGER NOT NULL REFERENCES controllers(id),"
                   " time INTEGER NOT NULL)"),
    QStringLiteral("CREATE INDEX serial_links_by_before ON serial_links (before_id)"),
    QStringLiteral("CREATE INDEX serial_links_by_after ON serial_links (after_id)"),
    QStringLiteral("CREATE TABLE visits ("
                   " id INTEGER PRIMARY KEY,"
                   " controller_id INTEGER REFERENCES controllers(id),"
                   " port TEXT NOT NULL,"
                   " pc TEXT NOT NULL,"
                   " technician TEXT NOT NULL,"
                   " started INTEGER NOT NULL,"
                   " ended INTEGER,"
                   " end_kind INTEGER)"), // 0 lost, 1 closed
    QStringLiteral("CREATE INDEX visits_by_controller ON visits (controller_id, started)"),
    QStringLiteral("CREATE TABLE actions ("
                   " id INTEGER PRIMARY KEY,"
                   " time INTEGER NOT NULL,"
                   " controller_id INTEGER REFERENCES controllers(id),"
                   " visit_id INTEGER REFERENCES visits(id),"
                   " port TEXT NOT NULL,"
                   " version TEXT NOT NULL,"
                   " command TEXT NOT NULL,"
                   " outcome TEXT NOT NULL,"
                   " detail TEXT NOT NULL,"
                   " reason TEXT NOT NULL,"
                   " technician TEXT NOT NULL,"
                   " pc TEXT NOT NULL,"
                   " source TEXT NOT NULL)"),
    QStringLiteral("CREATE INDEX actions_by_controller ON actions (controller_id, time)"),
    QStringLiteral("CREATE TABLE snapshots ("
                   " id INTEGER PRIMARY KEY,"
                   " controller_id INTEGER REFERENCES controllers(id),"
                   " visit_id INTEGER REFERENCES visits(id),"
                   " time INTEGER NOT NULL,"
                   " tag INTEGER NOT NULL," // 0 as found, 1 sent, 2 as left
                   " fields TEXT NOT NULL," // JSON: [[name, value], ...] in the block's order
                   " raw BLOB NOT NULL)"),
    QStringLiteral("CREATE INDEX snapshots_by_controller ON snapshots (controller_id, time)"),
    QStringLiteral("CREATE TABLE step_tests ("
                   " id INTEGER PRIMARY KEY,"
                   " controller_id INTEGER REFERENCES controllers(id),"
                   " visit_id INTEGER REFERENCES visits(id),"
                   " time INTEGER NOT NULL,"
                   " settings TEXT NOT NULL,"
                   " outcome TEXT NOT NULL,"
                   " complete INTEGER NOT NULL,"
                   " folder TEXT NOT NULL,"
                   " samples BLOB NOT NULL)"),
    QStringLiteral("CREATE INDEX step_tests_by_controller ON step_tests (controller_id, time)"),
    QStringLiteral("CREATE TABLE step_figures ("
                   " test_id INTEGER NOT NULL REFERENCES step_tests(id),"
                   " step INTEGER NOT NULL,"
                   " from_pct REAL NOT NULL,"
                   " to_pct REAL NOT NULL,"
                   " dead_time REAL, t63 REAL, t86 REAL, t98 REAL,"
                   " overshoot_pct REAL NOT NULL,"
                   " final_error_pct REAL, settling REAL, gain REAL,"
                   " PRIMARY KEY (test_id, step)) WITHOUT ROWID"),
    QStringLiteral("CREATE TABLE recordings ("
                   " id INTEGER PRIMARY KEY,"
                   " controller_id INTEGER REFERENCES controllers(id),"
                   " time INTEGER NOT NULL,"
                   " path TEXT NOT NULL,"
                   " samples INTEGER NOT NULL,"
                   " seconds REAL NOT NULL)"),
    QStringLiteral("CREATE INDEX recordings_by_controller ON recordings (controller_id, time)"),
    // What CSV service logs were imported, by the SHA-256 of their content: a second import of the
    // same content adds nothing.
    QStringLiteral("CREATE TABLE imports ("
                   " id INTEGER PRIMARY KEY,"
                   " sha256 BLOB NOT NULL UNIQUE,"
                   " path TEXT NOT NULL,"
                   " time INTEGER NOT NULL,"
                   " rows INTEGER NOT NULL,"
                   " torn INTEGER NOT NULL)"),
};

// Version 2: sharing with a records server. Every row recorded here keeps a NULL origin; a row taken
// from the server keeps the store it was recorded in (origin), its id there (origin_seq) and when the
// server received it. The store's own origin is a random UUID made once.
QStringList SharedColumns(const QString& table)
{
    return {QStringLiteral("ALTER TABLE %1 ADD COLUMN origin TEXT").arg(table),
            QStringLiteral("ALTER TABLE %1 ADD COLUMN origin_seq INTEGER").arg(table),
            QStringLiteral("ALTER TABLE %1 ADD COLUMN received INTEGER").arg(table),
            QStringLiteral("CREATE UNIQUE INDEX %1_by_origin ON %1 (origin, origin_seq) "
                           "WHERE origin IS NOT NULL")
                .arg(table)};
}

QStringList Version2()
{
    QStringList steps{
        QStringLiteral("CREATE TABLE store_identity (origin TEXT NOT NULL)"),
        QStringLiteral("INSERT INTO store_identity (origin) VALUES (lower("
                       "hex(randomblob(4)) || '-' || hex(randomblob(2)) || '-4' || "
                       "substr(hex(randomblob(2)), 2) || '-' || substr('89ab', 1 + abs(random()) % 4, 1) || "
                       "substr(hex(randomblob(2)), 2) || '-' || hex(randomblob(6))))"),
        // The end of a visit recorded here, in the order the ends came, to be shared.
        QStringLiteral("CREATE TABLE visit_ends (id INTEGER PRIMARY KEY,"
                       " visit_id INTEGER NOT NULL UNIQUE REFERENCES visits(id))"),
        QStringLiteral("INSERT INTO visit_ends (visit_id) SELECT id FROM visits WHERE ended IS NOT NULL "
                       "ORDER BY ended, id"),
        // A test made the reference by hand; the latest choice holds.
        QStringLiteral("CREATE TABLE reference_choices ("
                       " id INTEGER PRIMARY KEY,"
                       " controller_id INTEGER NOT NULL REFERENCES controllers(id),"
                       " test_id INTEGER NOT NULL REFERENCES step_tests(id),"
                       " time INTEGER NOT NULL)"),
        QStringLiteral("CREATE INDEX reference_choices_by_controller ON reference_choices "
                       "(controller_id, time)"),
        // A reference a version 1 store kept that is not its controller's first complete test was
        // chosen by hand.
        QStringLiteral("INSERT INTO reference_choices (controller_id, test_id, time) "
                       "SELECT c.id, c.reference_test, CAST(strftime('%s', 'now') AS INTEGER) * 1000 "
                       "FROM controllers c WHERE c.reference_test IS NOT NULL AND c.reference_test IS NOT "
                       "(SELECT t.id FROM step_tests t WHERE t.controller_id = c.id AND t.complete "
                       " ORDER BY t.time, t.id LIMIT 1)"),
        // Per server (by its id) and kind of row: the last row of this store the server has.
        QStringLiteral("CREATE TABLE shared_marks (server TEXT NOT NULL, kind INTEGER NOT NULL,"
                       " pushed INTEGER NOT NULL, PRIMARY KEY (server, kind)) WITHOUT ROWID"),
        // Per server: the last of its rows taken in, and the controllers whose earlier rows were
        // taken in.
        QStringLiteral("CREATE TABLE shared_pulls (server TEXT PRIMARY KEY, pulled INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE shared_caught_up (server TEXT NOT NULL,"
                       " controller_id INTEGER NOT NULL REFERENCES controllers(id),"
                       " PRIMARY KEY (server, controller_id)) WITHOUT ROWID"),
    };
    for (const char* table :
         {"visits", "actions", "snapshots", "step_tests", "recordings", "serial_links", "reference_choices"})
        steps += SharedColumns(QString::fromLatin1(table));
    return steps;
}

std::optional<QString> run(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql))
        return query.lastError().text();
    return std::nullopt;
}

// One step in one transaction; the version is read again inside it, as another process may have
// taken the same step meanwhile.
std::optional<QString> takeStep(const QSqlDatabase& db, int from, const QStringList& statements)
{
    if (auto error = run(db, QStringLiteral("BEGIN IMMEDIATE")))
        return error;
    std::optional<QString> error;
    const SchemaVersionRead now = ReadSchemaVersion(db);
    if (now.error) {
        error = now.error;
    } else if (now.version == from) {
        for (const QString& sql : statements) {
            if ((error = run(db, sql)))
                break;
        }
        if (!error)
            error = run(db, QStringLiteral("PRAGMA user_version = %1").arg(from + 1));
    }
    if (!error)
        error = run(db, QStringLiteral("COMMIT"));
    if (error) {
        run(db, QStringLiteral("ROLLBACK"));
        return QCoreApplication::translate("RecordsStore",
                                           "The records store could not be brought from version %1 to %2: %3")
            .arg(from)
            .arg(from + 1)
            .arg(*error);
    }
    return std::nullopt;
}

} // namespace

const std::vector<QStringList>& RecordsSchemaSteps()
{
    static const std::vector<QStringList> steps{Version1, Version2()};
    return steps;
}

SchemaVersionRead ReadSchemaVersion(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return {0, query.lastError().text()};
    return {query.value(0).toInt(), std::nullopt};
}

std::optional<QString> UpgradeSchema(const QSqlDatabase& db, const std::vector<QStringList>& steps)
{
    for (;;) {
        const SchemaVersionRead read = ReadSchemaVersion(db);
        if (read.error)
            return read.error;
        if (read.version < 0 || read.version >= int(steps.size()))
            return std::nullopt;
        if (auto error = takeStep(db, read.version, steps[size_t(read.version)]))
            return error;
    }
}
