/*
 * RecordsStore keeps one named Qt SQLite connection to a records file and serves writes and reads
 * through it. Opening reads the schema version and checks integrity on a read-only connection
 * before reopening it for writing, and it can hand the integrity check to a background thread.
 * writeRefusal waits for that check, so each write either runs on a writable store or returns the
 * stored reason. Each write runs inside inTransaction and gets controller ids through the
 * RecordsSql helpers, while ActionWriter and IndexesSetAside carry the bulk CSV import. Reads skip
 * only a store whose opening failed, and they follow serial links through the LinkedControllers
 * common table.
 */
#include "RecordsStore.h"

#include "BoundedRead.h"
#include "RecordsSchema.h"
#include "RecordsSql.h"
#include "StoreIntegrity.h"
#include "WriteTarget.h"

#include <QAtomicInteger>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <limits>

using namespace records_sql;

namespace {

// A service log of a busy workshop over many years stays far below this; the bound only keeps a
// wrong file from taking all memory.
constexpr qint64 LargestImport = qint64(1) << 30;
// Used both as SQLite's busy timeout in the connect options and as the deadline of walRefusal's
// own retries.
constexpr int BusyTimeoutMs = 5000;
// Written to the source column of every action that comes from a CSV import.
constexpr char ImportSource[] = "import";

// Prepares sql on db once, for many runs inside a write; throws the reason when it fails.
QSqlQuery prepared(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Thrown from inside a transaction body, this rolls back the whole write.
    if (!query.prepare(sql))
        throw StoreError{query.lastError().text()};
    return query;
}

// The controllers' rows inside a write, each statement prepared on its first use.
using ControllerRows = ControllerStatements;

// The columns an action is written with, and their names in that order.
enum class ActionColumn {
    // The order must match ActionColumns, and isText relies on it as well; the static_assert below
    // checks only that the counts agree.
    Time,
    Controller,
    Visit,
    Port,
    Version,
    Command,
    Outcome,
    Detail,
    Reason,
    Technician,
    Pc,
    Source
};
constexpr std::array<const char*, 12> ActionColumns{"time",    "controller_id", "visit_id", "port",
                                                    "version", "command",       "outcome",  "detail",
                                                    "reason",  "technician",    "pc",       "source"};
static_assert(ActionColumns.size() == size_t(ActionColumn::Source) + 1);

// From the port on.
bool isText(ActionColumn column)
{
    // Port and every column after it are texts cast in SQL; Time, Controller and Visit are numbers
    // or NULL.
    return column >= ActionColumn::Port;
}

// A row as the log's reader gives it, for a write of one action.
ServiceLogRowText rowTextOf(const ServiceLogEntry& entry)
{
    // Turning a single entry into UTF-8 bytes lets it go through the same add path as imported
    // rows, which the log reader gives as bytes.
    return {entry.timeUtc,
            entry.port.toUtf8(),
            entry.identity.ModelNo.toUtf8(),
            entry.identity.SerialNo.toUtf8(),
            entry.identity.VersionNo.toUtf8(),
            entry.command.toUtf8(),
            entry.outcome,
            entry.detail.toUtf8()};
}

// Writes actions of one context inside a transaction: one prepared statement, each controller looked
// up once and its last seen time moved once at the end, so that an import of a million rows stays
// quick.
class ActionWriter
{
public:
    // Builds the insert once. For "time" the placeholder is ":time"; for "port" the value is
    // "CAST(:port AS TEXT)". The context's values are the same for every row, so they are bound
    // here and never again.
    ActionWriter(const QSqlDatabase& db, const ActionContext& context)
        : controllers_(db), technician_(context.technician)
    {
        // Texts are bound as UTF-8, which SQLite takes as it is, and made texts by the statement: a
        // QString is bound as UTF-16 for SQLite to convert, value by value.
        QStringList columns, values;
        for (size_t c = 0; c < ActionColumns.size(); ++c) {
            columns.append(QString::fromLatin1(ActionColumns[c]));
            // Each placeholder is named after its column, so bindChanged can bind by name.
            placeholders_.append(QLatin1Char(':') + columns.back());
            values.append(isText(ActionColumn(c))
                              ? QStringLiteral("CAST(%1 AS TEXT)").arg(placeholders_.back())
                              : placeholders_.back());
        }
        insert_ = prepared(db, QStringLiteral("INSERT INTO actions (%1) VALUES (%2)")
                                   .arg(columns.join(QLatin1String(", ")), values.join(QLatin1String(", "))));
        using C = ActionColumn;
        // Only the per-row columns are bound again in add().
        bindChanged(C::Visit, optionalValue(context.visitId));
        bindChanged(C::Reason, context.reason.toUtf8());
        bindChanged(C::Technician, context.technician.toUtf8());
        bindChanged(C::Pc, context.pc.toUtf8());
        bindChanged(C::Source, context.source.toUtf8());
    }

    void add(const ServiceLogRowText& row)
    {
        using C = ActionColumn;
        // Looked up before anything is bound; a failure here throws out of the transaction.
        Known& known = controllerOf(row.model, row.serial);
        const qint64 time = row.timeUtc.toMSecsSinceEpoch();
        bindChanged(C::Time, time);
        bindChanged(C::Controller, known.id);
        bindChanged(C::Port, row.port);
        bindChanged(C::Version, row.version);
        bindChanged(C::Command, row.command);
        // The outcome is stored as its text.
        bindChanged(C::Outcome, ServiceOutcomeText(row.outcome));
        bindChanged(C::Detail, row.detail);
        if (!insert_.exec())
            throw StoreError{insert_.lastError().text()};
        // Starts at the lowest qint64, so the first row's time always replaces it.
        known.latestMs = std::max(known.latestMs, time);
    }

