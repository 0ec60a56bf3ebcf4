// The records store's side of sharing with a records server: which of its rows a server lacks, and
// taking in the rows other stores recorded.

#include "RecordsSql.h"
#include "RecordsStore.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <limits>

using namespace records_sql;

namespace {

// The table each kind of row lives in. A visit's end lives in its visit; visit_ends only orders them.
QString tableOf(SharedKind kind)
{
    // Each kind names the table aliased t in unsharedEvents and unsharedCount, whose ids are
    // compared with that kind's pushed mark. For a visit's end this is visit_ends, so ends are
    // shared in the order their rows were added, not in visit order.
    switch (kind) {
    case SharedKind::Visit:
        return QStringLiteral("visits");
    case SharedKind::VisitEnd:
        return QStringLiteral("visit_ends");
    case SharedKind::Action:
        return QStringLiteral("actions");
    case SharedKind::Snapshot:
        return QStringLiteral("snapshots");
    case SharedKind::StepTest:
        return QStringLiteral("step_tests");
    case SharedKind::Recording:
        return QStringLiteral("recordings");
    case SharedKind::SerialLink:
        return QStringLiteral("serial_links");
    case SharedKind::ReferenceChoice:
        return QStringLiteral("reference_choices");
    }
    // Reached only for a value outside the listed kinds, which gives an empty table name.
    return {};
}

// The global id of a row referred to (a visit, a step test) as [origin, originSeq]: the columns
// prefix.origin and prefix.origin_seq / prefix.id, with me standing for a NULL origin.
QString globalIdColumns(const QString& prefix)
{
    // With prefix "v" this gives "v.origin, coalesce(v.origin_seq, v.id)". A row with no
    // origin_seq is identified by its own local id, so the pair read is [NULL, id] for it.
    return QStringLiteral("%1.origin, coalesce(%1.origin_seq, %1.id)").arg(prefix);
}

// A NULL sequence, as when the LEFT JOIN found no visit, gives JSON null, and the receiving
// localId maps that to NULL. Otherwise, with me "A", origin NULL and seq 42, the result is ["A",
// 42]; a row pulled from "B" keeps ["B", its origin_seq].
QJsonValue globalId(const QString& me, const QVariant& origin, const QVariant& seq)
{
    if (seq.isNull())
        return QJsonValue();
    return QJsonArray{origin.isNull() ? me : origin.toString(), seq.toLongLong()};
}

// SQL NULL stays JSON null, which insertStepTest's value() turns back into a NULL column.
QJsonValue jsonOf(const QVariant& value)
{
    return value.isNull() ? QJsonValue() : QJsonValue::fromVariant(value);
}

// What each kind reads of a row recorded here: the columns after id, time, model and serial, and the
// joins they need. The row's table is t, its controller c, its visit v.
struct KindQuery
{
    QString columns;
    QString joins;
};

KindQuery queryOf(SharedKind kind)
{
    // LEFT JOIN, so actions, snapshots and step tests without a visit are still read, with NULL
    // visit columns.
    const QString visit = QStringLiteral("LEFT JOIN visits v ON v.id = t.visit_id ");
    switch (kind) {
    case SharedKind::Visit:
        return {QStringLiteral("t.port, t.pc, t.technician"), {}};
    case SharedKind::VisitEnd:
        // An inner join: every end read must have its visit. v.id comes first because
        // unsharedEvents uses it as the end's originSeq.
        return {QStringLiteral("v.id, v.end_kind"), QStringLiteral("JOIN visits v ON v.id = t.visit_id ")};
    case SharedKind::Action:
        // Columns 0 and 1 are the visit's global id; the ten after them are read by bodyOf as
        // at(2) to at(11).
        return {globalIdColumns(QStringLiteral("v")) +
                    QStringLiteral(", t.port, t.version, t.command, t.outcome, t.detail, t.reason, "
                                   "t.technician, t.pc, t.source"),
                visit};
    case SharedKind::Snapshot:
        // fields is stored as JSON text and raw as bytes; bodyOf turns them into an array and
        // base64.
        return {globalIdColumns(QStringLiteral("v")) + QStringLiteral(", t.tag, t.fields, t.raw"), visit};
    case SharedKind::StepTest:
        // samples is column 6 after the two id columns. bodyOf leaves it out of the body, and
        // unsharedEvents reads it at index 4 + 6 into SharedEvent::samples.
        return {globalIdColumns(QStringLiteral("v")) +
                    QStringLiteral(", t.settings, t.outcome, t.complete, t.folder, t.samples"),
                visit};
    case SharedKind::Recording:
        return {QStringLiteral("t.path, t.samples, t.seconds"), {}};
    case SharedKind::SerialLink:
        // The before controller is joined as b. The after controller is joined as c through
        // controllerColumnOf, so the event is filed under the new serial number.
        return {QStringLiteral("b.model, b.serial"),
                QStringLiteral("JOIN controllers b ON b.id = t.before_id ")};
    case SharedKind::ReferenceChoice:
        // A choice is sent with its test's global id, which the receiver resolves with localId
        // over step_tests.
        return {globalIdColumns(QStringLiteral("s")),
                QStringLiteral("JOIN step_tests s ON s.id = t.test_id ")};
    }
    return {};
}

// The controller and the time of a kind's row: a visit's end is its visit's; a serial number
// change is filed under the new serial number.
QString controllerColumnOf(SharedKind kind)
{
    // This is the column that the controllers c join in unsharedEvents matches on.
    switch (kind) {
    case SharedKind::VisitEnd:
        return QStringLiteral("v.controller_id");
    case SharedKind::SerialLink:
        return QStringLiteral("t.after_id");
    default:
        return QStringLiteral("t.controller_id");
    }
}

// A visit's end is stamped with the visit's ended time, not with anything in visit_ends.
QString timeColumnOf(SharedKind kind)
{
    switch (kind) {
    case SharedKind::Visit:
        return QStringLiteral("t.started");
    case SharedKind::VisitEnd:
        return QStringLiteral("v.ended");
    default:
        return QStringLiteral("t.time");
    }
}

// Each figure row becomes an array of eleven values in SELECT order. insertStepTest reads them
// back by the same indexes, so the column list, this loop and that insert must stay in step.
QJsonArray figuresOf(const QSqlDatabase& db, qint64 testId)
{
    QJsonArray figures;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("SELECT step, from_pct, to_pct, dead_time, t63, t86, t98, overshoot_pct, "
                       "final_error_pct, settling, gain FROM step_figures WHERE test_id = ? ORDER BY step"));
    q.addBindValue(testId);
    // The exec result is not checked; a query that yields no rows leaves figures as an empty
    // array.
    q.exec();
    while (q.next()) {
        QJsonArray row;
        for (int i = 0; i < 11; ++i)
            row.append(jsonOf(q.value(i)));
        figures.append(row);
    }
    return figures;
}

