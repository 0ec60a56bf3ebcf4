#include "Commands.h"

namespace {

QByteArray line(QByteArray text)
{
    text.append('\r');
    return text;
}

} // namespace

namespace Commands {

QByteArray Identify()
{
    return line("?");
}

QByteArray PollControl()
{
    return line("?C");
}

QByteArray PollLevel()
{
    return line("?A");
}

QByteArray RequestParameters()
{
    return line("?P");
}

QByteArray ParameterUpload(const QString& parameterCommand)
{
    return line(parameterCommand.toLatin1());
}

QByteArray RemoteEnterControl()
{
    return line("%C0");
}

QByteArray RemoteRequest()
{
    return line("%R1");
}

QByteArray RemoteLeave()
{
    return line("%C1");
}

QByteArray RemoteSetPointCommand(const QString& remoteSetPointText)
{
    return line("%RS" + remoteSetPointText.toLatin1());
}

QByteArray InputCalibCommand(int index)
{
    return line(QByteArray("#") + char('A' + index));
}

QByteArray OutputCalibBegin()
{
    return line("%Q-");
}

QByteArray OutputCalibEnd()
{
    return line("%Q+");
}

QByteArray OutputCalibCommand(bool feedback, char slot, std::int16_t value)
{
    return line(QByteArray(feedback ? "%U" : "%Q") + slot + HexWord(value).toLatin1());
}

std::optional<QByteArray> SerialNumberCommand(const QString& text)
{
    if (text.size() != 4)
        return std::nullopt;
    return line("*SN" + text.toLatin1());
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
