#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// Every command the program writes, each with its closing carriage return. A builder that takes a
// value returns nothing when the value would change the command (see line() in Commands.cpp), and
// a command that was not built is never written.
namespace Commands {

QByteArray Identify();          // "?"  port scan
QByteArray PollControl();       // "?C" polling
QByteArray PollLevel();         // "?A" polling
QByteArray RequestParameters(); // "?P"

// "*P1"/"*P2" and 64 hexadecimal digits, as the parameter encoder built it.
std::optional<QByteArray> ParameterUpload(const QString& parameterCommand);

QByteArray RemoteEnterControl(); // "%C0"
QByteArray RemoteRequest();      // "%R1"
QByteArray RemoteLeave();        // "%C1"

// "%RS" and the four-digit remote set point text ("0000" to "1000").
std::optional<QByteArray> RemoteSetPointCommand(const QString& remoteSetPointText);

// The remote set point text that is sent: tenths of a percent with four digits, "0000" to "1000".
QString RemoteSetPointDigits(int tenths);

// "#A" to "#F" for the zero and span buttons 0 to 5; nothing for another index.
std::optional<QByteArray> InputCalibCommand(int index);

QByteArray OutputCalibBegin(); // "%Q-"
QByteArray OutputCalibEnd();   // "%Q+"

// "%Q" (output) or "%U" (feedback), the slot ('S' or '0' to '4'), the value as HexWord; nothing for
// another slot.
std::optional<QByteArray> OutputCalibCommand(bool feedback, char slot, std::int16_t value);

// "*SN" and the four characters typed; nothing unless the text is exactly four printable ASCII
// characters (space to '~').
std::optional<QByteArray> SerialNumberCommand(const QString& text);

} // namespace Commands

// A 16-bit value as four upper-case hexadecimal digits, low byte first: 1000 gives "E803".
QString HexWord(std::int16_t value);
// A byte as two upper-case hexadecimal digits: 200 gives "C8".
QString HexByte(std::uint8_t value);