// The body of a row read by queryOf(kind), whose columns begin at first.
QJsonObject bodyOf(SharedKind kind, const QSqlQuery& r, int first, const QString& me, const QSqlDatabase& db,
                   qint64 rowId)
{
    // The indexes passed to at are positions in queryOf's column list, offset by first so the
    // leading id, time, model and serial are skipped.
    auto at = [&](int i) { return r.value(first + i); };
    switch (kind) {
    case SharedKind::Visit:
        return {{"port", at(0).toString()}, {"pc", at(1).toString()}, {"technician", at(2).toString()}};
    case SharedKind::VisitEnd:
        // Only the end kind goes in the body; at(0), the visit id, is taken by the caller as
        // originSeq.
        return {{"end", at(1).toInt()}};
    case SharedKind::Action:
        return {{"visit", globalId(me, at(0), at(1))},
                {"port", at(2).toString()},
                {"version", at(3).toString()},
                {"command", at(4).toString()},
                {"outcome", at(5).toString()},
                {"detail", at(6).toString()},
                {"reason", at(7).toString()},
                {"technician", at(8).toString()},
                {"pc", at(9).toString()},
                {"source", at(10).toString()}};
    case SharedKind::Snapshot:
        return {{"visit", globalId(me, at(0), at(1))},
                {"tag", at(2).toInt()},
                {"fields", QJsonDocument::fromJson(at(3).toString().toUtf8()).array()},
                {"raw", QString::fromLatin1(at(4).toByteArray().toBase64())}};
    case SharedKind::StepTest:
        return {{"visit", globalId(me, at(0), at(1))}, {"settings", at(2).toString()},
                {"outcome", at(3).toString()},         {"complete", at(4).toBool()},
                {"folder", at(5).toString()},          {"figures", figuresOf(db, rowId)}};
    case SharedKind::Recording:
        return {{"path", at(0).toString()}, {"samples", at(1).toInt()}, {"seconds", at(2).toDouble()}};
    case SharedKind::SerialLink:
        // The old identity is sent as [model, serial], which SharedWriter::identityAt reads back
        // by position.
        return {{"before", QJsonArray{at(0).toString(), at(1).toString()}}};
    case SharedKind::ReferenceChoice:
        return {{"test", globalId(me, at(0), at(1))}};
    }
    return {};
}

