/*
 * Stands in for a serial port with a ControllerModel behind it. output() frames command lines,
 * brings the model up to the clock and schedules each reply with per-character timing. Single-shot
 * timers add the replies to received_ and emit onComm(Received), and input() takes them. The
 * faults settings alter or withhold replies, and openGeneration_ drops deliveries scheduled before
 * a close or reopen.
 */
#include "SimulatedPort.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

SimulatedPort::SimulatedPort(int portNumber, QObject* parent) : SerialPort(parent), portNumber_(portNumber)
{
    realTime_.start();
    // By default the model runs on real elapsed time; setClock replaces the clock for runs that
    // must repeat.
    clock_ = [this] { return realTime_.elapsed(); };
}

void SimulatedPort::setClock(std::function<std::int64_t()> clock)
{
    clock_ = std::move(clock);
    // Restarting from the new clock's reading keeps the first catchUp from jumping by the
    // difference between the two clocks.
    lastClockMs_ = clock_();
}

void SimulatedPort::setCommPort(int port)
{
    if (!open_)
        commPort_ = port;
}

bool SimulatedPort::setPortOpen(bool open)
{
    if (!open) {
        open_ = false;
        return false;
    }
    // The port opens only when the chosen port matches this port's number and the port has not
    // vanished. A fresh open discards half-framed input and any held reply.
    if (!open_ && commPort_ == portNumber_ && !vanished_) {
        open_ = true;
        ++openGeneration_;
        framer_.clear();
        heldBack_.clear();
    }
    failure_ = open_ ? OpenFailure::None : OpenFailure::Absent;
    return open_;
}

void SimulatedPort::vanish()
{
    vanished_ = true;
    if (!open_)
        return;
    open_ = false;
    emit onComm(CommEvent::Lost);
}

QByteArray SimulatedPort::input()
{
    return std::exchange(received_, {});
}

void SimulatedPort::catchUp()
{
    const std::int64_t now = clock_();
    // ControllerModel::advance caps one catch-up at ten minutes.
    model_.advance(now - lastClockMs_);
    lastClockMs_ = now;
}

void SimulatedPort::output(QByteArrayView text)
{
    if (!open_)
        return;
    for (const ReceivedCommand& line : framer_.feed(text)) {
        catchUp();
        QByteArray reply = model_.handle(line.text);
        if (reply.isEmpty() || faults.noReply)
            continue;
        if (faults.answerFail && reply == "OK\r")
            reply = "FAIL\r";
        if (faults.garble)
            reply[0] = '~';
        respond(reply, line.wireLength);
    }
}

void SimulatedPort::respond(const QByteArray& reply, qsizetype commandLength)
{
    // joinReplies holds the first reply back and sends it together with the next one.
    if (faults.joinReplies && heldBack_.isEmpty()) {
        heldBack_ = reply;
        return;
    }
    const QByteArray text = std::exchange(heldBack_, {}) + reply;
    // One line carries one reply after another: a reply starts when the command is in and the
    // previous reply is out.
    const double now = double(realTime_.nsecsElapsed()) / 1e6;
    // A reply waits for the command's own characters to arrive, plus any extra delay, and never
    // overlaps the previous reply.
    const double start =
        std::max(now + double(commandLength) * MsPerCharacter + faults.extraDelayMs, lineFreeAtMs_);
    const qsizetype chunk = faults.splitEvery > 0 ? faults.splitEvery : text.size();
    for (qsizetype from = 0; from < text.size(); from += chunk) {
        const qsizetype size = std::min(chunk, text.size() - from);
        // Each chunk arrives when its last byte would: a 4-byte reply split every 2 bytes arrives
        // at start + 2 and start + 4 character times.
        deliver(text.mid(from, size), start + double(from + size) * MsPerCharacter);
    }
    lineFreeAtMs_ = start + double(text.size()) * MsPerCharacter;
}

void SimulatedPort::deliver(const QByteArray& chunk, double dueAtMs)
{
    const unsigned generation = openGeneration_;
    const double now = double(realTime_.nsecsElapsed()) / 1e6;
    // Rounding up means a chunk never arrives before its due time.
    const int delayMs = int(std::ceil(std::max(0.0, dueAtMs - now)));
    QTimer::singleShot(delayMs, Qt::PreciseTimer, this, [this, chunk, generation] {
        // A chunk scheduled before a close or reopen is dropped.
        if (!open_ || generation != openGeneration_)
            return;
        received_.append(chunk);
        emit onComm(CommEvent::Received);
    });
}
