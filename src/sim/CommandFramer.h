#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// One command line as the simulated controller takes it.
struct ReceivedCommand
{
    QByteArray text;      // up to its carriage return, at most CommandFramer::LongestLine characters
    qsizetype wireLength; // the characters it took on the line, carriage return included
};

// Cuts the bytes the simulated controller receives into command lines at carriage returns. A line
// longer than any command is noise: only its start is kept, so that bytes without a carriage return
// cannot grow the buffer without end.
class CommandFramer
{
public:
    static constexpr qsizetype LongestLine = 128; // the longest command has 67 characters

    // The lines the bytes complete, in order; the rest waits for its carriage return.
    QList<ReceivedCommand> feed(QByteArrayView bytes);
    // Forgets a line begun before, as when the port is opened again.
    void clear();

private:
    QByteArray line_;
    qsizetype wireLength_ = 0;
};
