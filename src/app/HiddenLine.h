#pragma once

#include <QString>

// One line typed at a prompt.
struct TypedLine
{
    enum class Outcome { Read, EndOfInput, TooLong };
    Outcome outcome = Outcome::EndOfInput;
    QString text; // empty unless Read
};

// Shows prompt on standard error and reads one line from standard input without echoing it when
// the input is a terminal (console); piped input is read as it comes. The line ends are not part
// of the text. A line of more than maxBytes bytes is not kept: reading stops there (TooLong), so
// endless input takes no more memory than that.
TypedLine ReadLineWithoutEcho(const QString& prompt, qsizetype maxBytes);
