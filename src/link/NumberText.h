#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// Numbers the way the controller's texts and the user's boxes are read and shown.

// The leading numeric part of a text: blanks skipped, an optional sign, digits with at most one
// decimal point "."; reading stops at the first character that cannot continue the number, and a
// text without digits reads 0.
double LeadingNumber(QByteArrayView text);
double LeadingNumber(QStringView text);

// The leading numeric part of a text, read by the rule above, times 10^scale and rounded to the
// nearest integer, halves to the even neighbour. Exact: the decimal digits are rounded as written,
// so "0.65" with scale 1 gives 6, where 0.65 * 10 in binary floating point would give 7. Empty when
// the text holds no digit where the number is read.
std::optional<double> LeadingNumberRounded(QStringView text, int scale = 0);

// How many characters of text the rule above reads, blanks among them: what follows is not part of
// the number. "12abc" and "1e3" read 2 and 1 characters, " 12 " all 4, "abc" none.
qsizetype LeadingNumberLength(QStringView text);

// Value of one hexadecimal digit (either case), or -1 for any other character.
int HexDigitValue(char c);

// Nearest integer, halves to the even neighbour.
double RoundHalfEven(double value);

// Rounds half to even into a signed 16-bit integer; empty when the result does not fit.
std::optional<std::int16_t> ToInt16(double value);

// Rounds half to even and holds the result within the signed 16-bit range.
std::int16_t ToInt16Saturated(double value);

// The pattern "0.0": at least one digit before the point, exactly one after it.
QString FormatOneDecimal(double value);
