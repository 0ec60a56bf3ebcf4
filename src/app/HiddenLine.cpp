// The only platform code of the command line: switching the terminal's echo off while a secret
// is typed. POSIX uses termios, Windows the console mode.
#include "HiddenLine.h"

#include <QtGlobal>

#include <iostream>
#include <iterator>
#include <string>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#include <termios.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_WIN

class EchoOff
{
public:
    EchoOff() : input_(GetStdHandle(STD_INPUT_HANDLE))
    {
        if (GetConsoleMode(input_, &saved_))
            changed_ = SetConsoleMode(input_, saved_ & ~DWORD(ENABLE_ECHO_INPUT)) != 0;
    }
    ~EchoOff()
    {
        if (!changed_)
            return;
        // As TCSAFLUSH does on POSIX: what is left of a line too long to read does not reach the shell.
        FlushConsoleInputBuffer(input_);
        SetConsoleMode(input_, saved_);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    HANDLE input_;
    DWORD saved_ = 0;
    bool changed_ = false;
};

#else

termios savedTerminal{};
constexpr int Interrupting[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
struct sigaction savedActions[std::size(Interrupting)];

// Ctrl+C at the prompt must not leave the user's shell without echo.
void restoreEchoAndDie(int signal)
{
    tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

class EchoOff
{
public:
    EchoOff()
    {
        if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &savedTerminal) != 0)
            return;
        struct sigaction restore
        {
        };
        restore.sa_handler = restoreEchoAndDie;
        sigemptyset(&restore.sa_mask);
        for (std::size_t i = 0; i < std::size(Interrupting); ++i)
            sigaction(Interrupting[i], &restore, &savedActions[i]);
        termios quiet = savedTerminal;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        changed_ = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
        if (!changed_)
            restoreActions();
    }
    ~EchoOff()
    {
        if (!changed_)
            return;
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
        restoreActions();
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    static void restoreActions()
    {
        for (std::size_t i = 0; i < std::size(Interrupting); ++i)
            sigaction(Interrupting[i], &savedActions[i], nullptr);
    }

    bool changed_ = false;
};

#endif

// Reads up to the line feed into line, keeping at most limit bytes of it.
TypedLine::Outcome readBoundedLine(std::string& line, std::size_t limit)
{
    char c = 0;
    while (std::cin.get(c)) {
        if (c == '\n')
            return TypedLine::Outcome::Read;
        if (line.size() == limit)
            return TypedLine::Outcome::TooLong;
        line += c;
    }
    // A last line without its line end counts as typed.
    return line.empty() ? TypedLine::Outcome::EndOfInput : TypedLine::Outcome::Read;
}

} // namespace

TypedLine ReadLineWithoutEcho(const QString& prompt, qsizetype maxBytes)
{
    std::string line;
    TypedLine::Outcome outcome = TypedLine::Outcome::EndOfInput;
    {
        // Switching the echo back on drops what a POSIX terminal holds of a line too long to read.
        const EchoOff echoOff;
        std::cerr << prompt.toLocal8Bit().constData() << std::flush;
        // One more byte for the carriage return of a Windows line end.
        outcome = readBoundedLine(line, std::size_t(maxBytes) + 1);
    }
    std::cerr << '\n' << std::flush; // the Enter that ended the line was not echoed either
    if (outcome != TypedLine::Outcome::Read)
        return {outcome, {}};
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.size() > std::size_t(maxBytes))
        return {TypedLine::Outcome::TooLong, {}};
    return {outcome, QString::fromLocal8Bit(line.data(), qsizetype(line.size()))};
}