// This is the highest local id of this kind already marked as pushed to this server. No row gives
// nullopt, which callers read as 0, so every own row is then unshared.
std::optional<qint64> sharedMark(const QSqlDatabase& db, const QString& server, SharedKind kind)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT pushed FROM shared_marks WHERE server = ? AND kind = ?"));
    q.addBindValue(server);
    q.addBindValue(int(kind));
    if (q.exec() && q.next())
        return q.value(0).toLongLong();
    return std::nullopt;
}

} // namespace

// This store's own origin name; empty when store_identity cannot be read.
QString RecordsStore::origin() const
{
    QSqlQuery q(connectionOf(connection_));
    if (q.exec(QStringLiteral("SELECT origin FROM store_identity")) && q.next())
        return q.value(0).toString();
    return {};
}

// Kinds are read in SharedKindsInOrder, and each kind's rows by ascending id, until limit events
// are collected in total. A kind cut short by the limit is resumed from its mark on the next call.
std::vector<SharedEvent> RecordsStore::unsharedEvents(const QString& server, int limit) const
{
    std::vector<SharedEvent> events;
    const QSqlDatabase db = connectionOf(connection_);
    const QString me = origin();
    // Without an origin no global id can be formed, so nothing is offered.
    if (me.isEmpty())
        return events;
    for (SharedKind kind : SharedKindsInOrder) {
        if (int(events.size()) >= limit)
            break;
        const KindQuery kq = queryOf(kind);
        // A visit's end is shared once its visit was recorded here; a pulled visit's end is not ours.
        const QString mine = kind == SharedKind::VisitEnd ? QStringLiteral("v.origin IS NULL")
                                                          : QStringLiteral("t.origin IS NULL");
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // For a visit this builds "SELECT t.id, t.started, c.model, c.serial, t.port, t.pc,
        // t.technician FROM visits t LEFT JOIN controllers c ON c.id = t.controller_id WHERE
        // t.origin IS NULL AND t.id > ? ORDER BY t.id LIMIT ?". Each kind's joins string ends in a
        // space so the next JOIN stays separate.
        q.prepare(QStringLiteral("SELECT t.id, %1, c.model, c.serial, %2 FROM %3 t %4"
                                 "LEFT JOIN controllers c ON c.id = %5 "
                                 "WHERE %6 AND t.id > ? ORDER BY t.id LIMIT ?")
                      .arg(timeColumnOf(kind), kq.columns, tableOf(kind), kq.joins, controllerColumnOf(kind),
                           mine));
        q.addBindValue(sharedMark(db, server, kind).value_or(0));
        // The rest of the budget: with limit 100 and 30 events already taken, this kind reads at
        // most 70.
        q.addBindValue(limit - int(events.size()));
        q.exec();
        while (q.next()) {
            SharedEvent e;
            e.origin = me;
            e.kind = kind;
            // t.id is what markShared later stores as this kind's pushed mark.
            e.localMark = q.value(0).toLongLong();
            e.recordedMs = q.value(1).toLongLong();
            e.model = q.value(2).toString();
            e.serial = q.value(3).toString();
            e.body = bodyOf(kind, q, 4, me, db, e.localMark);
            // A visit's end is known by its visit's id.
            e.originSeq = kind == SharedKind::VisitEnd ? q.value(4).toLongLong() : e.localMark;
            if (kind == SharedKind::StepTest)
                e.samples = q.value(4 + 6).toByteArray(); // after visit, settings, outcome, complete, folder
            events.push_back(std::move(e));
        }
    }
    return events;
}

