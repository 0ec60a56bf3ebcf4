#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Turns a port number (1 to 255) into the device name to open; empty when there is no such port.
using PortNamer = std::function<QString(int port)>;

// The system's numbering: "COMn" on Windows; elsewhere the n-th serial port of the system, sorted
// by name, as it stood when the namer was made.
PortNamer SystemPortNamer();

// Port n is the n-th device of the list (1-based), for tests and explicit setups.
PortNamer ListPortNamer(const QStringList& devices);
