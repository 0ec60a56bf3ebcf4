#pragma once

#include <QString>

#include <optional>

// Shows prompt on standard error and reads one line from standard input without echoing it when
// the input is a terminal (console); piped input is read as it comes. The line ends are not part
// of the result; nothing at the end of the input.
std::optional<QString> ReadLineWithoutEcho(const QString& prompt);
