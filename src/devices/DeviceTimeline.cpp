#include "DeviceTimeline.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>

namespace {

// A text of this file marked with QT_TRANSLATE_NOOP, in the wording asked for; n takes the place of %n.
QString worded(Wording wording, const char* source, int n = -1)
{
    if (wording == Wording::Translated)
        return QCoreApplication::translate("DeviceTimeline", source, nullptr, n);
    QString text = QString::fromUtf8(source);
    return n < 0 ? text : text.replace(QStringLiteral("%n"), QString::number(n));
}

// The kind as the CSV file names it.
QString kindName(TimelineKind kind)
{
    switch (kind) {
    case TimelineKind::Visits:
        return QStringLiteral("visit");
    case TimelineKind::Actions:
        return QStringLiteral("action");
    case TimelineKind::Parameters:
        return QStringLiteral("parameters");
    case TimelineKind::StepTests:
        return QStringLiteral("step test");
    case TimelineKind::Recordings:
        return QStringLiteral("recording");
    case TimelineKind::All:
        break;
    }
    return {};
}

QString visitDetail(const StoredVisit& v, Wording wording)
{
    const QString who = v.technician.isEmpty()
                            ? worded(wording, QT_TRANSLATE_NOOP("DeviceTimeline", "(no technician named)"))
                            : v.technician;
    QString detail;
    if (!v.end) {
        //: A visit: %1 the technician, %2 the PC, %3 the port
        detail = worded(wording, QT_TRANSLATE_NOOP("DeviceTimeline", "%1 on %2, %3; still open"))
                     .arg(who, v.pc, v.port);
    } else {
        const QString endedAt = v.endedUtc.value_or(QDateTime()).toString(QStringLiteral("HH:mm"));
        detail = *v.end == VisitEnd::Lost
                     //: A visit: %1 the technician, %2 the PC, %3 the port, %4 when the controller was lost
                     ? worded(wording, QT_TRANSLATE_NOOP("DeviceTimeline", "%1 on %2, %3; lost at %4"))
                     //: A visit: %1 the technician, %2 the PC, %3 the port, %4 when the visit was closed
                     : worded(wording, QT_TRANSLATE_NOOP("DeviceTimeline", "%1 on %2, %3; closed at %4"));
        detail = detail.arg(who, v.pc, v.port, endedAt);
    }
    return detail + ReceivedNote(v.startedUtc, v.receivedUtc, wording);
}

// What a parameter block is named in the timeline.
QString blockName(SnapshotTag tag, Wording wording)
{
    switch (tag) {
    case SnapshotTag::AsFound:
        return worded(wording, QT_TRANSLATE_NOOP("DeviceTimeline", "Parameters as found"));
    case SnapshotTag::Sent:
        return worded(wording, QT_TRANSLATE_NOOP("DeviceTimeline", "Parameters sent"));
    case SnapshotTag::AsLeft:
        return worded(wording, QT_TRANSLATE_NOOP("DeviceTimeline", "Parameters as left"));
    }
    return {};
}

std::optional<double> mean(const std::vector<StoredStepFigures>& figures,
                           std::optional<double> StoredStepFigures::*figure)
{
    double sum = 0.0;
    int n = 0;
    for (const StoredStepFigures& f : figures)
        if (const auto value = f.*figure) {
            sum += *value;
            ++n;
        }
    return n > 0 ? std::optional<double>(sum / n) : std::nullopt;
}

// A field a spreadsheet would take for a formula is shown as text.
QByteArray csvField(const QString& text)
{
    QString field = text;
    if (!field.isEmpty() && QStringLiteral("=+-@\t").contains(field.front()))
        field.prepend(QLatin1Char('\''));
    if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) ||
        field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'))) {
        field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        field = QLatin1Char('"') + field + QLatin1Char('"');
    }
    return field.toUtf8();
}

} // namespace