// For each kind, the highest localMark among events is stored per server, so the next
// unsharedEvents starts after it.
std::optional<QString> RecordsStore::markShared(const QString& server, const std::vector<SharedEvent>& events)
{
    // A store that cannot be written keeps its marks; the opening message is returned as the
    // reason.
    if (!isWritable())
        return opening_.message;
    QHash<int, qint64> marks;
    for (const SharedEvent& e : events)
        marks[int(e.kind)] = std::max(marks.value(int(e.kind)), e.localMark);
    const QSqlDatabase db = connectionOf(connection_);
    return inTransaction(db, [&] {
        // max(pushed, excluded.pushed) keeps a mark from moving back if an earlier batch is marked
        // after a later one.
        for (auto it = marks.cbegin(); it != marks.cend(); ++it)
            run(db,
                QStringLiteral(
                    "INSERT INTO shared_marks (server, kind, pushed) VALUES (?, ?, ?) "
                    "ON CONFLICT (server, kind) DO UPDATE SET pushed = max(pushed, excluded.pushed)"),
                {server, it.key(), it.value()});
    });
}

// Counts with the same filter as unsharedEvents, but without joins. A visit's end therefore tests
// its visit's origin through EXISTS, and a count that fails adds nothing.
qint64 RecordsStore::unsharedCount(const QString& server) const
{
    const QSqlDatabase db = connectionOf(connection_);
    qint64 count = 0;
    for (SharedKind kind : SharedKindsInOrder) {
        const QString mine = kind == SharedKind::VisitEnd
                                 ? QStringLiteral("EXISTS (SELECT 1 FROM visits v WHERE v.id = t.visit_id "
                                                  "AND v.origin IS NULL)")
                                 : QStringLiteral("t.origin IS NULL");
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT count(*) FROM %1 t WHERE t.id > ? AND %2").arg(tableOf(kind), mine));
        q.addBindValue(sharedMark(db, server, kind).value_or(0));
        if (q.exec() && q.next())
            count += q.value(0).toLongLong();
    }
    return count;
}

// How far this store has pulled from the server; 0 when nothing was recorded, so pulling then
// starts from the beginning.
qint64 RecordsStore::pulledThrough(const QString& server) const
{
    QSqlQuery q(connectionOf(connection_));
    q.prepare(QStringLiteral("SELECT pulled FROM shared_pulls WHERE server = ?"));
    q.addBindValue(server);
    if (q.exec() && q.next())
        return q.value(0).toLongLong();
    return 0;
}

