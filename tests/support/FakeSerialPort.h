#pragma once

#include "SerialPort.h"

#include <QByteArrayList>
#include <QHash>
#include <QList>
#include <QSet>

// An in-memory port for tests: ports that exist, scripted replies delivered through the event
// loop (split or joined as scripted), injected errors and a port that vanishes.
class FakeSerialPort : public SerialPort
{
    Q_OBJECT
public:
    struct Write
    {
        int port;
        QByteArray text;
    };

    QSet<int> existingPorts;
    QHash<int, OpenFailure> refusingPorts;     // exist, but refuse to open for the reason given
    int controllerPort = -1;                   // the port the scripted replies come from
    QHash<QByteArray, QByteArrayList> replies; // command -> chunks, each delivered as one read
    int replyDelayMs = 0;

    QList<Write> writes;
    QList<int> openAttempts;
    QByteArrayList writesWhileClosed; // went nowhere: the program should not have tried

    void setCommPort(int port) override;
    int commPort() const override { return port_; }
    bool setPortOpen(bool open) override;
    bool portOpen() const override { return open_; }
    OpenFailure openFailure() const override { return failure_; }
    void output(QByteArrayView text) override;
    QByteArray input() override;

    // A controller on port n that answers "?" with identityReply.
    void placeController(int n, const QByteArray& identityReply);

    // Port n open with the controller on it, answering after delayMs.
    void openOnController(int n = 1, int delayMs = 10);

    // Delivers text now as one read on the open port.
    void feed(const QByteArray& text);
    // The device disappears: the port closes itself and reports it once.
    void vanish();

    QByteArrayList writtenTexts() const;

private:
    int port_ = 1;
    bool open_ = false;
    OpenFailure failure_ = OpenFailure::None;
    QByteArray received_;
};
