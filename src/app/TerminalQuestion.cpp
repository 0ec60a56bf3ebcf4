// The platform code of the questions on the terminal: whether standard input is a terminal.
#include "TerminalQuestion.h"

#include "Interrupt.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTextStream>

#include <iostream>
#include <string>
#include <thread>

#ifdef Q_OS_WIN
#include <cstdio>
#include <io.h>
#else
#include <unistd.h>
#endif

bool StdinIsTerminal()
{
#ifdef Q_OS_WIN
    return _isatty(_fileno(stdin)) != 0;
#else
    return isatty(STDIN_FILENO) != 0;
#endif
}

namespace {
bool isYes(const QString& line)
{
    const QString word = line.trimmed();
    return word.compare(QLatin1String("y"), Qt::CaseInsensitive) == 0 ||
           word.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}
} // namespace

TerminalAnswer AskOnTerminal(const QString& question)
{
    QTextStream(stderr) << question << Qt::flush;
    QEventLoop loop;
    TerminalAnswer answer = TerminalAnswer::No;
    OnInterrupt(&loop, [&](int) {
        answer = TerminalAnswer::Interrupted;
        loop.quit();
    });
    // A reader still blocked when the wait was interrupted finds the loop gone and is left behind; the
    // program ends without it.
    QPointer<QEventLoop> waiting(&loop);
    TerminalAnswer* into = &answer;
    std::thread([waiting, into] {
        std::string line;
        const bool read = bool(std::getline(std::cin, line));
        const bool yes = read && isYes(QString::fromLocal8Bit(line.data(), qsizetype(line.size())));
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [waiting, into, yes] {
                if (!waiting || *into == TerminalAnswer::Interrupted)
                    return;
                *into = yes ? TerminalAnswer::Yes : TerminalAnswer::No;
                waiting->quit();
            },
            Qt::QueuedConnection);
    }).detach();
    loop.exec();
    return answer;
}
