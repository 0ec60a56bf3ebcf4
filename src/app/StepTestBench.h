#pragma once

#include "CommandLine.h"
#include "PortNaming.h"
#include "StepTestSettings.h"

// The test the command line asks for; start tolerance and timeout as the window has them.
StepTestSettings BenchSettings(const StepTestOptions& options);

// tessavar-steptest's work, for settings that passed CheckStepTestSettings: finds the controller on the one
// port, runs the step-response test, writes its three files and the service log row, and holds the figures to
// the limits. Progress and errors go to stderr. Returns the exit status: 0 done and within the limits, 1 a
// limit exceeded, 2 an error.
int RunStepTestBench(const PortName& port, const StepTestOptions& options);