    // Moves each known controller's last seen time to its newest action written.
    void finish()
    {
        // One touch for each distinct model and serial pair seen. The pair of an unknown
        // controller has a null id, which touch skips.
        for (const Known& known : std::as_const(known_))
            controllers_.touch(known.id, known.latestMs, technician_);
    }

private:
    struct Known
    {
        QVariant id;
        // Lower than any real time, so std::max in add() always takes the first row's time.
        qint64 latestMs = std::numeric_limits<qint64>::min();
    };

    // The id is NULL for a row of no known controller.
    Known& controllerOf(const QByteArray& model, const QByteArray& serial)
    {
        const QPair<QByteArray, QByteArray> key(model, serial);
        auto it = known_.find(key);
        if (it == known_.end()) {
            Known first;
            // The version is left empty: a controller is looked up by model and serial only.
            first.id = controllers_.idOf({QString::fromUtf8(model), QString::fromUtf8(serial), QString()});
            it = known_.insert(key, first);
        }
        return it.value();
    }

    // Qt keeps a prepared query's bound values from one run to the next, and binding a value costs
    // far more than comparing it: a column is bound again only when its value changed. By name, as Qt
    // makes a name of each position it is given.
    void bindChanged(ActionColumn column, const QVariant& value)
    {
        std::optional<QVariant>& last = bound_[size_t(column)];
        const QVariant next = bound(value);
        // The type is compared as well, because Qt counts some values of different types as equal,
        // such as numbers, and the type bound is what the statement receives.
        if (last && last->typeId() == next.typeId() && *last == next)
            return;
        insert_.bindValue(placeholders_[qsizetype(column)], next);
        last = next;
    }

    ControllerRows controllers_;
    QString technician_;
    // Indexed by ActionColumn, in the order of ActionColumns.
    QStringList placeholders_; // ":time", ... by column
    QSqlQuery insert_;
    // Empty until a column is first bound, so its first value is always bound.
    std::array<std::optional<QVariant>, ActionColumns.size()> bound_; // as last bound, by column
    // Keyed on the raw bytes of model and serial, so each pair is looked up in the store once per
    // writer.
    QHash<QPair<QByteArray, QByteArray>, Known> known_;
};

// A table's indexes dropped for a large write into it and made again after it: one sort of all its
// rows costs less than a million inserts at scattered places of each index. Inside the write's
// transaction, so that a failure leaves them as they were.
class IndexesSetAside
{
public:
    // The index names and their CREATE statements are all read before any drop, because dropping
    // changes sqlite_master while it is being read.
    IndexesSetAside(QSqlDatabase db, const QString& table) : db_(std::move(db))
    {
        // Those SQLite makes for a constraint have no statement and stay.
        QSqlQuery found = run(db_,
                              QStringLiteral("SELECT name, sql FROM sqlite_master "
                                             "WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL"),
                              {table});
        QStringList names;
        while (found.next()) {
            names.append(found.value(0).toString());
            statements_.append(found.value(1).toString());
        }
        // Ends the read of sqlite_master before the DROP statements change it.
        found.finish();
        // The name cannot be bound in DROP INDEX, so the driver quotes it into the text.
        for (const QString& name : std::as_const(names))
            run(db_, QStringLiteral("DROP INDEX %1")
                         .arg(db_.driver()->escapeIdentifier(name, QSqlDriver::TableName)));
    }

    void rebuild()
    {
        // Must run before the transaction commits, or the commit would keep the table without its
        // indexes.
        for (const QString& sql : std::as_const(statements_))
            run(db_, sql);
    }

private:
    QSqlDatabase db_;
    QStringList statements_; // each index's CREATE INDEX
};

// Every controller id that names the same controller as model and serial (serial number changes
// link them), as a common table "linked" for the queries that read one controller; binds model and
// serial first.
const QString LinkedControllers =
    QStringLiteral("WITH RECURSIVE linked(id) AS ("
                   " SELECT id FROM controllers WHERE model = ? AND serial = ?"
                   " UNION SELECT CASE WHEN l.before_id = linked.id THEN l.after_id ELSE l.before_id END"
                   " FROM serial_links l, linked WHERE l.before_id = linked.id OR l.after_id = linked.id) ");

// A query of one controller's rows under all its serial numbers: sql follows LinkedControllers, and
// the model and serial number are bound first, then extra in order.
QSqlQuery controllerQuery(const QSqlDatabase& db, const QString& sql, const QString& model,
                          const QString& serial, const QVariantList& extra = {})
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The text begins with WITH, so sql must be a SELECT that uses linked. Example: linked starts
    // at A, links A–B and B–C add B and then C, and UNION drops ids already found, so a link back
    // to A ends the recursion.
    q.prepare(LinkedControllers + sql);
    q.addBindValue(model);
    q.addBindValue(serial);
    for (const QVariant& value : extra)
        q.addBindValue(value);
    // The prepare and exec results are not checked; a failed query stays inactive with no rows,
    // and forEachRow reads that as no rows.
    q.exec();
    return q;
}

