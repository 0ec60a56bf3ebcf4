#include "DeviceTimeline.h"

#include <algorithm>
#include <cstdlib>

namespace {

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

QString visitDetail(const StoredVisit& v)
{
    QString end = QStringLiteral("still open");
    if (v.end)
        end = (*v.end == VisitEnd::Lost ? QStringLiteral("lost at ") : QStringLiteral("closed at ")) +
              v.endedUtc.value_or(QDateTime()).toString(QStringLiteral("HH:mm"));
    const QString who = v.technician.isEmpty() ? QStringLiteral("(no technician named)") : v.technician;
    return QStringLiteral("%1 on %2, %3; %4").arg(who, v.pc, v.port, end) +
           ReceivedNote(v.startedUtc, v.receivedUtc);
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

QString ReceivedNote(const QDateTime& recordedUtc, const std::optional<QDateTime>& receivedUtc)
{
    constexpr qint64 ClocksAgreeMs = 60 * 1000;
    if (!receivedUtc || std::abs(recordedUtc.msecsTo(*receivedUtc)) <= ClocksAgreeMs)
        return {};
    return QStringLiteral(" (the server received it %1)")
        .arg(receivedUtc->toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

QString ShortCommand(const QString& command)
{
    constexpr int Longest = 16;
    return command.size() <= Longest
               ? command
               : command.left(3) + QStringLiteral("… (%1 characters)").arg(command.size());
}

std::vector<TimelineRow> Timeline(const ControllerRecords& r, TimelineKind kind, std::optional<QDate> from)
{
    std::vector<TimelineRow> rows;
    const auto wanted = [&](TimelineKind k) { return kind == TimelineKind::All || kind == k; };
    if (wanted(TimelineKind::Visits))
        for (const StoredVisit& v : r.visits)
            rows.push_back({v.startedUtc, TimelineKind::Visits, QStringLiteral("Visit"), visitDetail(v)});
    if (wanted(TimelineKind::Actions))
        for (const StoredAction& a : r.actions) {
            QString detail = ServiceOutcomeText(a.entry.outcome);
            if (!a.entry.detail.isEmpty())
                detail += QStringLiteral(", ") + a.entry.detail;
            if (!a.context.reason.isEmpty())
                detail += QStringLiteral("; reason: ") + a.context.reason;
            if (a.receivedUtc) // recorded on another PC
                detail += QStringLiteral("; %1 on %2").arg(a.context.technician, a.context.pc);
            detail += ReceivedNote(a.entry.timeUtc, a.receivedUtc);
            rows.push_back({a.entry.timeUtc, TimelineKind::Actions, ShortCommand(a.entry.command), detail});
        }
    if (wanted(TimelineKind::Parameters))
        for (const ParameterSnapshot& s : r.snapshots)
            rows.push_back({s.timeUtc, TimelineKind::Parameters,
                            QStringLiteral("Parameters %1").arg(SnapshotTagText(s.tag)),
                            QStringLiteral("%1 fields").arg(s.fields.size())});
    if (wanted(TimelineKind::StepTests))
        for (const StoredStepTest& t : r.stepTests)
            rows.push_back(
                {t.timeUtc, TimelineKind::StepTests,
                 QStringLiteral("Step test") + (t.reference ? QStringLiteral(" (reference)") : QString()),
                 t.settings + QStringLiteral(": ") + t.outcome});
    if (wanted(TimelineKind::Recordings))
        for (const StoredRecording& rec : r.recordings)
            rows.push_back({rec.timeUtc, TimelineKind::Recordings, QStringLiteral("Recording"),
                            QStringLiteral("%1: %2 samples, %3 s")
                                .arg(rec.path)
                                .arg(rec.samples)
                                .arg(QString::number(rec.seconds, 'f', 0))});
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
    QString name = s.timeUtc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QLatin1Char(' ') +
                   SnapshotTagText(s.tag);
    if (s.visitId)
        name += QStringLiteral(" (visit %1)").arg(*s.visitId);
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