// Controllers, by id, that this server has not yet been marked as having caught up. takeShared's
// caughtUp entries add shared_caught_up rows, which drop them from this list.
std::vector<QPair<QString, QString>> RecordsStore::controllersToCatchUp(const QString& server,
                                                                        int limit) const
{
    std::vector<QPair<QString, QString>> found;
    QSqlQuery q(connectionOf(connection_));
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("SELECT model, serial FROM controllers c WHERE NOT EXISTS "
                       "(SELECT 1 FROM shared_caught_up u WHERE u.server = ? AND u.controller_id = c.id) "
                       "ORDER BY id LIMIT ?"));
    q.addBindValue(server);
    q.addBindValue(limit);
    q.exec();
    while (q.next())
        found.emplace_back(q.value(0).toString(), q.value(1).toString());
    return found;
}

namespace {

// Writes rows recorded elsewhere inside one transaction, each controller and visit looked up once.
class SharedWriter
{
public:
    // controllers_ is built from db_, so db_ must stay declared before it for the moved connection
    // to be in place first.
    SharedWriter(QSqlDatabase db, QString me, bool onlyKnown)
        : db_(std::move(db)), controllers_(db_), me_(std::move(me)), onlyKnown_(onlyKnown)
    {
    }

    // Whether the row was new here.
    bool take(const SharedEvent& e)
    {
        // A row carrying this store's own origin is one recorded here and sent back; it is never
        // taken again.
        if (e.origin == me_)
            return false;
        const DeviceIdentity identity{e.model, e.serial, QString()};
        // With onlyKnown, rows of controllers not already here are skipped. The exception is a
        // serial link whose old identity is known, so a known controller's new serial number is
        // still taken in.
        if (onlyKnown_ && !known(identity) &&
            !(e.kind == SharedKind::SerialLink && known(identityAt(e.body.value("before")))))
            return false;
        // Looked up, or obtained through idOf, once per (model, serial) and then served from ids_.
        const QVariant controller = controllerOf(identity);
        const QVariant received = e.receivedMs ? QVariant(*e.receivedMs) : QVariant();
        const QJsonObject& b = e.body;
        // Resolved for every kind. Kinds without a "visit" array get NULL, since localId needs a
        // two-element array.
        const QVariant visit = localId(QStringLiteral("visits"), b.value("visit"));
        QString technician;
        bool added = false;
        switch (e.kind) {
        case SharedKind::Visit:
            technician = b.value("technician").toString();
            // A row the insert ignores leaves no row changed, so take reports it as not new.
            added = insert(
                QStringLiteral("INSERT OR IGNORE INTO visits (controller_id, port, pc, technician, "
                               "started, origin, origin_seq, received) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {controller, b.value("port").toString(), b.value("pc").toString(), technician, e.recordedMs,
                 e.origin, e.originSeq, received});
            break;
        case SharedKind::VisitEnd:
            // An end only fills a visit that is here and not yet ended. A repeated end, or one
            // whose visit has not arrived, changes no row and counts as not new.
            added = insert(QStringLiteral("UPDATE visits SET ended = ?, end_kind = ? "
                                          "WHERE origin = ? AND origin_seq = ? AND ended IS NULL"),
                           {e.recordedMs, b.value("end").toInt(), e.origin, e.originSeq});
            break;
        case SharedKind::Action:
            technician = b.value("technician").toString();
            added = insertAction(e, controller, visit, received);
            break;
        case SharedKind::Snapshot:
            added = insert(
                QStringLiteral("INSERT OR IGNORE INTO snapshots (controller_id, visit_id, time, tag, "
                               "fields, raw, origin, origin_seq, received) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {controller, visit, e.recordedMs, b.value("tag").toInt(),
                 QString::fromUtf8(QJsonDocument(b.value("fields").toArray()).toJson(QJsonDocument::Compact)),
                 QByteArray::fromBase64(b.value("raw").toString().toLatin1()), e.origin, e.originSeq,
                 received});
            break;
        case SharedKind::StepTest:
            added = insertStepTest(e, controller, visit, received);
            break;
        case SharedKind::Recording:
            added = insert(
                QStringLiteral("INSERT OR IGNORE INTO recordings (controller_id, time, path, samples, "
                               "seconds, origin, origin_seq, received) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {controller, e.recordedMs, b.value("path").toString(), b.value("samples").toInt(),
                 b.value("seconds").toDouble(), e.origin, e.originSeq, received});
            break;
        case SharedKind::SerialLink: {
            const QVariant before = controllerOf(identityAt(b.value("before")));
            // A link needs both controllers here and distinct; otherwise the row is dropped.
            if (before.isNull() || controller.isNull() || before == controller)
                return false;
            added = insert(
                QStringLiteral("INSERT OR IGNORE INTO serial_links (before_id, after_id, time, origin, "
                               "origin_seq, received) VALUES (?, ?, ?, ?, ?, ?)"),
                {before, controller, e.recordedMs, e.origin, e.originSeq, received});
            // Kept so finish can carry the reference test over to the new serial number.
            if (added)
                links_.append({before.toLongLong(), controller.toLongLong()});
            break;
        }
        case SharedKind::ReferenceChoice: {
            const QVariant test = localId(QStringLiteral("step_tests"), b.value("test"));
            // A choice whose test is not here, or whose controller cannot be identified, is
            // dropped.
            if (test.isNull() || controller.isNull())
                return false;
            added = insert(
                QStringLiteral("INSERT OR IGNORE INTO reference_choices (controller_id, test_id, time, "
                               "origin, origin_seq, received) VALUES (?, ?, ?, ?, ?, ?)"),
                {controller, test, e.recordedMs, e.origin, e.originSeq, received});
            break;
        }
        }
        // Only new rows move a controller's latest time. The technician is set only by visits and
        // actions: an action by "x" at 1000 followed by a snapshot at 2000 leaves {2000, "x"}.
        if (added && !controller.isNull()) {
            Latest& latest = latest_[controller.toLongLong()];
            if (e.recordedMs >= latest.timeMs)
                latest = {e.recordedMs, technician.isEmpty() ? latest.technician : technician};
            // Both a new complete test and a new hand choice can change which reference test
            // finish picks.
            if (e.kind == SharedKind::StepTest || e.kind == SharedKind::ReferenceChoice)
                settle_.insert(controller.toLongLong());
        }
        return added;
    }

