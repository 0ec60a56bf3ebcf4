#include "ParameterCodec.h"

#include "Commands.h"
#include "NumberText.h"

namespace {

// Two characters read as a hexadecimal number that stops at the first character that is no digit.
std::uint8_t hexPair(char high, char low)
{
    const int h = HexDigitValue(high);
    if (h < 0)
        return 0;
    const int l = HexDigitValue(low);
    return std::uint8_t(l < 0 ? h : h * 16 + l);
}

// Low byte first. A high byte of 0x80 or more keeps its bits as a negative value, so an upload
// gives the controller back exactly the bytes it sent.
std::int16_t word(const std::array<std::uint8_t, 49>& b, int first)
{
    return std::int16_t(std::uint16_t(b[std::size_t(first + 1)] * 256 + b[std::size_t(first)]));
}

} // namespace

bool DecodeParameters(QByteArrayView reply, ParameterSet& set)
{
    if (reply.size() != ParameterReplyLength)
        return false;
    std::array<std::uint8_t, 49> b{}; // 1-based block bytes
    for (int n = 1; n <= 48; ++n)
        b[std::size_t(n)] = hexPair(reply[2 * n - 1], reply[2 * n]);
    set.SPZero = word(b, 1);
    set.SPSpan = word(b, 3);
    set.PVZero = word(b, 5);
    set.PVSpan = word(b, 7);
    set.LVZero = word(b, 9);
    set.LVSpan = word(b, 11);
    set.CoarseControlUp = word(b, 13);
    set.FineControlUp = word(b, 15);
    set.OilLevelAlarm = word(b, 17);
    set.AlarmHysteresis = word(b, 19);
    for (int k = 0; k < 4; ++k)
        set.pswd[std::size_t(k)] = b[std::size_t(21 + k)];
    set.CoarseControlDn = word(b, 25);
    set.FineControlDn = word(b, 27);
    set.PulseDelay = word(b, 29);
    set.SPFail = b[31];
    set.PVFail = b[32];
    set.CoutZero = word(b, 33);
    return true;
}

QString EncodeParameters(const ParameterSet& set, int variant)
{
    QString text = variant == 0 ? QStringLiteral("*P1") : QStringLiteral("*P2");
    for (std::int16_t w : {set.SPZero, set.SPSpan, set.PVZero, set.PVSpan, set.LVZero, set.LVSpan,
                           set.CoarseControlUp, set.FineControlUp, set.OilLevelAlarm, set.AlarmHysteresis})
        text += HexWord(w);
    for (std::uint8_t digit : set.pswd)
        text += HexByte(digit);
    for (std::int16_t w : {set.CoarseControlDn, set.FineControlDn, set.PulseDelay})
        text += HexWord(w);
    text += HexByte(set.SPFail);
    text += HexByte(set.PVFail);
    return text;
}
