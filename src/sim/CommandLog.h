#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <optional>

// The simulated controller's log: one CSV line per command received, "t_ms,command,outstanding_c".
// The command is kept as printable ASCII: any other byte, a backslash, a comma, a double quote and a
// first character that would start a spreadsheet formula (= + - @) are written as \xNN, so every
// line has three plain fields.
QByteArray CommandLogLine(qint64 tMs, QByteArrayView command, int outstandingQueries);

// Appends the lines to a file as they come, each one whole and handed to the system at once, so
// that a simulator that is killed leaves every line it logged.
class CommandLog
{
public:
    static constexpr QByteArrayView Header = "t_ms,command,outstanding_c\n";

    // Opens path for appending (made when missing; a header when empty). A path that exists and is
    // not a regular file is refused. Empty on success, else the reason.
    std::optional<QString> open(const QString& path);
    // Empty on success, else the reason; a line that cannot be written whole is taken back.
    std::optional<QString> append(qint64 tMs, QByteArrayView command, int outstandingQueries);

private:
    std::optional<QString> write(const QByteArray& text);

    QFile file_;
};
