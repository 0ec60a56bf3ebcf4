/*
 * The trend buffer takes every point, even while paused; pausing skips only the redraw and the
 * recording.
 */
#include "ControlStatusFeed.h"

void ControlStatusFeed::controlStatus(float sp, float pv)
{
    trend_.PushTrendPoint(sp, pv);
    if (recorder_.Paused)
        return;
    if (Plot)
        Plot();
    if (recorder_.Recording && recorder_.AppendRecordSample(sp, pv) && sampleRecorded)
        sampleRecorded();
}
