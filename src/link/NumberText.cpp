#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

bool isBlank(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

char32_t codeOf(char c)
{
    return static_cast<unsigned char>(c);
}

char32_t codeOf(QChar c)
{
    return c.unicode();
}

// The digits of a number as written, and its sign.
struct DecimalDigits
{
    bool negative = false;
    std::string integral;   // digits before the point
    std::string fraction;   // digits after it
    std::size_t length = 0; // the characters read, blanks, sign and point among them
};

// The one reading rule of LeadingNumber, LeadingNumberRounded and LeadingNumberLength; what it
// read even when that holds no digit.
template <typename Text> DecimalDigits readDigits(const Text& text)
{
    DecimalDigits d;
    bool seenSign = false;
    bool seenPoint = false;
    for (auto ch : text) {
        const char32_t c = codeOf(ch);
        if (isBlank(c)) {
            ++d.length;
            continue;
        }
        if ((c == '+' || c == '-') && !seenSign && d.integral.empty() && d.fraction.empty() && !seenPoint) {
            seenSign = true;
            d.negative = c == '-';
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else if (c >= '0' && c <= '9') {
            (seenPoint ? d.fraction : d.integral) += char(c);
        } else {
            break;
        }
        ++d.length;
    }
    return d;
}

template <typename Text> std::optional<DecimalDigits> leadingDigits(const Text& text)
{
    DecimalDigits d = readDigits(text);
    if (d.integral.empty() && d.fraction.empty())
        return std::nullopt;
    return d;
}

template <typename Text> double leadingNumber(const Text& text)
{
    const auto digits = leadingDigits(text);
    if (!digits)
        return 0.0;
    // Converted as a whole, so the value is the double nearest to what was written.
    const std::string written = (digits->integral.empty() ? "0" : digits->integral) + '.' + digits->fraction;
    double value = std::numeric_limits<double>::max();
    std::from_chars(written.data(), written.data() + written.size(), value);
    return digits->negative ? -value : value;
}

} // namespace

double LeadingNumber(QByteArrayView text)
{
    return leadingNumber(text);
}

double LeadingNumber(QStringView text)
{
    return leadingNumber(text);
}

qsizetype LeadingNumberLength(QStringView text)
{
    return qsizetype(readDigits(text).length);
}

std::optional<double> LeadingNumberRounded(QStringView text, int scale)
{
    auto digits = leadingDigits(text);
    if (!digits)
        return std::nullopt;
    // Move the point scale places to the right: the whole part, then the digits that are dropped.
    std::string whole = digits->integral;
    std::string dropped = digits->fraction;
    for (int i = 0; i < scale; ++i) {
        whole += dropped.empty() ? '0' : dropped.front();
        if (!dropped.empty())
            dropped.erase(0, 1);
    }
    const auto firstNonZero = whole.find_first_not_of('0');
    whole.erase(0, firstNonZero == std::string::npos ? whole.size() : firstNonZero);
    const double sign = digits->negative ? -1.0 : 1.0;
    if (whole.size() > 18) { // far beyond every field: the nearest double does, and no half is left
        double huge = std::numeric_limits<double>::max();
        std::from_chars(whole.data(), whole.data() + whole.size(), huge);
        return sign * huge;
    }

    std::uint64_t n = 0;
    for (const char c : whole)
        n = n * 10 + std::uint64_t(c - '0');
    if (!dropped.empty()) {
        const bool moreThanHalf =
            dropped[0] > '5' || (dropped[0] == '5' && dropped.find_first_not_of('0', 1) != std::string::npos);
        const bool half = dropped[0] == '5' && !moreThanHalf;
        if (moreThanHalf || (half && n % 2 == 1))
            ++n;
    }
    return n == 0 ? 0.0 : sign * double(n);
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

double RoundHalfEven(double value)
{
    // The default floating-point rounding mode rounds ties to even.
    return std::nearbyint(value);
}

std::optional<std::int16_t> ToInt16(double value)
{
    const double rounded = RoundHalfEven(value);
    if (!(rounded >= std::numeric_limits<std::int16_t>::min() &&
          rounded <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::int16_t ToInt16Saturated(double value)
{
    if (const auto v = ToInt16(value))
        return *v;
    return value > 0 ? std::numeric_limits<std::int16_t>::max() : std::numeric_limits<std::int16_t>::min();
}

QString FormatOneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}
