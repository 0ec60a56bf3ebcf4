#pragma once

#include "History.h"

#include <QString>

// Recording of SP and PV samples, switched with REC / STOP RC, suspended while the chart is paused.
class Recorder
{
public:
    HistoryBuffer RecordBuffer;
    bool Recording = false;
    bool Paused = false;

    // Starts a recording, or stops it and returns true: then the caller saves the samples.
    bool clickRecord();
    void clickPause();

    // Stores a sample. A full buffer keeps its samples and drops new ones, so the live display
    // and the link go on as before; returns false for a dropped sample.
    bool AppendRecordSample(float sp, float pv);
    // The buffer holds as many samples as a history file takes: the recording ends here.
    bool full() const { return RecordBuffer.count >= HistoryBuffer::Capacity; }

    // The buttons' captions; a button keeps its Alt key ('&' marks it) in both.
    QString recordCaption() const { return Recording ? QStringLiteral("STOP &RC") : QStringLiteral("&REC"); }
    QString pauseCaption() const { return Paused ? QStringLiteral("RES&UME") : QStringLiteral("PA&USE"); }
    // The sample count as lblHistory shows it: "00000".
    QString countCaption() const;
};

// Travel-time marks of the report window: a left click sets the first mark, the next one the
// second; any other button removes them.
struct TravelMarks
{
    float MarkStartX = 0.0f;
    float MarkEndX = 0.0f;
    bool MarkPending = false;
    bool MarkDone = false;

    void press(bool leftButton, float x);
};
