/*
 * Picks the query for one poll tick and the phase for the next tick; a phase other than 0 or 1
 * gives an empty query.
 */
#include "Polling.h"

#include "Commands.h"

PollStep NextPollQuery(int pollPhase, bool monitorMode)
{
    PollStep step;
    if (pollPhase == 0)
        step.query = Commands::PollControl();
    else if (pollPhase == 1)
        step.query = Commands::PollLevel();
    step.nextPhase = pollPhase;
    if (!monitorMode) {
        ++step.nextPhase;
        if (step.nextPhase == 2)
            step.nextPhase = 0;
    }
    return step;
}
