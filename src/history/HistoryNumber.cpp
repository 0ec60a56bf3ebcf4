#include "HistoryNumber.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint64_t SixDigits = 1'000'000;    // the smallest number of seven digits
constexpr std::uint64_t SevenDigits = 10'000'000; // one beyond the largest

// Seven significant digits of a magnitude in plain notation, which the file uses for values that
// round to 10^-4 up to just below 10^7. Exact: a float is m / 2^k with m below 2^24, so the
// digits are m * 10^places / 2^k in 64-bit integers. An exact tie rounds away from zero, as the
// file always has. Returns null outside that range.
char* writePlain(char* out, double magnitude)
{
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent); // magnitude = fraction * 2^exponent
    const int k = 24 - exponent;
    if (k < 0 || k > 38) // from 2^24 on and below 2^-14 the file uses the other notation
        return nullptr;
    const auto m = std::uint64_t(std::ldexp(fraction, 24));

    std::uint64_t scaled = m; // m * 10^places, below 2^62 for every k taken here
    int places = 0;
    if (scaled >= (SevenDigits << k)) // 10^7 and above
        return nullptr;
    while (scaled < (SixDigits << k)) {
        scaled *= 10;
        ++places;
    }
    std::uint64_t digits = scaled >> k;
    if (k > 0 && ((scaled >> (k - 1)) & 1u) != 0) // the first bit dropped is worth a half or more
        ++digits;
    if (digits == SevenDigits) {
        digits = SixDigits;
        --places;
    }
    const int pointAt = 7 - places; // digits before the point; 0 or less: zeros after it
    if (pointAt < -3 || pointAt > 7)
        return nullptr;

    char d[7];
    for (int i = 6; i >= 0; --i) {
        d[i] = char('0' + digits % 10);
        digits /= 10;
    }
    int last = 7;
    while (last > pointAt && last > 1 && d[last - 1] == '0')
        --last;
    if (pointAt > 0) {
        std::memcpy(out, d, std::size_t(pointAt));
        out += pointAt;
        if (last > pointAt) {
            *out++ = '.';
            std::memcpy(out, d + pointAt, std::size_t(last - pointAt));
            out += last - pointAt;
        }
        return out;
    }
    *out++ = '.'; // no zero before the point
    for (int i = pointAt; i < 0; ++i)
        *out++ = '0';
    std::memcpy(out, d, std::size_t(last));
    return out + last;
}

// Far from the readings' range: seven decimals, trailing zeros and a bare period dropped.
char* writeFixed(char* out, double value)
{
    char* end = std::to_chars(out, out + HistoryNumberRoom, value, std::chars_format::fixed, 7).ptr;
    while (end[-1] == '0')
        --end;
    if (end[-1] == '.')
        --end;
    const bool negative = out[0] == '-';
    char* digits = out + (negative ? 1 : 0);
    if (end - digits > 1 && digits[0] == '0' && digits[1] == '.') {
        std::memmove(digits, digits + 1, std::size_t(end - digits - 1));
        --end;
    }
    return end;
}

char* writeWord(char* out, const char* word)
{
    const std::size_t n = std::strlen(word);
    std::memcpy(out, word, n);
    return out + n;
}

} // namespace

char* WriteHistoryNumber(char* out, float value)
{
    if (value == 0.0f)
        return writeWord(out, "0");
    if (std::isnan(value))
        return writeWord(out, "nan");
    if (std::isinf(value))
        return writeWord(out, value < 0 ? "-inf" : "inf");
    char* const start = out;
    if (value < 0)
        *out++ = '-';
    if (char* end = writePlain(out, std::fabs(double(value))))
        return end;
    return writeFixed(start, double(value));
}
