#include "RecordsSync.h"

#include "RecordsStore.h"
#include "ServerSchema.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace {

// Runs sql on the server; the server's reason when it fails.
std::optional<QString> exec(QSqlQuery& query)
{
    if (query.exec())
        return std::nullopt;
    return query.lastError().text();
}

std::optional<QString> exec(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    if (query.exec(sql))
        return std::nullopt;
    return query.lastError().text();
}

// Runs body in one server transaction; rolls back when it fails.
template <typename Body> std::optional<QString> inServerTransaction(const QSqlDatabase& db, Body body)
{
    if (auto error = exec(db, QStringLiteral("BEGIN")))
        return error;
    std::optional<QString> error = body();
    if (!error)
        error = exec(db, QStringLiteral("COMMIT"));
    if (error)
        exec(db, QStringLiteral("ROLLBACK"));
    return error;
}

QJsonValue textOrNull(const QString& text)
{
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

// The rows of events that page picks (WHERE ... ORDER BY seq [LIMIT n]), oldest first, as eventOf
// reads them. The conversions are made around the page, so that the server makes them for the page's
// rows only whatever plan it takes: without statistics yet, right after a large push, it scans and sorts
// every row after the mark for each page.
QString eventsOf(const QString& page)
{
    return QStringLiteral(
               "SELECT seq, origin::text, kind, origin_seq, coalesce(model, ''), coalesce(serial, ''), "
               "recorded, (extract(epoch from received) * 1000)::bigint, body::text, samples "
               "FROM (SELECT * FROM events %1) page ORDER BY seq")
        .arg(page);
}

SharedEvent eventOf(const QSqlQuery& r)
{
    SharedEvent e;
    e.serverSeq = r.value(0).toLongLong();
    e.origin = r.value(1).toString();
    e.kind = SharedKind(r.value(2).toInt());
    e.originSeq = r.value(3).toLongLong();
    e.model = r.value(4).toString();
    e.serial = r.value(5).toString();
    e.recordedMs = r.value(6).toLongLong();
    e.receivedMs = r.value(7).toLongLong();
    e.body = QJsonDocument::fromJson(r.value(8).toString().toUtf8()).object();
    e.samples = r.value(9).toByteArray();
    return e;
}

} // namespace

RecordsSync::RecordsSync(RecordsStore& local, QSqlDatabase server, QString serverId, PullScope scope)
    : local_(local), server_(std::move(server)), serverId_(std::move(serverId)), scope_(scope)
{
}

SyncResult RecordsSync::run()
{
    SyncResult result;
    if (!local_.isWritable())
        result.error = tr("the records store of this PC cannot be written");
    if (!result.error)
        result.error = push(result);
    if (!result.error)
        result.error = pull(result);
    result.waiting = local_.unsharedCount(serverId_);
    return result;
}

std::optional<QString> RecordsSync::push(SyncResult& result)
{
    // Prepared for the first batch and used for all of them: the server parses and plans each
    // statement once, and a sync with nothing to send asks nothing of it.
    std::optional<QSqlQuery> lock;
    std::optional<QSqlQuery> insert;
    auto prepare = [&]() -> std::optional<QString> {
        lock.emplace(server_);
        if (!lock->prepare(QStringLiteral("SELECT pg_advisory_xact_lock(?)")))
            return lock->lastError().text();
        lock->addBindValue(PushLockKey);
        // A batch travels as one JSON array of rows, one value whatever its size, which the server
        // reads in one go (as json, which has no size limit of its own, where jsonb has 256 MB); the
        // rows get their seq in the array's order.
        insert.emplace(server_);
        if (!insert->prepare(QStringLiteral(
                "INSERT INTO events (origin, kind, origin_seq, model, serial, recorded, body, samples) "
                "SELECT origin, kind, origin_seq, model, serial, recorded, body, decode(samples, 'base64') "
                "FROM json_to_recordset(?::json) AS r(origin uuid, kind smallint, origin_seq bigint, "
                "model text, serial text, recorded bigint, body jsonb, samples text) "
                "ON CONFLICT (origin, kind, origin_seq) DO NOTHING")))
            return insert->lastError().text();
        return std::nullopt;
    };
    for (;;) {
        const std::vector<SharedEvent> events = local_.unsharedEvents(serverId_, PushBatch);
        if (events.empty())
            return std::nullopt;
        if (!insert)
            if (auto failed = prepare())
                return failed;
        QJsonArray rows;
        for (const SharedEvent& e : events)
            rows.append(QJsonObject{
                {"origin", e.origin},
                {"kind", int(e.kind)},
                {"origin_seq", e.originSeq},
                {"model", textOrNull(e.model)},
                {"serial", textOrNull(e.serial)},
                {"recorded", e.recordedMs},
                {"body", e.body},
                {"samples", e.samples.isEmpty() ? QJsonValue() : QString::fromLatin1(e.samples.toBase64())},
            });
        insert->bindValue(0, QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact)));
        // Pushes take turns, so that the server's receipt order is its commit order and a reader
        // that has everything up to a row misses nothing before it.
        auto error = inServerTransaction(server_, [&]() -> std::optional<QString> {
            if (auto failed = exec(*lock))
                return failed;
            return exec(*insert);
        });
        if (error)
            return error;
        // Only now that the server has them: a crash before this sends them again, and the server
        // keeps them once.
        if (auto marked = local_.markShared(serverId_, events))
            return marked;
        result.pushed += qint64(events.size());
    }
}