    // Moves each controller's last seen time, and settles the references the new rows may change:
    // the latest choice by hand holds, else the first complete test on any PC.
    void finish()
    {
        // Each touched controller is updated once, with its newest time, instead of once per row.
        for (auto it = latest_.cbegin(); it != latest_.cend(); ++it)
            controllers_.touch(it.key(), it.value().timeMs, it.value().technician);
        // The coalesce picks the newest hand choice by time then id; failing that, the earliest
        // complete test; failing both, the current reference_test is kept.
        for (qint64 controller : std::as_const(settle_))
            run(db_,
                QStringLiteral("UPDATE controllers SET reference_test = coalesce("
                               "(SELECT test_id FROM reference_choices WHERE controller_id = ? ORDER BY "
                               "time DESC, id DESC "
                               "LIMIT 1),"
                               "(SELECT id FROM step_tests WHERE controller_id = ? AND complete ORDER BY "
                               "time, id LIMIT 1),"
                               "reference_test) WHERE id = ?"),
                {controller, controller, controller});
        // The controller keeps its reference test under its new serial number.
        for (const auto& [before, after] : std::as_const(links_))
            run(db_,
                QStringLiteral("UPDATE controllers SET reference_test = "
                               "(SELECT reference_test FROM controllers WHERE id = ?) "
                               "WHERE id = ? AND reference_test IS NULL"),
                {before, after});
    }

private:
    // Reads [model, serial] by position; missing elements give empty strings.
    static DeviceIdentity identityAt(const QJsonValue& pair)
    {
        const QJsonArray a = pair.toArray();
        return {a.at(0).toString(), a.at(1).toString(), QString()};
    }