QString ReceivedNote(const QDateTime& recordedUtc, const std::optional<QDateTime>& receivedUtc,
                     Wording wording)
{
    constexpr qint64 ClocksAgreeMs = 60 * 1000;
    if (!receivedUtc || std::abs(recordedUtc.msecsTo(*receivedUtc)) <= ClocksAgreeMs)
        return {};
    //: Beside a row recorded on another PC: %1 when the records server received it
    return worded(wording, QT_TRANSLATE_NOOP("DeviceTimeline", " (the server received it %1)"))
        .arg(receivedUtc->toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

QString ShortCommand(const QString& command, Wording wording)
{
    constexpr int Longest = 16;
    return command.size() <= Longest
               ? command
               //: After the first characters of a long command: "*P1… (63 characters)"
               : command.left(3) + worded(wording, QT_TRANSLATE_N_NOOP("DeviceTimeline", "… (%n characters)"),
                                          int(command.size()));
}

std::vector<TimelineRow> Timeline(const ControllerRecords& r, TimelineKind kind, std::optional<QDate> from,
                                  Wording wording)
{
    // The records' own texts (outcomes, details, reasons, names, a test's settings and end) are shown
    // as stored; only the words around them follow the wording.
    std::vector<TimelineRow> rows;
    const auto wanted = [&](TimelineKind k) { return kind == TimelineKind::All || kind == k; };
    if (wanted(TimelineKind::Visits))
        for (const StoredVisit& v : r.visits)
            rows.push_back({v.startedUtc, TimelineKind::Visits,
                            //: A technician's session with a controller
                            worded(wording, QT_TRANSLATE_NOOP("DeviceTimeline", "Visit")),
                            visitDetail(v, wording)});
    if (wanted(TimelineKind::Actions))
        for (const StoredAction& a : r.actions) {
            QString detail = ServiceOutcomeText(a.entry.outcome);
            if (!a.entry.detail.isEmpty())
                detail += QStringLiteral(", ") + a.entry.detail;
            if (!a.context.reason.isEmpty())
                //: After an action's outcome: %1 the reason the technician gave for it
                detail += worded(wording, QT_TRANSLATE_NOOP("DeviceTimeline", "; reason: %1"))
                              .arg(a.context.reason);
            if (a.receivedUtc) // recorded on another PC
                //: After an action recorded on another PC: %1 the technician, %2 that PC
                detail += worded(wording, QT_TRANSLATE_NOOP("DeviceTimeline", "; %1 on %2"))
                              .arg(a.context.technician, a.context.pc);
            detail += ReceivedNote(a.entry.timeUtc, a.receivedUtc, wording);
            rows.push_back(
                {a.entry.timeUtc, TimelineKind::Actions, ShortCommand(a.entry.command, wording), detail});
        }
    if (wanted(TimelineKind::Parameters))
        for (const ParameterSnapshot& s : r.snapshots)
            rows.push_back(
                {s.timeUtc, TimelineKind::Parameters, blockName(s.tag, wording),
                 //: The count of fields a parameter block holds
                 worded(wording, QT_TRANSLATE_N_NOOP("DeviceTimeline", "%n fields"), int(s.fields.size()))});
    if (wanted(TimelineKind::StepTests))
        for (const StoredStepTest& t : r.stepTests)
            rows.push_back(
                {t.timeUtc, TimelineKind::StepTests,
                 t.reference ? worded(wording, QT_TRANSLATE_NOOP("DeviceTimeline", "Step test (reference)"))
                             : worded(wording, QT_TRANSLATE_NOOP("DeviceTimeline", "Step test")),
                 t.settings + QStringLiteral(": ") + t.outcome});
    if (wanted(TimelineKind::Recordings))
        for (const StoredRecording& rec : r.recordings)
            rows.push_back(
                {rec.timeUtc, TimelineKind::Recordings,
                 worded(wording, QT_TRANSLATE_NOOP("DeviceTimeline", "Recording")),
                 //: A recording: %1 its file, %2 how long it is in seconds
                 worded(wording, QT_TRANSLATE_N_NOOP("DeviceTimeline", "%1: %n samples, %2 s"), rec.samples)
                     .arg(rec.path, QString::number(rec.seconds, 'f', 0))});
    if (from)
        std::erase_if(rows, [&](const TimelineRow& row) { return row.timeUtc.toLocalTime().date() < *from; });
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TimelineRow& a, const TimelineRow& b) { return a.timeUtc > b.timeUtc; });
    return rows;
}

