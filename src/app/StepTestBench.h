#pragma once

#include "CommandLine.h"
#include "PortNaming.h"
#include "ServerAddress.h"
#include "StepTestSettings.h"

#include <optional>

// The test the command line asks for, start tolerance and timeout as the window has them; or the
// message naming what cannot be run.
ReadSettingsResult BenchSettings(const StepTestOptions& options);

// tessavar-steptest's work, for options whose settings BenchSettings accepts: makes sure the actuator
// may move (--yes, or the technician's answer on the terminal), finds the controller on the one
// port, runs the step-response test, writes its three files and one service log row, and holds the
// figures to the limits. With a server, a test that ran is then shared with it (one sync of the records
// store); a sync that fails leaves the rows waiting in the store and changes nothing else. Progress, the
// outcome and errors go to stderr. Returns the exit status: 0 complete and within the limits, 1 complete
// and a limit exceeded, 2 otherwise.
int RunStepTestBench(const PortName& port, const StepTestOptions& options,
                     const std::optional<ServerAddress>& server);