QString snapshotFieldsText(const QList<QPair<QString, QString>>& fields)
{
    // A JSON array of name and value pairs keeps the order of the fields and repeated names, e.g.
    // [["gain","1.2"],["reset","30"]].
    QJsonArray array;
    for (const auto& [name, value] : fields)
        array.append(QJsonArray{name, value});
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QList<QPair<QString, QString>> snapshotFields(const QString& text)
{
    QList<QPair<QString, QString>> fields;
    // Text that does not parse gives an empty array and so no fields; missing elements read as
    // empty strings.
    for (const QJsonValue& pair : QJsonDocument::fromJson(text.toUtf8()).array())
        fields.append({pair[0].toString(), pair[1].toString()});
    return fields;
}

ParameterSnapshot snapshotOf(const QSqlQuery& q)
{
    ParameterSnapshot s;
    s.id = q.value(0).toLongLong();
    s.identity = {q.value(1).toString(), q.value(2).toString(), QString()};
    s.visitId = optionalId(q.value(3));
    s.timeUtc = timeOf(q.value(4));
    // A stored tag outside the enum's range reads as the nearest one: -1 becomes tag 0, and
    // anything above AsLeft becomes AsLeft.
    s.tag = SnapshotTag(std::clamp(q.value(5).toInt(), 0, int(SnapshotTag::AsLeft)));
    s.fields = snapshotFields(q.value(6).toString());
    s.raw = q.value(7).toByteArray();
    return s;
}

// Must follow LinkedControllers, since it reads the linked table.
const QString SnapshotColumns = QStringLiteral(
    "SELECT s.id, c.model, c.serial, s.visit_id, s.time, s.tag, s.fields, s.raw "
    "FROM snapshots s JOIN controllers c ON c.id = s.controller_id WHERE s.controller_id IN linked ");

StoreOpening failed(const QString& message)
{
    return {StoreOpening::State::Failed, message};
}

StoreOpening damaged(const QString& shown, const QString& findings)
{
    // The findings are cut to 500 characters so that a long list of problems does not flood the
    // message.
    return {StoreOpening::State::ReadOnly,
            //: %1 the store's file, %2 what SQLite's check found
            QCoreApplication::translate(
                "RecordsStore",
                "The records store %1 failed its integrity check (%2). It is only read, never written.")
                .arg(shown, findings.left(500))};
}

std::optional<QString> pragmaRefusal(const QSqlDatabase& db, const QString& pragma)
{
    QSqlQuery query(db);
    if (!query.exec(pragma))
        return query.lastError().text();
    return std::nullopt;
}

// A new store turns to WAL when first opened, which takes the file for itself a moment: when another
// program opens the same new store just then, SQLite answers "locked" at once, or keeps the old journal,
// without waiting its busy timeout. So this waits as that timeout would.
std::optional<QString> walRefusal(const QSqlDatabase& db)
{
    const QString pragma = QStringLiteral("PRAGMA journal_mode = WAL");
    const QDeadlineTimer deadline(BusyTimeoutMs);
    // Tries again every 10 ms until the BusyTimeoutMs deadline has passed.
    for (;;) {
        QSqlQuery query(db);
        const bool answered = query.exec(pragma);
        if (answered && query.next() && query.value(0).toString() == QLatin1String("wal"))
            return std::nullopt;
        // SQLITE_BUSY or SQLITE_LOCKED, or the old journal kept: both mean the other program has it.
        const QString code = query.lastError().nativeErrorCode();
        // An answer other than "wal" also counts as busy and is retried; any other failure returns
        // at once.
        const bool busy = answered || code == QLatin1String("5") || code == QLatin1String("6");
        if (!busy || deadline.hasExpired()) {
            //: %1 an SQLite statement, e.g. "PRAGMA journal_mode = WAL"
            return answered ? QCoreApplication::translate("RecordsStore", "%1 was not taken").arg(pragma)
                            : query.lastError().text();
        }
        QThread::msleep(10);
    }
}

QString connectOptions(bool readOnly)
{
    const QString busy = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs);
    // With the timeout of 5000 this gives "QSQLITE_BUSY_TIMEOUT=5000;QSQLITE_OPEN_READONLY" for
    // reading, and only the timeout part for writing.
    return readOnly ? busy + QStringLiteral(";QSQLITE_OPEN_READONLY") : busy;
}

} // namespace

QString SnapshotTagText(SnapshotTag tag)
{
    switch (tag) {
    case SnapshotTag::AsFound:
        return QStringLiteral("as found");
    case SnapshotTag::Sent:
        return QStringLiteral("sent");
    case SnapshotTag::AsLeft:
        return QStringLiteral("as left");
    }
    // Reached only for a value outside the enum, which gives an empty text.
    return {};
}

QString RecordsStore::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/records.sqlite");
}

QString RecordsStore::DemoPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/records-demo.sqlite");
}

RecordsStore::RecordsStore(QString path) : path_(std::move(path))
{
    // Shared by all stores and atomic, so stores made on different threads still get distinct
    // connection names; Qt keeps connections by name across the process.
    static QAtomicInteger<quint64> stores;
    connection_ = QStringLiteral("tessavar-records-%1").arg(++stores);
}

RecordsStore::~RecordsStore()
{
    // The check's thread ends before the connection it may rely on is closed.
    check_.reset(); // its thread ends first
    {
        // Scoped so that this QSqlDatabase is destroyed before removeDatabase, which Qt warns
        // about while a handle still exists.
        QSqlDatabase db = connectionOf(connection_);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_); // no QSqlDatabase of it is left
}

std::optional<QString> RecordsStore::unopenable(Purpose purpose) const
{
    const QString shown = QDir::toNativeSeparators(path_);
    if (auto refusal = WriteTargetRefusal(path_))
        return refusal;
    // Only a write makes the folder. A read refuses a file that is missing or empty, since both
    // have a size of zero.
    if (purpose == Purpose::Write && !QDir().mkpath(QFileInfo(path_).absolutePath()))
        return tr("The folder of %1 could not be made.").arg(shown);
    if (purpose == Purpose::Read && QFileInfo(path_).size() <= 0)
        return tr("There are no records in %1 yet.").arg(shown);
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return tr("The records store %1 cannot be opened: Qt's SQLite driver is missing (Debian "
                  "package libqt6sql6-sqlite).")
            .arg(shown);
    return std::nullopt;
}

QSqlDatabase RecordsStore::database() const
{
    // The connection of this name is reused across opens; only the file name is set again.
    QSqlDatabase db = QSqlDatabase::contains(connection_)
                          ? connectionOf(connection_)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path_);
    return db;
}

