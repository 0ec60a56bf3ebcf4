/*
 * Keeps the records store's visits in step with the controller link: a found controller begins a
 * visit, a session's end closes it as Closed or Lost, and snapshots of read and sent settings are
 * filed under the visit. A visit begun while the store is checking waits in waiting_.
 * writeWaitingVisit writes it at the first call to storeChecked, context, file or end, so any row
 * referring to the visit comes after it. visitEnded also tells whether the visit made an accepted
 * change.
 */
#include "VisitTracker.h"

#include "Workstation.h"

#include <QHash>

#include <utility>

VisitTracker::VisitTracker(ControllerLink& link, ServiceRecorder& recorder, QString source, QObject* parent)
    : QObject(parent), link_(link), recorder_(recorder), source_(std::move(source)),
      technician_(TechnicianName()), pc_(PcName())
{
    connect(&link_, &ControllerLink::controllerFound, this, &VisitTracker::begin);
    // A loss has cleared "connected" before the session ends; a new scan has not.
    connect(&link_, &ControllerLink::sessionEnded, this,
            [this] { end(link_.isConnected() ? VisitEnd::Closed : VisitEnd::Lost); });
}

VisitTracker::~VisitTracker()
{
    // Closes any open visit without emitting visitEnded.
    close();
}

ActionContext VisitTracker::context()
{
    // Writes any waiting visit first, so the action this context is for gets the visit's id.
    writeWaitingVisit();
    ActionContext where;
    where.visitId = visit_;
    where.technician = technician_;
    where.pc = pc_;
    where.source = source_;
    return where;
}

void VisitTracker::close()
{
    end(VisitEnd::Closed, false);
}

void VisitTracker::begin()
{
    // Quietly ends any visit still open before the new controller's visit begins.
    end(VisitEnd::Closed, false);
    VisitStart start;
    start.identity = link_.state().identity;
    const auto port = link_.connectedPort();
    start.port = port ? port->text() : QString();
    start.pc = pc_;
    start.technician = technician_;
    start.timeUtc = QDateTime::currentDateTimeUtc();
    visitIdentity_ = start.identity;
    readThisVisit_ = false;
    waiting_ = start;
    // While the store is checking, the start waits in waiting_ until storeChecked writes it.
    if (!recorder_.store().isChecking())
        writeWaitingVisit();
}

void VisitTracker::storeChecked()
{
    writeWaitingVisit();
}

void VisitTracker::writeWaitingVisit()
{
    if (!waiting_)
        return;
    // waiting_ is cleared before the write, so a second call cannot write the same visit again. On
    // failure visit_ stays empty, and visitStarted is still emitted.
    const VisitStart start = *std::exchange(waiting_, std::nullopt);
    QString error;
    visit_ = recorder_.store().beginVisit(start, &error);
    if (!visit_)
        recorder_.tellUnwritable(error);
    emit visitStarted();
}

void VisitTracker::end(VisitEnd how, bool tell)
{
    writeWaitingVisit();
    if (!visit_)
        return;
    const qint64 visit = *visit_;
    // visit_ is cleared before the store call, so a repeated end finds no visit and does nothing.
    visit_.reset();
    recorder_.tellUnwritable(recorder_.store().endVisit(visit, how, QDateTime::currentDateTimeUtc()));
    if (tell)
        emit visitEnded(visit, visitIdentity_, how, changedDuring(visit));
}

bool VisitTracker::changedDuring(qint64 visit) const
{
    ActionQuery query;
    query.model = visitIdentity_.ModelNo;
    query.serial = visitIdentity_.SerialNo;
    query.limit = 500;
    // Looks only at the latest 500 actions of the visit's controller; any action in this visit
    // with outcome OK or OK+FAIL counts as a change.
    for (const StoredAction& action : recorder_.store().actions(query))
        if (action.context.visitId == visit &&
            (action.entry.outcome == ServiceOutcome::Ok || action.entry.outcome == ServiceOutcome::OkAndFail))
            return true;
    return false;
}

void VisitTracker::parametersRead(const DeviceIdentity& identity, const Fields& fields, const QByteArray& raw)
{
    // A read counts as the first of a visit when nothing was read in it yet, when no visit is
    // open, or when another controller answered. Only then is it filed as found and compared with
    // the last snapshot.
    const bool first = !readThisVisit_ || !visit_ || identity.SerialNo != visitIdentity_.SerialNo ||
                       identity.ModelNo != visitIdentity_.ModelNo;
    if (first) {
        // Someone changed the settings since they were last seen here, and left no row saying so.
        const auto last = recorder_.store().lastSnapshot(identity.ModelNo, identity.SerialNo);
        if (last && last->fields != fields) {
            const QString changed = ChangedSnapshotFields(last->fields, fields);
            // The difference from the last stored snapshot is recorded as an OK row, with the
            // changed fields as its detail.
            recorder_.record(identity, "changed outside Tessavar", ServiceOutcome::Ok, changed);
        }
    }
    readThisVisit_ = true;
    file(identity, first ? SnapshotTag::AsFound : SnapshotTag::AsLeft, fields, raw);
}

void VisitTracker::parametersSent(const DeviceIdentity& identity, const Fields& fields, const QByteArray& raw)
{
    file(identity, SnapshotTag::Sent, fields, raw);
}

void VisitTracker::file(const DeviceIdentity& identity, SnapshotTag tag, const Fields& fields,
                        const QByteArray& raw)
{
    writeWaitingVisit();
    ParameterSnapshot snapshot;
    snapshot.identity = identity;
    snapshot.visitId = visit_;
    snapshot.timeUtc = QDateTime::currentDateTimeUtc();
    snapshot.tag = tag;
    snapshot.fields = fields;
    snapshot.raw = raw;
    recorder_.tellUnwritable(recorder_.store().addSnapshot(snapshot));
}

QString ChangedSnapshotFields(const VisitTracker::Fields& before, const VisitTracker::Fields& after)
{
    QHash<QString, QString> old;
    for (const auto& [name, value] : before)
        old.insert(name, value);
    QStringList changes;
    // Only names found in after are listed, and a name missing from before shows an empty old
    // value. So before gain=100 and after gain=120, mode=A give "gain 100→120, mode →A".
    for (const auto& [name, value] : after)
        if (old.value(name) != value)
            changes << name + QLatin1Char(' ') + LoggedChange(old.value(name), value);
    return changes.join(QStringLiteral(", "));
}
