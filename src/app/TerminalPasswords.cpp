/*
 * Reads passwords on the terminal without echo, each line capped at LongestLineBytes.
 * TerminalPassword returns a callback that is called with a server address; it refuses at once
 * when stdin is not a terminal, and tells its problems through say. ReadNewPassword asks twice on
 * a terminal but takes a single line from a pipe, and gives the reason for a refusal in refusal.
 */
#include "TerminalPasswords.h"

#include "HiddenLine.h"
#include "TerminalQuestion.h"
#include "TerminalText.h"

namespace {
// Far more than any password typed, far less than would matter in memory.
constexpr qsizetype LongestLineBytes = 1024;
} // namespace

PasswordSource TerminalPassword(std::function<void(const QString&)> say)
{
    return [say = std::move(say)](const ServerAddress& address) -> std::optional<QString> {
        const QString user = TerminalText(address.user());
        if (!StdinIsTerminal()) {
            say(QStringLiteral(
                    "the server asks for the password of %1, and there is no terminal to ask it on: "
                    "put it in ~/.pgpass (HOST:PORT:DATABASE:USER:PASSWORD, mode 0600)")
                    .arg(user));
            return std::nullopt;
        }
        const TypedLine line = ReadLineWithoutEcho(
            QStringLiteral("Password of %1 at %2: ").arg(user, address.hostAndPort()), LongestLineBytes);
        if (line.outcome == TypedLine::Outcome::TooLong)
            say(QStringLiteral("the password typed is too long"));
        // A line that is too long, empty or not read at all yields no password, just as when there
        // is no terminal.
        if (line.outcome != TypedLine::Outcome::Read || line.text.isEmpty())
            return std::nullopt;
        return line.text;
    };
}

std::optional<QString> ReadNewPassword(const QString& technician, QString* refusal)
{
    // Piped in by a script: one line, nobody to mistype it.
    const bool typed = StdinIsTerminal();
    const TypedLine first = ReadLineWithoutEcho(
        QStringLiteral("Password of the technician %1: ").arg(TerminalText(technician)), LongestLineBytes);
    // refusal must point to a QString; it is written only when nothing is returned.
    if (first.outcome == TypedLine::Outcome::TooLong) {
        *refusal = QStringLiteral("the password is too long");
        return std::nullopt;
    }
    if (first.text.isEmpty()) {
        *refusal = QStringLiteral("no password was given");
        return std::nullopt;
    }
    if (typed) {
        const TypedLine again = ReadLineWithoutEcho(QStringLiteral("Type it again: "), LongestLineBytes);
        // End of input at the second prompt counts as the two differing.
        if (again.outcome != TypedLine::Outcome::Read || again.text != first.text) {
            *refusal = QStringLiteral("the two passwords differ");
            return std::nullopt;
        }
    }
    return first.text;
}