StoreOpening RecordsStore::remember(StoreOpening opening)
{
    // Writes and reads consult the remembered state later, through writeRefusal and the Failed
    // checks.
    opening_ = std::move(opening);
    return opening_;
}

StoreOpening RecordsStore::open(IntegrityCheck integrity)
{
    // Any check still running is ended, and the connection is closed, so the options set below
    // take effect on the next open.
    endCheck();
    connectionOf(connection_).close();
    const QString shown = QDir::toNativeSeparators(path_);
    if (auto reason = unopenable(Purpose::Write))
        return remember(failed(*reason));
    QSqlDatabase db = database();

    // A store that exists is looked at read-only first: one this version must not write is never
    // touched, not even by the opening.
    if (QFileInfo(path_).size() > 0) {
        db.setConnectOptions(connectOptions(true));
        // A new or empty file skips this branch and goes straight to openForWriting.
        if (!db.open())
            return remember(
                failed(tr("The records store %1 cannot be opened: %2").arg(shown, db.lastError().text())));
        // The version is read before anything could write to the file.
        const SchemaVersionRead read = ReadSchemaVersion(db);
        if (read.error) {
            db.close();
            return remember(failed(tr("%1 is not a readable records store: %2").arg(shown, *read.error)));
        }
        // The read-only connection stays open, so this store can still be read.
        if (read.version > SchemaVersion)
            return remember({StoreOpening::State::ReadOnly,
                             tr("The records store %1 was written by a newer version of Tessavar "
                                "(its version %2, this program knows %3). It is only read, "
                                "never written.")
                                 .arg(shown)
                                 .arg(read.version)
                                 .arg(SchemaVersion)});
        // Returns Writable at once while the connection is still read-only; writeRefusal calls
        // awaitCheck, which takes the findings and reopens for writing before the first write.
        // awaitCheck is also given to the check as its callback.
        if (integrity == IntegrityCheck::InBackground) {
            // Read through the read-only connection meanwhile; opened for writing once found sound.
            check_ =
                std::make_unique<BackgroundQuickCheck>(path_, connectOptions(true), [this] { awaitCheck(); });
            return remember({StoreOpening::State::Writable, QString()});
        }
        // Without a background check, the quick check runs here before any write.
        const QString findings = IntegrityFindings(db, QStringLiteral("PRAGMA quick_check"));
        if (!findings.isEmpty())
            return remember(damaged(shown, findings));
    }
    return remember(openForWriting());
}

StoreOpening RecordsStore::openForWriting()
{
    const QString shown = QDir::toNativeSeparators(path_);
    QSqlDatabase db = database();
    // Closed first, because connect options take effect only when the connection opens.
    db.close();
    db.setConnectOptions(connectOptions(false));
    if (!db.open())
        return failed(tr("The records store %1 cannot be opened: %2").arg(shown, db.lastError().text()));
    // Each step runs only when every earlier one succeeded: WAL, then full sync, then foreign
    // keys, then the schema upgrade.
    std::optional<QString> error = walRefusal(db);
    if (!error)
        error = pragmaRefusal(db, QStringLiteral("PRAGMA synchronous = FULL"));
    if (!error)
        error = pragmaRefusal(db, QStringLiteral("PRAGMA foreign_keys = ON"));
    if (!error)
        error = UpgradeSchema(db, RecordsSchemaSteps());
    if (error) {
        db.close();
        return failed(tr("The records store %1 cannot be used: %2").arg(shown, *error));
    }
    return {StoreOpening::State::Writable, QString()};
}

bool RecordsStore::isChecking() const
{
    // True while a check exists and its findings have not been taken yet.
    return check_ && !checkTaken_;
}

void RecordsStore::awaitCheck()
{
    if (!isChecking())
        return;
    // Set before the findings are taken, so a call back into awaitCheck, such as through checked,
    // returns at once.
    checkTaken_ = true;
    const QString findings = check_->findings();
    // No findings reopens the store for writing; any findings leave it read-only as damaged.
    remember(findings.isEmpty() ? openForWriting() : damaged(QDir::toNativeSeparators(path_), findings));
    // Told of the state that the check settled.
    if (checked)
        checked(opening_);
}

void RecordsStore::endCheck()
{
    check_.reset();
    // Cleared so that a check made by a later open can be awaited.
    checkTaken_ = false;
}

std::optional<QString> RecordsStore::writeRefusal()
{
    // Settles a pending background check first, so the state tested below is final.
    awaitCheck();
    if (opening_.state == StoreOpening::State::Writable)
        return std::nullopt;
    return opening_.message.isEmpty() ? tr("The records store is not open.") : opening_.message;
}

StoreOpening RecordsStore::openToRead()
{
    // Opens only read-only and runs no integrity check; the file is never written.
    endCheck();
    connectionOf(connection_).close();
    const QString shown = QDir::toNativeSeparators(path_);
    if (auto reason = unopenable(Purpose::Read))
        return remember(failed(*reason));
    QSqlDatabase db = database();
    db.setConnectOptions(connectOptions(true));
    if (!db.open())
        return remember(
            failed(tr("The records store %1 cannot be opened: %2").arg(shown, db.lastError().text())));
    const SchemaVersionRead read = ReadSchemaVersion(db);
    if (read.error) {
        db.close();
        return remember(failed(tr("%1 is not a readable records store: %2").arg(shown, *read.error)));
    }
    // A newer store is still read, with a message that says what is left out.
    if (read.version > SchemaVersion)
        return remember({StoreOpening::State::ReadOnly,
                         tr("The records store %1 was written by a newer version of Tessavar: what "
                            "this version cannot read is left out.")
                             .arg(shown)});
    return remember({StoreOpening::State::ReadOnly, QString()});
}

