/*
 * Frames the controller's replies at carriage returns and decodes them into state. AppendReceived
 * caps each unterminated tail at LongestReply. HandleReply takes the oldest framed reply,
 * dispatches on its first character to the field readers, then calls the matching hook and drops
 * the reply. Positions are 1-based, and at and slice give nothing past the end, so a short reply
 * reads as missing fields.
 */
#include "ReplyReader.h"

#include "NumberText.h"

#include <algorithm>

namespace {

// Character at 1-based position p, or 0 when the reply is shorter.
char at(QByteArrayView reply, int p)
{
    return p >= 1 && p <= reply.size() ? reply[p - 1] : '\0';
}

// Up to width characters from 1-based position p; shorter or empty near the end.
QByteArrayView slice(QByteArrayView reply, int p, int width)
{
    const qsizetype from = p - 1;
    if (from < 0 || from >= reply.size())
        return {};
    // For a 10-byte reply, p 8 and width 5 give from 7 and min(5, 3) = 3 bytes.
    return reply.sliced(from, std::min<qsizetype>(width, reply.size() - from));
}

QString cut(QByteArrayView reply, int p, int width)
{
    return QString::fromLatin1(slice(reply, p, width));
}

const char* sentinelText(int raw)
{
    switch (raw) {
    case -300:
        return "OPEN";
    case -200:
        return "OVR";
    case -100:
        return "UNR";
    default:
        return nullptr;
    }
}

} // namespace

void ReadChannelField(QByteArrayView reply, int p, bool sentinelHandling, ChannelReading& reading)
{
    const QByteArrayView field = slice(reply, p, 5);
    const auto raw = ToInt16(LeadingNumber(field));
    if (!raw)
        return;
    reading.raw = *raw;
    // Raw values of zero or more, or any value read without sentinel handling, are tenths: raw 253
    // gives 25.3.
    if (reading.raw >= 0 || !sentinelHandling) {
        reading.scaled = static_cast<float>(reading.raw) / 10.0f;
        reading.text = FormatOneDecimal(reading.scaled);
        return;
    }
    // A negative sentinel reading scales to 0; -300, -200 and -100 get their label, and any other
    // negative value leaves the text as it was.
    reading.scaled = 0.0f;
    if (const char* text = sentinelText(reading.raw))
        reading.text = QLatin1String(text);
}

DeviceIdentity ParseIdentity(QByteArrayView reply)
{
    DeviceIdentity identity;
    identity.VersionNo = cut(reply, 2, 4);
    identity.ModelNo = cut(reply, 6, 4) + QLatin1Char('-') + cut(reply, 10, 6);
    identity.SerialNo = cut(reply, 16, 4);
    return identity;
}

bool ReplyReader::AppendReceived(QByteArrayView chars)
{
    for (const char c : chars) {
        if (c == '\r') {
            rxBuffer_.append(c);
            tailLength_ = 0;
        } else if (tailLength_ < LongestReply) {
            rxBuffer_.append(c);
            ++tailLength_;
        }
    }
    return hasCompleteReply();
}

void ReplyReader::clearBuffer()
{
    rxBuffer_.clear();
    tailLength_ = 0;
}

std::optional<char> ReplyReader::HandleReply()
{
    const qsizetype end = rxBuffer_.indexOf('\r');
    if (end < 0)
        return std::nullopt;
    const QByteArrayView reply(rxBuffer_.constData(), end + 1);
    // end is at least 0, so reply holds at least the carriage return and reply[0] exists; a bare
    // carriage return goes to the default case.
    const char kind = reply[0];
    switch (kind) {
    case '@':
        state.identity = ParseIdentity(reply);
        state.DeviceFound = true;
        if (hooks.Identity)
            hooks.Identity(state.identity);
        break;
    case 'C':
        handleControlStatus(reply);
        break;
    case 'A':
        handleLevel(reply);
        break;
    case 'P':
        if (hooks.Parameters)
            hooks.Parameters(reply);
        state.ParamsReceived = true;
        break;
    case 'O':
        if (reply.startsWith("OK")) {
            state.AckOK = true;
            if (hooks.Acknowledgement)
                hooks.Acknowledgement(Ack::OK);
        }
        break;
    case 'F':
        if (reply.startsWith("FAIL")) {
            state.AckFail = true;
            if (hooks.Acknowledgement)
                hooks.Acknowledgement(Ack::Fail);
        }
        break;
    default:
        break;
    }
    // The reply is a view into rxBuffer_, so it is removed only after the handlers and hooks are
    // done with it.
    rxBuffer_.remove(0, end + 1);
    return kind;
}

void ReplyReader::handleControlStatus(QByteArrayView reply)
{
    // A field is read only when the comma after it stands in its place; the error field scales its
    // negative values instead of treating them as sentinels.
    if (at(reply, 7) == ',')
        ReadChannelField(reply, 2, true, state.SPReading);
    if (at(reply, 13) == ',')
        ReadChannelField(reply, 8, true, state.PVReading);
    if (at(reply, 19) == ',')
        ReadChannelField(reply, 14, false, state.ErrorReading);
    state.UpValveOn = at(reply, 20) == '1';
    state.DownValveOn = at(reply, 21) == '1';
    // On every reply, also when no field could be read.
    if (hooks.ControlStatus)
        hooks.ControlStatus(state.SPReading.scaled, state.PVReading.scaled);
}

void ReplyReader::handleLevel(QByteArrayView reply)
{
    if (at(reply, 7) == ',')
        ReadChannelField(reply, 2, true, state.LevelReading);
    state.RelayOn = at(reply, 8) == '1';
    if (hooks.Level)
        hooks.Level(state.LevelReading.scaled);
}
