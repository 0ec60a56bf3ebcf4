#include "RecordsSync.h"

#include "RecordsStore.h"
#include "ServerSchema.h"

#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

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

QVariant textOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

const QString EventColumns = QStringLiteral(
    "SELECT seq, origin::text, kind, origin_seq, coalesce(model, ''), coalesce(serial, ''), recorded, "
    "(extract(epoch from received) * 1000)::bigint, body::text, samples FROM events ");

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
        result.error = QStringLiteral("the records store of this PC cannot be written");
    if (!result.error)
        result.error = push(result);
    if (!result.error)
        result.error = pull(result);
    result.waiting = local_.unsharedCount(serverId_);
    return result;
}

std::optional<QString> RecordsSync::push(SyncResult& result)
{
    for (;;) {
        const std::vector<SharedEvent> events = local_.unsharedEvents(serverId_, PushBatch);
        if (events.empty())
            return std::nullopt;
        QStringList rows;
        rows.reserve(int(events.size()));
        for (size_t i = 0; i < events.size(); ++i)
            rows.append(QStringLiteral("(?::uuid, ?, ?, ?, ?, ?, ?::jsonb, ?)"));
        QSqlQuery insert(server_);
        insert.prepare(
            QStringLiteral("INSERT INTO events (origin, kind, origin_seq, model, serial, recorded, "
                           "body, samples) VALUES ") +
            rows.join(QLatin1Char(',')) +
            QStringLiteral(" ON CONFLICT (origin, kind, origin_seq) DO NOTHING"));
        for (const SharedEvent& e : events) {
            insert.addBindValue(e.origin);
            insert.addBindValue(int(e.kind));
            insert.addBindValue(e.originSeq);
            insert.addBindValue(textOrNull(e.model));
            insert.addBindValue(textOrNull(e.serial));
            insert.addBindValue(e.recordedMs);
            insert.addBindValue(QString::fromUtf8(QJsonDocument(e.body).toJson(QJsonDocument::Compact)));
            insert.addBindValue(e.samples.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray))
                                                    : QVariant(e.samples));
        }
        // Pushes take turns, so that the server's receipt order is its commit order and a reader
        // that has everything up to a row misses nothing before it.
        auto error = inServerTransaction(server_, [&]() -> std::optional<QString> {
            QSqlQuery lock(server_);
            lock.prepare(QStringLiteral("SELECT pg_advisory_xact_lock(?)"));
            lock.addBindValue(PushLockKey);
            if (auto failed = exec(lock))
                return failed;
            return exec(insert);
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

    // Pages of rows after `after` up to `upTo`, oldest first, under an extra condition; each page is
    // taken in with what intakeOf adds to it.
    auto fetch = [&](const QString& where, const QVariantList& values, qint64 after, qint64 upTo,
                     auto intakeOf) -> std::optional<QString> {
        for (;;) {
            QSqlQuery q(server_);
            q.setForwardOnly(true);
            q.prepare(EventColumns + QStringLiteral("WHERE seq > ? AND seq <= ? AND origin <> ?::uuid ") +
                      where + QStringLiteral(" ORDER BY seq LIMIT ?"));
            q.addBindValue(after);
            q.addBindValue(upTo);
            q.addBindValue(me);
            for (const QVariant& value : values)
                q.addBindValue(value);
            q.addBindValue(PullBatch);
            if (auto error = exec(q))
                return error;
            RecordsStore::SharedIntake intake;
            intake.onlyKnownControllers = onlyKnown;
            while (q.next())
                intake.events.push_back(eventOf(q));
            const bool last = int(intake.events.size()) < PullBatch;
            if (!intake.events.empty())
                after = intake.events.back().serverSeq;
            intakeOf(intake, last);
            int taken = 0;
            if (auto error = local_.takeShared(serverId_, intake, &taken))
                return error;
            result.pulled += taken;
            if (last)
                return std::nullopt;
        }
    };

    // Controllers this PC came to know since the last sync: their earlier rows first.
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
            const QString where =
                QStringLiteral("AND (model, serial) IN (%1)").arg(pairs.join(QLatin1Char(',')));
            // Up to the mark only: the rows after it come with everyone's below.
            auto error = fetch(where, values, 0, mark, [&](RecordsStore::SharedIntake& intake, bool last) {
                if (last)
                    intake.caughtUp = controllers;
            });
            if (error)
                return error;
        }
    }
    return fetch({}, {}, mark, through, [&](RecordsStore::SharedIntake& intake, bool last) {
        intake.pulledThrough = last ? through : intake.events.back().serverSeq;
    });
}
