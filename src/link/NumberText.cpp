#include "NumberText.h"

#include <cmath>
#include <limits>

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

template <typename Text> double leadingNumber(const Text& text)
{
    double integral = 0.0;
    double fraction = 0.0;
    double scale = 1.0;
    bool negative = false;
    bool seenSign = false;
    bool seenDigit = false;
    bool seenPoint = false;
    for (auto ch : text) {
        const char32_t c = codeOf(ch);
        if (isBlank(c))
            continue;
        if ((c == '+' || c == '-') && !seenSign && !seenDigit && !seenPoint) {
            seenSign = true;
            negative = c == '-';
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else if (c >= '0' && c <= '9') {
            seenDigit = true;
            if (seenPoint) {
                scale /= 10.0;
                fraction += (c - '0') * scale;
            } else {
                integral = integral * 10.0 + (c - '0');
            }
        } else {
            break;
        }
    }
    const double value = integral + fraction;
    return negative ? -value : value;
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
