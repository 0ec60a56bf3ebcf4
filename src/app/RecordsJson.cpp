/*
 * Turns one controller's records into a JSON document. ControllerJson orders the visits, actions,
 * snapshots and step tests oldest first, and builds one object per row with a helper for each
 * kind; step tests nest an array of their step figures. Times are written in UTC as ISO 8601 text
 * with milliseconds. Absent times, values, ids and visit ends become JSON null, so each kind of
 * object always carries the same keys.
 */
#include "RecordsJson.h"

#include "RecordsOrder.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

QJsonValue timeValue(const QDateTime& time)
{
    // An invalid time becomes null rather than an empty string. A valid time is converted to UTC
    // first, so a local time two hours ahead of UTC is written two hours earlier.
    return time.isValid() ? QJsonValue(time.toUTC().toString(Qt::ISODateWithMs)) : QJsonValue();
}

QJsonValue optionalValue(const std::optional<double>& value)
{
    return value ? QJsonValue(*value) : QJsonValue();
}

QJsonValue idValue(const std::optional<qint64>& id)
{
    return id ? QJsonValue(*id) : QJsonValue();
}

QJsonObject visitObject(const StoredVisit& visit)
{
    QJsonValue end;
    // end stays null while the visit has no end; Lost is written as "lost" and every other end as
    // "closed".
    if (visit.end)
        end = *visit.end == VisitEnd::Lost ? QStringLiteral("lost") : QStringLiteral("closed");
    // ended_utc is null both when the visit has no end time and when that time is invalid.
    return {{QStringLiteral("id"), visit.id},
            {QStringLiteral("started_utc"), timeValue(visit.startedUtc)},
            {QStringLiteral("ended_utc"), visit.endedUtc ? timeValue(*visit.endedUtc) : QJsonValue()},
            {QStringLiteral("end"), end},
            {QStringLiteral("version"), visit.identity.VersionNo},
            {QStringLiteral("port"), visit.port},
            {QStringLiteral("pc"), visit.pc},
            {QStringLiteral("technician"), visit.technician}};
}

QJsonObject actionObject(const StoredAction& action)
{
    const ServiceLogEntry& e = action.entry;
    const ActionContext& c = action.context;
    return {{QStringLiteral("id"), action.id},
            {QStringLiteral("time_utc"), timeValue(e.timeUtc)},
            {QStringLiteral("visit"), idValue(c.visitId)},
            {QStringLiteral("port"), e.port},
            {QStringLiteral("version"), e.identity.VersionNo},
            {QStringLiteral("command"), e.command},
            {QStringLiteral("outcome"), ServiceOutcomeText(e.outcome)},
            {QStringLiteral("detail"), e.detail},
            {QStringLiteral("reason"), c.reason},
            {QStringLiteral("technician"), c.technician},
            {QStringLiteral("pc"), c.pc},
            {QStringLiteral("source"), c.source}};
}

QJsonObject snapshotObject(const ParameterSnapshot& snapshot)
{
    QJsonArray fields;
    // The fields become an array of name and value objects, in the order snapshot.fields yields
    // them.
    for (const auto& [name, value] : snapshot.fields)
        fields.append(QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("value"), value}});
    // raw is read as Latin-1, so each byte becomes exactly one character and no byte is dropped or
    // replaced.
    return {{QStringLiteral("id"), snapshot.id},
            {QStringLiteral("time_utc"), timeValue(snapshot.timeUtc)},
            {QStringLiteral("visit"), idValue(snapshot.visitId)},
            {QStringLiteral("tag"), SnapshotTagText(snapshot.tag)},
            {QStringLiteral("fields"), fields},
            {QStringLiteral("raw"), QString::fromLatin1(snapshot.raw)}};
}

QJsonObject stepObject(const StoredStepFigures& f)
{
    // overshoot_pct is always written as a number; the time figures, final error, settling time
    // and gain may each be null.
    return {{QStringLiteral("step"), f.step},
            {QStringLiteral("from_pct"), f.fromPct},
            {QStringLiteral("to_pct"), f.toPct},
            {QStringLiteral("dead_time_s"), optionalValue(f.deadTimeS)},
            {QStringLiteral("t63_s"), optionalValue(f.t63S)},
            {QStringLiteral("t86_s"), optionalValue(f.t86S)},
            {QStringLiteral("t98_s"), optionalValue(f.t98S)},
            {QStringLiteral("overshoot_pct"), f.overshootPct},
            {QStringLiteral("final_error_pct"), optionalValue(f.finalErrorPct)},
            {QStringLiteral("settling_s"), optionalValue(f.settlingS)},
            {QStringLiteral("gain"), optionalValue(f.gain)}};
}

QJsonObject stepTestObject(const StoredStepTest& test)
{
    QJsonArray figures;
    for (const StoredStepFigures& step : test.figures)
        figures.append(stepObject(step));
    // samples_csv is embedded as UTF-8 text inside the document rather than referred to as a file.
    return {{QStringLiteral("id"), test.id},
            {QStringLiteral("time_utc"), timeValue(test.timeUtc)},
            {QStringLiteral("visit"), idValue(test.visitId)},
            {QStringLiteral("settings"), test.settings},
            {QStringLiteral("outcome"), test.outcome},
            {QStringLiteral("complete"), test.complete},
            {QStringLiteral("reference"), test.reference},
            {QStringLiteral("folder"), test.folder},
            {QStringLiteral("figures"), figures},
            {QStringLiteral("samples_csv"), QString::fromUtf8(test.samplesCsv)}};
}

} // namespace

// Each InTimeOrder call gets a lambda that picks the time to sort by; the rows themselves are not
// copied, only visited through pointers.
QJsonDocument ControllerJson(const ControllerRecords& records)
{
    QJsonArray visits;
    for (const StoredVisit* visit : InTimeOrder(
             records.visits, [](auto& v) { return v.startedUtc; }, TimeOrder::OldestFirst))
        visits.append(visitObject(*visit));
    QJsonArray actions;
    for (const StoredAction* action : InTimeOrder(
             records.actions, [](auto& a) { return a.entry.timeUtc; }, TimeOrder::OldestFirst))
        actions.append(actionObject(*action));
    QJsonArray snapshots;
    for (const ParameterSnapshot* snapshot : InTimeOrder(
             records.snapshots, [](auto& s) { return s.timeUtc; }, TimeOrder::OldestFirst))
        snapshots.append(snapshotObject(*snapshot));
    QJsonArray stepTests;
    for (const StoredStepTest* test : InTimeOrder(
             records.stepTests, [](auto& t) { return t.timeUtc; }, TimeOrder::OldestFirst))
        stepTests.append(stepTestObject(*test));
    // The top level names the controller by model and serial, next to the four arrays.
    return QJsonDocument(QJsonObject{{QStringLiteral("model"), records.summary.model},
                                     {QStringLiteral("serial"), records.summary.serial},
                                     {QStringLiteral("visits"), visits},
                                     {QStringLiteral("actions"), actions},
                                     {QStringLiteral("snapshots"), snapshots},
                                     {QStringLiteral("step_tests"), stepTests}});
}
