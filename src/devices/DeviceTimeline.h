#pragma once

#include "RecordsReader.h"
#include "Wording.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// What the Devices window shows of one controller, worked out from its records.

enum class TimelineKind { All, Visits, Actions, Parameters, StepTests, Recordings };

struct TimelineRow
{
    QDateTime timeUtc;
    TimelineKind kind = TimelineKind::Actions;
    QString what;   // "Visit", the command, "Parameters as found", "Step test"
    QString detail; // port, PC and technician; outcome and detail; how a test ended
};

// Beside a row recorded on another PC: when the server received it, where that is more than a minute
// from the time the PC recorded (PC clocks differ, and a PC may have been offline); empty otherwise.
QString ReceivedNote(const QDateTime& recordedUtc, const std::optional<QDateTime>& receivedUtc,
                     Wording wording = Wording::Translated);

// A command as the timeline names it: a settings block by its start ("*P1… (63 characters)"), short
// ones whole.
QString ShortCommand(const QString& command, Wording wording = Wording::Translated);

// The controller's visits, actions, parameter blocks, step tests and recordings, newest first; only one kind
// unless All, and only from the day from when given. In English for the CSV file.
std::vector<TimelineRow> Timeline(const ControllerRecords& records, TimelineKind kind,
                                  std::optional<QDate> from = std::nullopt,
                                  Wording wording = Wording::Translated);

// One field of two parameter blocks side by side.
struct ComparedField
{
    QString name;
    QString left;
    QString right;
    bool changed = false;
};
std::vector<ComparedField> CompareSnapshots(const ParameterSnapshot& left, const ParameterSnapshot& right);

// The pair compared when the window opens: the as-found and the as-left block of the latest visit
// with blocks (indexes into records.snapshots); nothing when there are none.
std::optional<std::pair<std::size_t, std::size_t>> DefaultComparison(const ControllerRecords& records);

// "2026-12-13 10:42 as found (visit 12)": how a block is named in the lists.
QString SnapshotName(const ParameterSnapshot& snapshot);

// One complete step test on the trend chart: the mean of each time over its steps (empty when no
// step reached it).
struct StepTrendPoint
{
    QDateTime timeUtc;
    std::optional<double> deadTimeS, t63S, t86S, t98S;
    bool reference = false;
};
std::vector<StepTrendPoint> StepTrend(const ControllerRecords& records);

// The timeline as CSV for a spreadsheet (as the actions' export: UTF-8 with BOM, CRLF, formulas
// disarmed): time_utc,kind,what,detail; its rows are those of Timeline in English.
QByteArray TimelineCsv(const std::vector<TimelineRow>& rows);