    // Only consults existing controllers and never obtains a new id. A found id is cached in ids_,
    // which controllerOf shares; a miss is not cached.
    bool known(const DeviceIdentity& identity)
    {
        if (!isKnown(identity))
            return false;
        const QPair<QString, QString> key(identity.ModelNo, identity.SerialNo);
        if (ids_.contains(key))
            return true;
        const std::optional<QVariant> id = controllers_.existing(identity);
        if (!id)
            return false;
        ids_.insert(key, *id);
        return true;
    }

    // The idOf result is cached whatever it is, so later rows for the same identity skip the
    // lookup.
    QVariant controllerOf(const DeviceIdentity& identity)
    {
        if (!isKnown(identity))
            return QVariant();
        const QPair<QString, QString> key(identity.ModelNo, identity.SerialNo);
        auto it = ids_.constFind(key);
        if (it == ids_.cend())
            it = ids_.insert(key, controllers_.idOf(identity));
        return it.value();
    }

    // The local id of a row named by its global id [origin, originSeq]; NULL when not here.
    QVariant localId(const QString& table, const QJsonValue& global)
    {
        // Anything but a two-element array, including JSON null from globalId, means no reference.
        const QJsonArray g = global.toArray();
        if (g.size() != 2)
            return QVariant();
        const QString origin = g.at(0).toString();
        const qint64 seq = g.at(1).toInteger();
        // This store's own rows are shared with their local id as sequence (see globalIdColumns),
        // so the sequence is the local id.
        if (origin == me_)
            return seq;
        // The key is, for example, "visits B 17". Only found ids are cached, so a row inserted
        // earlier in this same batch is still found by a later lookup.
        const QString key = table + QLatin1Char(' ') + origin + QLatin1Char(' ') + QString::number(seq);
        auto it = rows_.constFind(key);
        if (it != rows_.cend())
            return it.value();
        QSqlQuery found =
            run(db_, QStringLiteral("SELECT id FROM %1 WHERE origin = ? AND origin_seq = ?").arg(table),
                {origin, seq});
        const QVariant id = found.next() ? found.value(0) : QVariant();
        if (!id.isNull())
            rows_.insert(key, id);
        return id;
    }

    // True when the statement changed at least one row; an ignored insert or an unmatched update
    // gives false.
    bool insert(const QString& sql, std::initializer_list<QVariant> values)
    {
        return run(db_, sql, values).numRowsAffected() > 0;
    }

