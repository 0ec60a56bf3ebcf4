#pragma once

#include "CommandLine.h"
#include "PortNaming.h"

// tessavar-steptest's work: finds the controller on the one port, runs the step-response test,
// writes its three files and the service log row, and holds the figures to the limits. Progress
// and errors go to stderr. Returns the exit status: 0 done and within the limits, 1 a limit
// exceeded, 2 an error.
int RunStepTestBench(const PortName& port, const StepTestOptions& options);
