#include "SetAccessCode.h"

#include "AccessCodeForm.h"
#include "AccessCodeSetting.h"
#include "HiddenLine.h"

#include <iostream>

namespace {
constexpr int Stored = 0;
constexpr int NotWritten = 1;
constexpr int Refused = 2;

// Far more than the longest code takes in any encoding, far less than would matter in memory.
constexpr qsizetype LongestLineBytes = 1024;

int fail(const QString& message, int exitCode)
{
    std::cerr << message.toLocal8Bit().constData() << " The access code was not changed.\n";
    return exitCode;
}
} // namespace

int SetAccessCodeOnTerminal()
{
    const TypedLine code = ReadLineWithoutEcho(QStringLiteral("New access code: "), LongestLineBytes);
    const bool tooLong = code.outcome == TypedLine::Outcome::TooLong;
    if (!tooLong && code.text.isEmpty())
        return fail(QStringLiteral("No code was given."), Refused);
    // Told before it is asked again: a code that could never be typed at the prompt is not stored.
    const auto fault = tooLong ? AccessCode::FormFault::TooLong : AccessCode::FindFormFault(code.text);
    if (fault)
        return fail(AccessCode::FormFaultText(*fault), Refused);
    const TypedLine again = ReadLineWithoutEcho(QStringLiteral("Type it again: "), LongestLineBytes);
    if (again.outcome != TypedLine::Outcome::Read || again.text != code.text)
        return fail(QStringLiteral("The two codes differ."), Refused);
    if (!AccessCodeSetting::Store(code.text))
        return fail(QStringLiteral("The settings file could not be written."), NotWritten);
    std::cout << "The access code of the serial number setup is set." << std::endl;
    return Stored;
}
