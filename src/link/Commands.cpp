#include "Commands.h"

#include <QList>

namespace {

bool printableAscii(char32_t c)
{
    return c >= 0x20 && c <= 0x7E;
}

// The one place every command is built. The controller ends a command at a carriage return, so a
// value holding one (pasted text, a line feed, any control or non-ASCII character) would send a
// different command than the user meant: such a value refuses the whole command.
std::optional<QByteArray> line(QByteArrayView head, QStringView value = {})
{
    QByteArray text = head.toByteArray();
    text.reserve(head.size() + value.size() + 1);
    for (const char32_t c : value.toUcs4()) {
        if (!printableAscii(c))
            return std::nullopt;
        text.append(char(c));
    }
    text.append('\r');
    return text;
}

// A command without a value: its text is a literal of this file and always builds.
QByteArray fixed(const char* head)
{
    return *line(head);
}

} // namespace

namespace Commands {

QByteArray Identify()
{
    return fixed("?");
}

QByteArray PollControl()
{
    return fixed("?C");
}

QByteArray PollLevel()
{
    return fixed("?A");
}

QByteArray RequestParameters()
{
    return fixed("?P");
}

std::optional<QByteArray> ParameterUpload(const QString& parameterCommand)
{
    return line({}, parameterCommand);
}

QByteArray RemoteEnterControl()
{
    return fixed("%C0");
}

QByteArray RemoteRequest()
{
    return fixed("%R1");
}

QByteArray RemoteLeave()
{
    return fixed("%C1");
}

QString RemoteSetPointDigits(int tenths)
{
    return QStringLiteral("%1").arg(tenths, 4, 10, QLatin1Char('0'));
}

std::optional<QByteArray> RemoteSetPointCommand(const QString& remoteSetPointText)
{
    return line("%RS", remoteSetPointText);
}

std::optional<QByteArray> InputCalibCommand(int index)
{
    if (index < 0 || index > 5)
        return std::nullopt;
    return line("#", QString(QChar(char16_t(u'A' + index))));
}

QByteArray OutputCalibBegin()
{
    return fixed("%Q-");
}

QByteArray OutputCalibEnd()
{
    return fixed("%Q+");
}

std::optional<QByteArray> OutputCalibCommand(bool feedback, char slot, std::int16_t value)
{
    if (slot != 'S' && (slot < '0' || slot > '4'))
        return std::nullopt;
    return line(feedback ? "%U" : "%Q", QLatin1Char(slot) + HexWord(value));
}

std::optional<QByteArray> SerialNumberCommand(const QString& text)
{
    // Characters as the user sees them: a character outside the Basic Multilingual Plane is one.
    if (text.toUcs4().size() != 4)
        return std::nullopt;
    return line("*SN", text);
}

} // namespace Commands

QString HexByte(std::uint8_t value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

QString HexWord(std::int16_t value)
{
    const auto word = static_cast<std::uint16_t>(value);
    return HexByte(word & 0xFF) + HexByte(word >> 8);
}
