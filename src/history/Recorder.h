#pragma once

#include "History.h"

#include <QCoreApplication>
#include <QString>

// Recording of SP and PV samples, switched with REC / STOP RC, suspended while the chart is paused.
class Recorder
{
    Q_DECLARE_TR_FUNCTIONS(Recorder)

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
    QString recordCaption() const
    {
        if (Recording)
            //: The record button of the main window while it records: "stop recording", in capitals.
            return tr("STOP &RC");
        //: The record button of the main window: "record", in capitals.
        return tr("&REC");
    }
    QString pauseCaption() const
    {
        if (Paused)
            //: The pause button of the main window while the chart is paused, in capitals.
            return tr("RES&UME");
        //: The pause button of the main window, in capitals.
        return tr("PA&USE");
    }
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