std::optional<QString> RecordsStore::addAction(const ServiceLogEntry& entry, const ActionContext& context)
{
    if (auto refusal = writeRefusal())
        return refusal;
    const QSqlDatabase db = connectionOf(connection_);
    // A single action goes through ActionWriter, the same path as an import; the result is the
    // transaction's error, or nullopt.
    return inTransaction(db, [&] {
        ActionWriter writer(db, context);
        writer.add(rowTextOf(entry));
        // Moves the controller's last seen time to this action.
        writer.finish();
    });
}

std::optional<qint64> RecordsStore::beginVisit(const VisitStart& start, QString* error)
{
    // The refusal doubles as the transaction's error, so both reach the caller through *error.
    std::optional<QString> refusal = writeRefusal();
    std::optional<qint64> id;
    if (!refusal) {
        const QSqlDatabase db = connectionOf(connection_);
        refusal = inTransaction(db, [&] {
            const QVariant controller = controllerOf(db, start.identity);
            const QSqlQuery insert =
                run(db,
                    QStringLiteral("INSERT INTO visits (controller_id, port, pc, "
                                   "technician, started) VALUES (?, ?, ?, ?, ?)"),
                    {controller, start.port, start.pc, start.technician, timeValue(start.timeUtc)});
            // The new visit's row id, which later calls pass to endVisit.
            id = insert.lastInsertId().toLongLong();
            touchController(db, controller, start.timeUtc.toMSecsSinceEpoch(), start.technician);
        });
    }
    if (refusal) {
        if (error)
            *error = *refusal;
        return std::nullopt;
    }
    return id;
}

std::optional<QString> RecordsStore::endVisit(qint64 visitId, VisitEnd end, const QDateTime& timeUtc)
{
    if (auto refusal = writeRefusal())
        return refusal;
    const QSqlDatabase db = connectionOf(connection_);
    return inTransaction(db, [&] {
        // The "ended IS NULL" condition makes ending a visit twice, or an unknown id, touch no
        // row; the throw below then rolls back.
        const QSqlQuery update = run(
            db, QStringLiteral("UPDATE visits SET ended = ?, end_kind = ? WHERE id = ? AND ended IS NULL"),
            {timeValue(timeUtc), int(end), visitId});
        if (update.numRowsAffected() != 1)
            throw StoreError{tr("There is no open visit %1.").arg(visitId)};
        run(db, QStringLiteral("INSERT INTO visit_ends (visit_id) VALUES (?)"), {visitId});
        QSqlQuery controller =
            run(db, QStringLiteral("SELECT controller_id FROM visits WHERE id = ?"), {visitId});
        // A visit of no known controller has a NULL controller_id, which touchController skips; no
        // technician is passed, so only last_seen can move.
        if (controller.next())
            touchController(db, controller.value(0), timeUtc.toMSecsSinceEpoch());
    });
}

std::optional<QString> RecordsStore::linkSerialChange(const DeviceIdentity& before,
                                                      const DeviceIdentity& after, const QDateTime& timeUtc)
{
    if (auto refusal = writeRefusal())
        return refusal;
    // Example: model "X" with serials "A" and "A" is refused, and so is an identity with neither
    // model nor serial.
    if (!isKnown(before) || !isKnown(after) ||
        (before.ModelNo == after.ModelNo && before.SerialNo == after.SerialNo))
        return tr("A serial number change needs two different known controllers.");
    const QSqlDatabase db = connectionOf(connection_);
    return inTransaction(db, [&] {
        // Controllers not yet recorded are added here, inside the same transaction as the link.
        const QVariant from = controllerOf(db, before);
        const QVariant to = controllerOf(db, after);
        run(db, QStringLiteral("INSERT INTO serial_links (before_id, after_id, time) VALUES (?, ?, ?)"),
            {from, to, timeValue(timeUtc)});
        // The controller keeps its reference test under its new serial number.
        run(db,
            QStringLiteral("UPDATE controllers SET reference_test = "
                           "(SELECT reference_test FROM controllers WHERE id = ?) "
                           "WHERE id = ? AND reference_test IS NULL"),
            {from, to});
    });
}

