#pragma once

#include <QByteArray>

struct PollStep
{
    QByteArray query; // empty: nothing to write this tick
    int nextPhase = 0;
};

// Phase 0 asks "?C", phase 1 asks "?A". Normal polling alternates; monitor mode stays on "?C".
PollStep NextPollQuery(int pollPhase, bool monitorMode);
