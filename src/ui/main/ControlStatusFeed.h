#pragma once

#include "Recorder.h"
#include "TrendChart.h"

#include <functional>

// What the main window does with each control-status reply, in this order: the trend takes the
// point (PushTrendPoint), then, unless paused, the chart is redrawn (Plot) and, while recording,
// the sample is recorded (AppendRecordSample).
class ControlStatusFeed
{
public:
    ControlStatusFeed(TrendBuffer& trend, Recorder& recorder) : trend_(trend), recorder_(recorder) {}

    // Redraws the trend chart from the buffer; the window draws on its widget.
    std::function<void()> Plot;
    // A sample went into the recording: the window shows the count and stops a full recording.
    // Runs while the reply is still being handled, so it must not wait.
    std::function<void()> sampleRecorded;

    // SP and PV in percent, as the reply reader scaled them.
    void controlStatus(float sp, float pv);

private:
    TrendBuffer& trend_;
    Recorder& recorder_;
};