std::optional<QString> RecordsStore::addSnapshot(const ParameterSnapshot& snapshot)
{
    if (auto refusal = writeRefusal())
        return refusal;
    const QSqlDatabase db = connectionOf(connection_);
    return inTransaction(db, [&] {
        run(db,
            QStringLiteral("INSERT INTO snapshots (controller_id, visit_id, time, tag, fields, raw) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
            {controllerOf(db, snapshot.identity), optionalValue(snapshot.visitId),
             timeValue(snapshot.timeUtc), int(snapshot.tag), snapshotFieldsText(snapshot.fields),
             snapshot.raw});
    });
}

std::optional<QString> RecordsStore::addStepTest(const StoredStepTest& test, qint64* id)
{
    if (auto refusal = writeRefusal())
        return refusal;
    const QSqlDatabase db = connectionOf(connection_);
    // Stays 0 on failure; *id is written only when the transaction committed.
    qint64 added = 0;
    auto error = inTransaction(db, [&] {
        const QVariant controller = controllerOf(db, test.identity);
        const QSqlQuery insert =
            run(db,
                QStringLiteral("INSERT INTO step_tests (controller_id, visit_id, time, settings, outcome, "
                               "complete, folder, samples) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {controller, optionalValue(test.visitId), timeValue(test.timeUtc), test.settings,
                 test.outcome, int(test.complete), test.folder, test.samplesCsv});
        added = insert.lastInsertId().toLongLong();
        for (const StoredStepFigures& f : test.figures) {
            run(db,
                QStringLiteral("INSERT INTO step_figures (test_id, step, from_pct, to_pct, dead_time, t63, "
                               "t86, t98, overshoot_pct, final_error_pct, settling, gain) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {added, f.step, f.fromPct, f.toPct, optionalValue(f.deadTimeS), optionalValue(f.t63S),
                 optionalValue(f.t86S), optionalValue(f.t98S), f.overshootPct, optionalValue(f.finalErrorPct),
                 optionalValue(f.settlingS), optionalValue(f.gain)});
        }
        // The first complete test of a controller becomes its reference; later tests never replace
        // it, only makeReference does.
        if (test.complete && !controller.isNull())
            run(db,
                QStringLiteral(
                    "UPDATE controllers SET reference_test = ? WHERE id = ? AND reference_test IS NULL"),
                {added, controller});
    });
    if (!error && id)
        *id = added;
    return error;
}

std::optional<QString> RecordsStore::makeReference(qint64 stepTestId)
{
    if (auto refusal = writeRefusal())
        return refusal;
    const QSqlDatabase db = connectionOf(connection_);
    return inTransaction(db, [&] {
        QSqlQuery test = run(
            db, QStringLiteral("SELECT controller_id, complete FROM step_tests WHERE id = ?"), {stepTestId});
        // Refused for an unknown test id, and for a test stored without a controller.
        if (!test.next() || test.value(0).isNull())
            throw StoreError{tr("There is no step test %1 of a known controller.").arg(stepTestId)};
        if (!test.value(1).toBool())
            throw StoreError{tr("Only a complete step test can be the reference.")};
        // Each choice is kept as a row of history, while the controller's reference is overwritten
        // whatever it was.
        run(db,
            QStringLiteral("INSERT INTO reference_choices (controller_id, test_id, time) VALUES (?, ?, ?)"),
            {test.value(0), stepTestId, timeValue(QDateTime::currentDateTimeUtc())});
        run(db, QStringLiteral("UPDATE controllers SET reference_test = ? WHERE id = ?"),
            {stepTestId, test.value(0)});
    });
}

std::optional<QString> RecordsStore::addRecording(const StoredRecording& recording)
{
    if (auto refusal = writeRefusal())
        return refusal;
    const QSqlDatabase db = connectionOf(connection_);
    return inTransaction(db, [&] {
        run(db,
            QStringLiteral("INSERT INTO recordings (controller_id, time, path, samples, seconds) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {controllerOf(db, recording.identity), timeValue(recording.timeUtc), recording.path,
             recording.samples, recording.seconds});
    });
}

std::vector<StoredRecording> RecordsStore::recordings(const QString& model, const QString& serial) const
{
    std::vector<StoredRecording> found;
    // Only a failed opening gives no rows; read-only and writable stores are both read.
    if (opening_.state == StoreOpening::State::Failed)
        return found;
    const QString sql =
        QStringLiteral("SELECT c.model, c.serial, r.time, r.path, r.samples, r.seconds FROM recordings r "
                       "JOIN controllers c ON c.id = r.controller_id "
                       "WHERE r.controller_id IN linked ORDER BY r.time, r.id");
    forEachRow(controllerQuery(connectionOf(connection_), sql, model, serial), [&](const QSqlQuery& r) {
        StoredRecording recording;
        recording.identity = {r.value(0).toString(), r.value(1).toString(), QString()};
        recording.timeUtc = timeOf(r.value(2));
        recording.path = r.value(3).toString();
        recording.samples = r.value(4).toInt();
        recording.seconds = r.value(5).toDouble();
        found.push_back(std::move(recording));
    });
    return found;
}

std::vector<StoredAction> RecordsStore::actions(const ActionQuery& query) const
{
    std::vector<StoredAction> found;
    if (opening_.state == StoreOpening::State::Failed)
        return found;
    // Either field alone selects one controller: model "X" with an empty serial is looked up as
    // exactly that pair.
    const bool one = !query.model.isEmpty() || !query.serial.isEmpty();
    const QString columns = QStringLiteral(
        "SELECT a.id, a.time, a.port, c.model, c.serial, a.version, a.command, a.outcome, a.detail, "
        "a.visit_id, a.reason, a.technician, a.pc, a.source, a.received "
        "FROM actions a LEFT JOIN controllers c ON c.id = a.controller_id ");
    // Newest first, with the id breaking ties in time so that pages do not overlap.
    const QString order = QStringLiteral("ORDER BY a.time DESC, a.id DESC LIMIT ? OFFSET ?");
    QSqlQuery q(connectionOf(connection_));
    q.setForwardOnly(true);
    if (one) {
        // With LEFT JOIN, the unfiltered list includes actions of no controller; the filtered one
        // leaves them out, because a NULL id is never in linked.
        q.prepare(LinkedControllers + columns + QStringLiteral("WHERE a.controller_id IN linked ") + order);
        q.addBindValue(query.model);
        q.addBindValue(query.serial);
    } else {
        q.prepare(columns + order);
    }
    q.addBindValue(query.limit);
    q.addBindValue(query.offset);
    q.exec();
    forEachRow(std::move(q), [&](const QSqlQuery& r) {
        StoredAction a;
        a.id = r.value(0).toLongLong();
        a.entry.timeUtc = timeOf(r.value(1));
        a.entry.port = r.value(2).toString();
        a.entry.identity = {r.value(3).toString(), r.value(4).toString(), r.value(5).toString()};
        a.entry.command = r.value(6).toString();
        // An outcome text this version does not know is read as NoAnswer.
        a.entry.outcome = ServiceOutcomeFromText(r.value(7).toString()).value_or(ServiceOutcome::NoAnswer);
        a.entry.detail = r.value(8).toString();
        a.context = {optionalId(r.value(9)), r.value(10).toString(), r.value(11).toString(),
                     r.value(12).toString(), r.value(13).toString()};
        if (!r.value(14).isNull())
            a.receivedUtc = timeOf(r.value(14));
        found.push_back(std::move(a));
    });
    return found;
}

std::vector<StoredVisit> RecordsStore::visits(const QString& model, const QString& serial) const
{
    std::vector<StoredVisit> found;
    if (opening_.state == StoreOpening::State::Failed)
        return found;
    const QString sql =
        QStringLiteral("SELECT v.id, c.model, c.serial, v.port, v.pc, v.technician, v.started, v.ended, "
                       "v.end_kind, v.received FROM visits v JOIN controllers c ON c.id = v.controller_id "
                       "WHERE v.controller_id IN linked ORDER BY v.started, v.id");
    forEachRow(controllerQuery(connectionOf(connection_), sql, model, serial), [&](const QSqlQuery& r) {
        StoredVisit v;
        v.id = r.value(0).toLongLong();
        v.identity = {r.value(1).toString(), r.value(2).toString(), QString()};
        v.port = r.value(3).toString();
        v.pc = r.value(4).toString();
        v.technician = r.value(5).toString();
        v.startedUtc = timeOf(r.value(6));
        if (!r.value(7).isNull())
            v.endedUtc = timeOf(r.value(7));
        if (!r.value(8).isNull())
            v.end = r.value(8).toInt() == int(VisitEnd::Closed) ? VisitEnd::Closed : VisitEnd::Lost;
        if (!r.value(9).isNull())
            v.receivedUtc = timeOf(r.value(9));
        found.push_back(std::move(v));
    });
    return found;
}

std::vector<ParameterSnapshot> RecordsStore::snapshots(const QString& model, const QString& serial) const
{
    std::vector<ParameterSnapshot> found;
    if (opening_.state == StoreOpening::State::Failed)
        return found;
    forEachRow(controllerQuery(connectionOf(connection_),
                               SnapshotColumns + QStringLiteral("ORDER BY s.time, s.id"), model, serial),
               [&](const QSqlQuery& r) { found.push_back(snapshotOf(r)); });
    return found;
}

std::optional<ParameterSnapshot> RecordsStore::lastSnapshot(const QString& model, const QString& serial) const
{
    if (opening_.state == StoreOpening::State::Failed)
        return std::nullopt;
    QSqlQuery q = controllerQuery(connectionOf(connection_),
                                  SnapshotColumns + QStringLiteral("ORDER BY s.time DESC, s.id DESC LIMIT 1"),
                                  model, serial);
    // An inactive query, one whose prepare or exec failed, gives no snapshot.
    if (!q.isActive() || !q.next())
        return std::nullopt;
    return snapshotOf(q);
}

std::vector<StoredStepTest> RecordsStore::stepTests(const QString& model, const QString& serial) const
{
    std::vector<StoredStepTest> found;
    if (opening_.state == StoreOpening::State::Failed)
        return found;
    const QSqlDatabase db = connectionOf(connection_);
    // The reference is the one of the controller as it is named here.
    const QString sql =
        QStringLiteral("SELECT t.id, c.model, c.serial, t.visit_id, t.time, t.settings, t.outcome, "
                       "t.complete, t.folder, t.samples, t.id = "
                       "(SELECT reference_test FROM controllers WHERE model = ? AND serial = ?) "
                       "FROM step_tests t JOIN controllers c ON c.id = t.controller_id "
                       "WHERE t.controller_id IN linked ORDER BY t.time, t.id");
    // Bound in order: model and serial for linked, then model and serial again for the reference
    // subquery.
    forEachRow(controllerQuery(db, sql, model, serial, {model, serial}), [&](const QSqlQuery& r) {
        StoredStepTest t;
        t.id = r.value(0).toLongLong();
        t.identity = {r.value(1).toString(), r.value(2).toString(), QString()};
        t.visitId = optionalId(r.value(3));
        t.timeUtc = timeOf(r.value(4));
        t.settings = r.value(5).toString();
        t.outcome = r.value(6).toString();
        t.complete = r.value(7).toBool();
        t.folder = r.value(8).toString();
        t.samplesCsv = r.value(9).toByteArray();
        t.reference = r.value(10).toBool();
        found.push_back(std::move(t));
    });
    // Prepared once and run again for each test with its id bound.
    QSqlQuery figures(db);
    figures.setForwardOnly(true);
    figures.prepare(QStringLiteral("SELECT step, from_pct, to_pct, dead_time, t63, t86, t98, overshoot_pct, "
                                   "final_error_pct, settling, gain FROM step_figures WHERE test_id = ? "
                                   "ORDER BY step"));
    for (StoredStepTest& t : found) {
        figures.bindValue(0, t.id);
        figures.exec();
        while (figures.next()) {
            t.figures.push_back({figures.value(0).toInt(), figures.value(1).toDouble(),
                                 figures.value(2).toDouble(), optionalDouble(figures.value(3)),
                                 optionalDouble(figures.value(4)), optionalDouble(figures.value(5)),
                                 optionalDouble(figures.value(6)), figures.value(7).toDouble(),
                                 optionalDouble(figures.value(8)), optionalDouble(figures.value(9)),
                                 optionalDouble(figures.value(10))});
        }
    }
    return found;
}

std::vector<ControllerSummary> RecordsStore::controllers(const QString& serialPrefix, int limit,
                                                         int offset) const
{
    std::vector<ControllerSummary> found;
    if (opening_.state == StoreOpening::State::Failed)
        return found;
    // The page is chosen first, so that the figures are worked out for its rows only.
    const QString columns = QStringLiteral(
        "SELECT c.model, c.serial, c.last_seen, c.last_technician,"
        " (SELECT count(*) FROM visits v WHERE v.controller_id = c.id),"
        " (SELECT count(*) FROM actions a WHERE a.controller_id = c.id),"
        " (SELECT f.t63 FROM step_tests t JOIN step_figures f ON f.test_id = t.id"
        "  WHERE t.controller_id = c.id AND t.complete ORDER BY t.time DESC, t.id DESC, f.step LIMIT 1),"
        " (SELECT f.t63 FROM step_figures f WHERE f.test_id = c.reference_test ORDER BY f.step LIMIT 1) "
        "FROM (SELECT * FROM controllers ");
    // The inner query picks the page first; the outer query sorts again, because the order of a
    // subquery is not carried into the outer result.
    const QString order = QStringLiteral("ORDER BY last_seen DESC, id DESC LIMIT ? OFFSET ?) c "
                                         "ORDER BY c.last_seen DESC, c.id DESC");
    QSqlQuery q(connectionOf(connection_));
    q.setForwardOnly(true);
    if (serialPrefix.isEmpty()) {
        q.prepare(columns + order);
    } else {
        // A range of the serial index: every text that begins with the prefix sorts below the prefix
        // followed by the highest code point.
        q.prepare(columns + QStringLiteral("WHERE serial >= ? AND serial < ? || char(1114111) ") + order);
        q.addBindValue(serialPrefix);
        q.addBindValue(serialPrefix);
    }
    q.addBindValue(limit);
    q.addBindValue(offset);
    q.exec();
    forEachRow(std::move(q), [&](const QSqlQuery& r) {
        ControllerSummary c;
        c.model = r.value(0).toString();
        c.serial = r.value(1).toString();
        if (!r.value(2).isNull())
            c.lastSeenUtc = timeOf(r.value(2));
        c.lastTechnician = r.value(3).toString();
        c.visits = r.value(4).toInt();
        c.actions = r.value(5).toInt();
        c.lastT63S = optionalDouble(r.value(6));
        c.referenceT63S = optionalDouble(r.value(7));
        found.push_back(std::move(c));
    });
    return found;
}

LogImport RecordsStore::importCsvLog(const QString& csvPath,
                                     const std::function<void(qint64 done, qint64 total)>& progress)
{
    LogImport result;
    if (auto refusal = writeRefusal()) {
        result.error = refusal;
        return result;
    }
    const BoundedRead file = ReadBoundedFile(csvPath, LargestImport);
    if (!file.ok()) {
        result.error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(csvPath), file.error);
        return result;
    }
    // Identifies the content only, so the same bytes under another path count as already imported.
    const QByteArray sha256 = QCryptographicHash::hash(file.content, QCryptographicHash::Sha256);
    const QSqlDatabase db = connectionOf(connection_);
    // A million rows touch index pages all over the file, or are sorted to build their index again:
    // kept in memory while they are written.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA cache_size = -262144"));
    const auto error = inTransaction(db, [&] {
        // A repeated file commits an empty transaction and writes nothing.
        if (run(db, QStringLiteral("SELECT 1 FROM imports WHERE sha256 = ?"), {sha256}).next()) {
            result.alreadyImported = true;
            return;
        }
        // A log of more lines than the store has actions: their indexes are built again after it.
        QSqlQuery stored = run(db, QStringLiteral("SELECT count(*) FROM actions"));
        const qint64 storedActions = stored.next() ? stored.value(0).toLongLong() : 0;
        stored.finish();
        std::optional<IndexesSetAside> indexes;
        // Example: a file of 300000 lines into 200000 stored actions drops and rebuilds the
        // indexes; 1000 lines into the same store keeps them.
        if (file.content.count('\n') >= storedActions)
            indexes.emplace(db, QStringLiteral("actions"));
        ActionContext context;
        // Every other context field stays empty, so no visit, reason, technician or PC is
        // recorded.
        context.source = QString::fromLatin1(ImportSource);
        ActionWriter writer(db, context);
        ServiceLogReader reader(file.content);
        constexpr int RowsBetweenProgress = 4096;
        while (const auto row = reader.nextText()) {
            writer.add(*row);
            // Every 4096 rows, reports the reader's byte position out of the file's size.
            if (++result.imported % RowsBetweenProgress == 0 && progress)
                progress(reader.position(), file.content.size());
        }
        writer.finish();
        if (indexes)
            indexes->rebuild();
        result.tornLines = reader.tornLines();
        // Written in the same transaction, so a failed import leaves no imports row and the file
        // can be imported again.
        run(db, QStringLiteral("INSERT INTO imports (sha256, path, time, rows, torn) VALUES (?, ?, ?, ?, ?)"),
            {sha256, QFileInfo(csvPath).absoluteFilePath(), timeValue(QDateTime::currentDateTimeUtc()),
             result.imported, int(result.tornLines.size())});
    });
    // Set back after the import whether it succeeded or not.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA cache_size = -2000")); // SQLite's default
    if (error) {
        // On failure every row was rolled back, so the counts are cleared and only the error is
        // kept.
        result = LogImport();
        result.error = error;
    }
    return result;
}

std::optional<QString> RecordsStore::check() const
{
    if (opening_.state == StoreOpening::State::Failed)
        return opening_.message.isEmpty() ? tr("The records store is not open.") : opening_.message;
    const QString findings =
        IntegrityFindings(connectionOf(connection_), QStringLiteral("PRAGMA integrity_check"));
    return findings.isEmpty() ? std::nullopt : std::optional<QString>(findings);
}

ControllerRecords LoadControllerRecords(const RecordsStore& store, const QString& model,
                                        const QString& serial)
{
    ControllerRecords records;
    records.summary.model = model;
    records.summary.serial = serial;
    ActionQuery query;
    query.model = model;
    query.serial = serial;
    // The 100000 newest actions across all of the controller's serial numbers.
    query.limit = 100000;
    records.actions = store.actions(query);
    records.visits = store.visits(model, serial);
    records.snapshots = store.snapshots(model, serial);
    records.stepTests = store.stepTests(model, serial);
    records.recordings = store.recordings(model, serial);
    return records;
}
