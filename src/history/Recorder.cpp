/*
 * Switches recording and pause on and off, stores samples into the preallocated buffer until it is
 * full, and tracks the two travel-time marks; starting a recording resets the count, so a new
 * recording overwrites the previous one.
 */
#include "Recorder.h"

bool Recorder::clickRecord()
{
    if (!Recording) {
        Recording = true;
        RecordBuffer.count = 0;
        return false;
    }
    Recording = false;
    return true;
}

void Recorder::clickPause()
{
    Paused = !Paused;
}

bool Recorder::AppendRecordSample(float sp, float pv)
{
    // Keeps the index inside the fixed-size vector: a count at Capacity would write past its end.
    if (RecordBuffer.count >= HistoryBuffer::Capacity)
        return false;
    RecordBuffer.samples[std::size_t(RecordBuffer.count)] = {sp, pv};
    ++RecordBuffer.count;
    return true;
}

QString Recorder::countCaption() const
{
    return QStringLiteral("%1").arg(RecordBuffer.count, 5, 10, QLatin1Char('0'));
}

void TravelMarks::press(bool leftButton, float x)
{
    if (!leftButton) {
        MarkPending = false;
        MarkDone = false;
        return;
    }
    if (!MarkPending) {
        MarkStartX = x;
        MarkPending = true;
        MarkDone = false;
    } else {
        MarkEndX = x;
        MarkPending = false;
        MarkDone = true;
    }
}
