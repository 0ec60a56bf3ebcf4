#pragma once

#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>

// The controller's settings, decoded from its 48-byte parameter block.
struct ParameterSet
{
    std::int16_t SPZero = 0;
    std::int16_t SPSpan = 0;
    std::int16_t PVZero = 0;
    std::int16_t PVSpan = 0;
    std::int16_t LVZero = 0;
    std::int16_t LVSpan = 0;
    std::int16_t CoarseControlUp = 0;   // tenths
    std::int16_t FineControlUp = 0;     // tenths
    std::int16_t OilLevelAlarm = 0;     // tenths
    std::int16_t AlarmHysteresis = 0;   // tenths
    std::array<std::uint8_t, 4> pswd{}; // digit values, first digit first
    std::int16_t CoarseControlDn = 0;   // tenths
    std::int16_t FineControlDn = 0;     // tenths
    std::int16_t PulseDelay = 0;
    std::uint8_t SPFail = 0; // 0 "Stay Put", 1 "Up Valve ON", 2 "Down Valve ON"
    std::uint8_t PVFail = 0;
    std::int16_t CoutZero = 0;
    // Carried in the parameter file only; nothing in the block sets them.
    std::int16_t CoutSpan = 0;
    std::int16_t Cout25 = 0;
    std::int16_t Cout50 = 0;
    std::int16_t Cout75 = 0;

    bool operator==(const ParameterSet&) const = default;
};

// Length of a "P" reply with its carriage return.
inline constexpr int ParameterReplyLength = 98;
// Length of a "*P1"/"*P2" command without its carriage return.
inline constexpr int ParameterCommandLength = 67;

// Decodes a whole "P" reply (the "P" and the carriage return included) into the fields of block
// bytes 1 to 34. A reply of any other length than 98 characters changes nothing; returns whether
// the reply was decoded.
bool DecodeParameters(QByteArrayView reply, ParameterSet& set);

// "*P1" (variant 0) or "*P2" (any other variant) and block bytes 1 to 32 as 64 hexadecimal digits.
QString EncodeParameters(const ParameterSet& set, int variant);
