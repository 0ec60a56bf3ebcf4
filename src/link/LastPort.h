#pragma once

#include "PortNaming.h"

#include <optional>

class ControllerLink;

// The port the controller last answered on, kept in the program's settings between runs, so a
// technician with one controller is connected at once instead of after a scan of every port.

// Nothing when none is kept or the kept text names no port.
std::optional<PortName> LoadLastPort();
void SaveLastPort(const PortName& port);

// The link tries the port named on the command line only, or else the remembered port first; the
// port the controller answers on is remembered for the next run.
void UseLastPort(ControllerLink& link, const std::optional<PortName>& named);
