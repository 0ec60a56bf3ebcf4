#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Turns a port number (1 to 255) into the device name to open; empty when there is no such port.
using PortNamer = std::function<QString(int port)>;

// The system's numbering: "COMn" on Windows; elsewhere the n-th serial port of the system, sorted
// by name. The system is asked again when its last answer is a second old, so a device plugged in
// after the start has a number at the next scan.
PortNamer SystemPortNamer();

// Port n is the n-th device of the list (1-based), for tests and explicit setups.
PortNamer ListPortNamer(const QStringList& devices);

// A port as a technician names it: a number of the system's numbering, or a device path that is
// opened as it stands (the system does not list pseudo-terminals, so a path is never looked up).
struct PortName
{
    static constexpr int LastNumber = 255;

    int number = 0; // 1 to 255 when the port is named by its number
    QString device; // the path when the port is named by its device

    bool isDevice() const { return !device.isEmpty(); }
    // "3" or "/dev/pts/4": what the Connect frame shows and what ParsePortName reads back.
    QString text() const { return isDevice() ? device : QString::number(number); }

    friend bool operator==(const PortName&, const PortName&) = default;
};

// Reads "3", "COM3" (any case) or a device path (a text with '/' or '\'). Nothing for an empty
// text, "COM" without a number, a number outside 1 to 255, any other word, or a control character.
std::optional<PortName> ParsePortName(const QString& text);
