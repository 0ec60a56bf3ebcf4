#include "SetAccessCode.h"

#include "AccessCodeSetting.h"
#include "HiddenLine.h"

#include <iostream>

namespace {
constexpr int Stored = 0;
constexpr int NotWritten = 1;
constexpr int Refused = 2;

int fail(const char* message, int exitCode)
{
    std::cerr << message << " The access code was not changed.\n";
    return exitCode;
}
} // namespace

int SetAccessCodeOnTerminal()
{
    const std::optional<QString> code = ReadLineWithoutEcho(QStringLiteral("New access code: "));
    if (!code || code->isEmpty())
        return fail("No code was given.", Refused);
    const std::optional<QString> again = ReadLineWithoutEcho(QStringLiteral("Type it again: "));
    if (!again || *again != *code)
        return fail("The two codes differ.", Refused);
    if (!AccessCodeSetting::Store(*code))
        return fail("The settings file could not be written.", NotWritten);
    std::cout << "The access code of the serial number setup is set." << std::endl;
    return Stored;
}