    // The action insert is prepared on first use and reused for every later action this writer
    // takes. A prepare or exec failure is raised as StoreError.
    bool insertAction(const SharedEvent& e, const QVariant& controller, const QVariant& visit,
                      const QVariant& received)
    {
        if (!action_) {
            action_.emplace(db_);
            if (!action_->prepare(QStringLiteral(
                    "INSERT OR IGNORE INTO actions (time, controller_id, visit_id, port, version, command, "
                    "outcome, detail, reason, technician, pc, source, origin, origin_seq, received) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
                throw StoreError{action_->lastError().text()};
        }
        const QJsonObject& b = e.body;
        // The order must match the column list in the prepared INSERT, since values are bound by
        // position.
        const QVariant values[] = {e.recordedMs,
                                   controller,
                                   visit,
                                   b.value("port").toString(),
                                   b.value("version").toString(),
                                   b.value("command").toString(),
                                   b.value("outcome").toString(),
                                   b.value("detail").toString(),
                                   b.value("reason").toString(),
                                   b.value("technician").toString(),
                                   b.value("pc").toString(),
                                   b.value("source").toString(),
                                   e.origin,
                                   e.originSeq,
                                   received};
        for (int i = 0; i < int(std::size(values)); ++i)
            action_->bindValue(i, bound(values[i]));
        if (!action_->exec())
            throw StoreError{action_->lastError().text()};
        return action_->numRowsAffected() > 0;
    }

    // Figures are inserted only when the test row itself is new. They hang on the local id that
    // the insert just produced.
    bool insertStepTest(const SharedEvent& e, const QVariant& controller, const QVariant& visit,
                        const QVariant& received)
    {
        const QJsonObject& b = e.body;
        const QSqlQuery insert =
            run(db_,
                QStringLiteral(
                    "INSERT OR IGNORE INTO step_tests (controller_id, visit_id, time, settings, outcome, "
                    "complete, folder, samples, origin, origin_seq, received) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {controller, visit, e.recordedMs, b.value("settings").toString(),
                 b.value("outcome").toString(), int(b.value("complete").toBool()),
                 b.value("folder").toString(), e.samples, e.origin, e.originSeq, received});
        if (insert.numRowsAffected() <= 0)
            return false;
        const qint64 test = insert.lastInsertId().toLongLong();
        for (const QJsonValue& row : b.value("figures").toArray()) {
            const QJsonArray f = row.toArray();
            // Optional figures stay NULL when sent as null. Indexes 0, 1, 2 and 7 (step, from, to,
            // overshoot) are always converted to numbers.
            auto value = [&](int i) { return f.at(i).isNull() ? QVariant() : QVariant(f.at(i).toDouble()); };
            run(db_,
                QStringLiteral(
                    "INSERT OR IGNORE INTO step_figures (test_id, step, from_pct, to_pct, dead_time, "
                    "t63, t86, t98, overshoot_pct, final_error_pct, settling, gain) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {test, f.at(0).toInt(), f.at(1).toDouble(), f.at(2).toDouble(), value(3), value(4), value(5),
                 value(6), f.at(7).toDouble(), value(8), value(9), value(10)});
        }
        return true;
    }

    QSqlDatabase db_;
    ControllerStatements controllers_;
    QString me_;
    bool onlyKnown_;
    // Controller ids keyed by (model, serial), shared by known and controllerOf.
    QHash<QPair<QString, QString>, QVariant> ids_;
    // Local ids found by localId, keyed by "table origin seq".
    QHash<QString, QVariant> rows_;
    std::optional<QSqlQuery> action_;
    struct Latest
    {
        // Starts at the lowest value so a controller's first new row always sets it.
        qint64 timeMs = std::numeric_limits<qint64>::min();
        QString technician;
    };
    QHash<qint64, Latest> latest_;
    QSet<qint64> settle_;
    QList<QPair<qint64, qint64>> links_; // serial number changes taken in: before, after
};

} // namespace

// All rows, the pull mark and the caught-up marks are written in one transaction. If it fails,
// none of them is kept and taken is left untouched.
std::optional<QString> RecordsStore::takeShared(const QString& server, const SharedIntake& intake, int* taken)
{
    if (!isWritable())
        return opening_.message.isEmpty() ? tr("The records store is not open.") : opening_.message;
    const QSqlDatabase db = connectionOf(connection_);
    const QString me = origin();
    int added = 0;
    auto error = inTransaction(db, [&] {
        SharedWriter writer(db, me, intake.onlyKnownControllers);
        for (const SharedEvent& e : intake.events)
            added += writer.take(e) ? 1 : 0;
        writer.finish();
        // max keeps the pull mark from moving back.
        if (intake.pulledThrough)
            run(db,
                QStringLiteral("INSERT INTO shared_pulls (server, pulled) VALUES (?, ?) "
                               "ON CONFLICT (server) DO UPDATE SET pulled = max(pulled, excluded.pulled)"),
                {server, *intake.pulledThrough});
        // The insert selects the controller by model and serial, so an entry for a controller not
        // here adds nothing.
        for (const auto& [model, serial] : intake.caughtUp)
            run(db,
                QStringLiteral("INSERT OR IGNORE INTO shared_caught_up (server, controller_id) "
                               "SELECT ?, id FROM controllers WHERE model = ? AND serial = ?"),
                {server, model, serial});
    });
    // taken counts only rows new here, and is set only when the transaction succeeded.
    if (!error && taken)
        *taken = added;
    return error;
}