std::vector<ComparedField> CompareSnapshots(const ParameterSnapshot& left, const ParameterSnapshot& right)
{
    std::vector<ComparedField> fields;
    for (const auto& [name, value] : left.fields)
        fields.push_back({name, value, QString(), true});
    for (const auto& field : right.fields) {
        const QString& name = field.first;
        auto it = std::find_if(fields.begin(), fields.end(),
                               [&](const ComparedField& f) { return f.name == name; });
        if (it == fields.end()) {
            fields.push_back({name, QString(), field.second, true});
        } else {
            it->right = field.second;
            it->changed = it->left != field.second;
        }
    }
    return fields;
}

std::optional<std::pair<std::size_t, std::size_t>> DefaultComparison(const ControllerRecords& r)
{
    if (r.snapshots.empty())
        return std::nullopt;
    // The latest block's visit; its first block as found, its last as left.
    std::size_t latest = 0;
    for (std::size_t i = 1; i < r.snapshots.size(); ++i)
        if (r.snapshots[i].timeUtc >= r.snapshots[latest].timeUtc)
            latest = i;
    const auto visit = r.snapshots[latest].visitId;
    std::size_t first = latest;
    for (std::size_t i = 0; i < r.snapshots.size(); ++i)
        if (r.snapshots[i].visitId == visit && r.snapshots[i].timeUtc < r.snapshots[first].timeUtc)
            first = i;
    return std::pair{first, latest};
}

QString SnapshotName(const ParameterSnapshot& s)
{
    const QString time = s.timeUtc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    QString name;
    switch (s.tag) {
    case SnapshotTag::AsFound:
        //: A parameter block in the lists: %1 when it was read
        name = QCoreApplication::translate("DeviceTimeline", "%1 as found").arg(time);
        break;
    case SnapshotTag::Sent:
        //: A parameter block in the lists: %1 when it was sent
        name = QCoreApplication::translate("DeviceTimeline", "%1 sent").arg(time);
        break;
    case SnapshotTag::AsLeft:
        //: A parameter block in the lists: %1 when it was read
        name = QCoreApplication::translate("DeviceTimeline", "%1 as left").arg(time);
        break;
    }
    if (s.visitId)
        //: After a parameter block's name: %1 the number of the visit it was read in
        name += QCoreApplication::translate("DeviceTimeline", " (visit %1)").arg(*s.visitId);
    return name;
}

std::vector<StepTrendPoint> StepTrend(const ControllerRecords& r)
{
    std::vector<StepTrendPoint> points;
    for (const StoredStepTest& t : r.stepTests) {
        if (!t.complete)
            continue;
        points.push_back({t.timeUtc, mean(t.figures, &StoredStepFigures::deadTimeS),
                          mean(t.figures, &StoredStepFigures::t63S),
                          mean(t.figures, &StoredStepFigures::t86S),
                          mean(t.figures, &StoredStepFigures::t98S), t.reference});
    }
    std::sort(points.begin(), points.end(),
              [](const StepTrendPoint& a, const StepTrendPoint& b) { return a.timeUtc < b.timeUtc; });
    return points;
}

QByteArray TimelineCsv(const std::vector<TimelineRow>& rows)
{
    QByteArray csv = "\xEF\xBB\xBFtime_utc,kind,what,detail\r\n";
    for (const TimelineRow& row : rows)
        csv += csvField(row.timeUtc.toUTC().toString(Qt::ISODate)) + ',' + csvField(kindName(row.kind)) +
               ',' + csvField(row.what) + ',' + csvField(row.detail) + "\r\n";
    return csv;
}