std::optional<QString> RecordsSync::pull(SyncResult& result)
{
    QSqlQuery top(server_);
    if (!top.exec(QStringLiteral("SELECT coalesce(max(seq), 0) FROM events")) || !top.next())
        return top.lastError().text();
    const qint64 through = top.value(0).toLongLong();
    const qint64 mark = local_.pulledThrough(serverId_);
    const QString me = local_.origin();
    const bool onlyKnown = scope_ == PullScope::KnownControllers;

    // The rows of other PCs that page picks, with values bound to its ? after the first.
    auto read = [&](const QString& page, const QVariantList& values,
                    RecordsStore::SharedIntake& intake) -> std::optional<QString> {
        QSqlQuery q(server_);
        q.setForwardOnly(true);
        q.prepare(eventsOf(QStringLiteral("WHERE origin <> ?::uuid AND ") + page));
        q.addBindValue(me);
        for (const QVariant& value : values)
            q.addBindValue(value);
        if (auto error = exec(q))
            return error;
        intake.onlyKnownControllers = onlyKnown;
        while (q.next())
            intake.events.push_back(eventOf(q));
        return std::nullopt;
    };
    auto takeIn = [&](const RecordsStore::SharedIntake& intake) -> std::optional<QString> {
        int taken = 0;
        if (auto error = local_.takeShared(serverId_, intake, &taken))
            return error;
        result.pulled += taken;
        return std::nullopt;
    };

    // Controllers this PC came to know since the last sync: their earlier rows first, up to the mark
    // (the rows after it come with everyone's below).
    if (onlyKnown) {
        for (;;) {
            const auto controllers = local_.controllersToCatchUp(serverId_, 200);
            if (controllers.empty())
                break;
            QStringList pairs;
            QVariantList values;
            for (const auto& [model, serial] : controllers) {
                pairs.append(QStringLiteral("(?, ?)"));
                values << model << serial;
            }
            const QString page = QStringLiteral("seq > ? AND seq <= ? AND (model, serial) IN (%1) "
                                                "ORDER BY seq LIMIT ?")
                                     .arg(pairs.join(QLatin1Char(',')));
            for (qint64 after = 0;;) {
                RecordsStore::SharedIntake intake;
                if (auto error =
                        read(page, QVariantList{after, mark} + values + QVariantList{PullBatch}, intake))
                    return error;
                const bool last = int(intake.events.size()) < PullBatch;
                if (!intake.events.empty())
                    after = intake.events.back().serverSeq;
                if (last)
                    intake.caughtUp = controllers;
                if (auto error = takeIn(intake))
                    return error;
                if (last)
                    break;
            }
        }
    }

    // Everyone's rows after the mark. A page is the rows among the next PullBatch numbers of seq, so
    // that each read stays that short however the server plans it.
    for (qint64 after = mark; after < through;) {
        const qint64 upTo = std::min(after + PullBatch, through);
        RecordsStore::SharedIntake intake;
        if (auto error = read(QStringLiteral("seq > ? AND seq <= ? ORDER BY seq"), {after, upTo}, intake))
            return error;
        after = upTo;
        // A page of none (this PC's own rows) moves the mark only when it is the last: after a stop
        // the next sync reads such pages again, and finds them empty again.
        if (intake.events.empty() && after < through)
            continue;
        intake.pulledThrough = after;
        if (auto error = takeIn(intake))
            return error;
    }
    return std::nullopt;
}
