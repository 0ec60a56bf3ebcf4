/*
 * An in-memory SerialPort: opening succeeds only for a port in existingPorts that refusingPorts
 * does not refuse, output records each write and, on controllerPort, schedules the scripted reply
 * chunks through QTimer, and feed appends to the buffer that input empties, emitting a Received
 * event.
 */
#include "FakeSerialPort.h"

#include <QTimer>

void FakeSerialPort::setCommPort(int port)
{
    if (!open_)
        port_ = port;
}

bool FakeSerialPort::setPortOpen(bool open)
{
    if (open) {
        openAttempts.append(port_);
        // A port missing from existingPorts fails as Absent whatever refusingPorts says; every
        // attempt is recorded first, failed or not.
        failure_ = !existingPorts.contains(port_) ? OpenFailure::Absent
                                                  : refusingPorts.value(port_, OpenFailure::None);
        open_ = failure_ == OpenFailure::None;
    } else {
        open_ = false;
    }
    return open_;
}

void FakeSerialPort::output(QByteArrayView text)
{
    if (!open_) {
        writesWhileClosed.append(text.toByteArray());
        return;
    }
    writes.append({port_, text.toByteArray()});
    if (port_ != controllerPort)
        return;
    const QByteArrayList chunks = replies.value(text.toByteArray());
    const int port = port_;
    for (const QByteArray& chunk : chunks) {
        // Each chunk becomes one read after replyDelayMs, dropped if the port closed or changed
        // meanwhile; a command with no script gets no reply.
        QTimer::singleShot(replyDelayMs, this, [this, chunk, port] {
            if (open_ && port_ == port)
                feed(chunk);
        });
    }
}

QByteArray FakeSerialPort::input()
{
    return std::exchange(received_, {});
}

void FakeSerialPort::placeController(int n, const QByteArray& identityReply)
{
    existingPorts.insert(n);
    controllerPort = n;
    replies[QByteArray("?\r")] = {identityReply};
}

void FakeSerialPort::openOnController(int n, int delayMs)
{
    existingPorts.insert(n);
    controllerPort = n;
    replyDelayMs = delayMs;
    setCommPort(n);
    setPortOpen(true);
}

void FakeSerialPort::feed(const QByteArray& text)
{
    received_.append(text);
    emit onComm(CommEvent::Received);
}

void FakeSerialPort::vanish()
{
    // Removing the port makes a later open fail as Absent.
    existingPorts.remove(port_);
    open_ = false;
    emit onComm(CommEvent::Lost);
}

QByteArrayList FakeSerialPort::writtenTexts() const
{
    QByteArrayList texts;
    for (const Write& w : writes)
        texts.append(w.text);
    return texts;
}
