/*
 * Checks a proposed access code against the form rules and returns the first fault found, then
 * words each fault as one sentence for the user.
 */
#include "AccessCodeForm.h"

namespace AccessCode {

std::optional<FormFault> FindFormFault(const QString& code)
{
    // Sizes count UTF-16 units, so a character outside the basic plane counts twice; it fails as
    // NotAscii anyway.
    if (code.size() < MinLength)
        return FormFault::TooShort;
    if (code.size() > MaxLength)
        return FormFault::TooLong;
    for (const QChar c : code) {
        // Tested before the ASCII bound, so Tab and 0x7F report ControlCharacter, not NotAscii.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return FormFault::ControlCharacter;
        // Also a lone half of a surrogate pair and the replacement of a byte that was no UTF-8.
        if (c.unicode() > 0x7E)
            return FormFault::NotAscii;
    }
    // Reached only for a code of at least MinLength characters, so front and back exist.
    if (code.front() == QLatin1Char(' ') || code.back() == QLatin1Char(' '))
        return FormFault::BlankAtEnd;
    return std::nullopt;
}

QString FormFaultText(FormFault fault)
{
    switch (fault) {
    case FormFault::TooShort:
        return QStringLiteral("The code is too short: it needs at least %1 characters.").arg(MinLength);
    case FormFault::TooLong:
        return QStringLiteral("The code is too long: it may have at most %1 characters.").arg(MaxLength);
    case FormFault::ControlCharacter:
        return QStringLiteral("The code holds a control character (such as Tab or Escape), which the Setup "
                              "prompt cannot take.");
    case FormFault::NotAscii:
        return QStringLiteral("The code holds a character other than the letters A to Z and a to z, digits, "
                              "punctuation and the blank, which not every keyboard types alike in the Setup "
                              "prompt.");
    case FormFault::BlankAtEnd:
        return QStringLiteral("The code starts or ends with a blank, which cannot be seen when it is typed.");
    }
    // Reached only for a value outside the enumeration, giving an empty text.
    return {};
}

} // namespace AccessCode
