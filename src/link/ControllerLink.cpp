#include "ControllerLink.h"

#include "Commands.h"
#include "Polling.h"

#include <QCoreApplication>

Notice NotConnectedNotice(const QString& title)
{
    return {Notice::Icon::Warning, QStringLiteral("The controller is not connected."), title};
}

QList<Notice> AckNotices(const AckResult& ack, const Notice& success, const Notice& failure)
{
    if (ack.notConnected)
        return {NotConnectedNotice(failure.title)};
    QList<Notice> notices;
    if (ack.ok)
        notices.append(success);
    if (ack.fail)
        notices.append(failure);
    return notices;
}

ControllerLink::ControllerLink(SerialPort& cm, QObject* parent) : QObject(parent), cm_(cm)
{
    tmrScan_.setInterval(PollIntervalMs);
    tmrWait_.setInterval(WaitShortMs);
    tmrRx_.setInterval(LampMs);
    tmrTx_.setInterval(LampMs);
    connect(&tmrScan_, &QTimer::timeout, this, &ControllerLink::pollTick);
    connect(&tmrWait_, &QTimer::timeout, this, [this] {
        WaitDone = true;
        tmrWait_.stop();
    });
    connect(&tmrRx_, &QTimer::timeout, this, [this] {
        tmrRx_.stop();
        emit rxLampChanged(false);
    });
    connect(&tmrTx_, &QTimer::timeout, this, [this] {
        tmrTx_.stop();
        emit txLampChanged(false);
    });
    connect(&cm_, &SerialPort::onComm, this, &ControllerLink::onComm);
}

bool ControllerLink::Connect()
{
    for (int n = 1; n <= LastPort; ++n) {
        cm_.setCommPort(n);
        PortAvailable[n] = cm_.setPortOpen(true);
        if (PortAvailable[n])
            cm_.setPortOpen(false);
    }
    reader_.state.DeviceFound = false;
    for (int n = 1; n <= LastPort && !reader_.state.DeviceFound; ++n) {
        if (!PortAvailable[n])
            continue;
        emit scanningPort(n);
        cm_.setCommPort(n);
        if (!cm_.setPortOpen(true))
            continue;
        // Whatever the previous port left unfinished must not spoil this port's identity reply.
        reader_.clearBuffer();
        cm_.output(Commands::Identify());
        WaitTick(tmrWait_.interval());
        if (!reader_.state.DeviceFound)
            cm_.setPortOpen(false);
    }
    connected_ = reader_.state.DeviceFound;
    return connected_;
}

void ControllerLink::startPolling(bool monitorMode)
{
    monitorMode_ = monitorMode;
    PollPhase = 0;
    tmrScan_.start();
}

void ControllerLink::stopPolling()
{
    tmrScan_.stop();
}

AckResult ControllerLink::SendAndWait(const QByteArray& command)
{
    if (waiting_)
        return {};
    if (!cm_.portOpen())
        return {.notConnected = true};
    PendingCommand = command;
    reader_.state.AckOK = false;
    reader_.state.AckFail = false;
    cm_.output(command);
    WaitTick(WaitAckMs);
    return {.sent = true, .ok = reader_.state.AckOK, .fail = reader_.state.AckFail};
}

bool ControllerLink::WaitTick(int intervalMs)
{
    if (waiting_)
        return false;
    waiting_ = true;
    emit waitingChanged(true);
    tmrWait_.setInterval(intervalMs);
    WaitDone = false;
    tmrWait_.start();
    while (!WaitDone)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    tmrWait_.setInterval(WaitShortMs);
    waiting_ = false;
    emit waitingChanged(false);
    return true;
}

void ControllerLink::lightTxLamp()
{
    emit txLampChanged(true);
    if (!tmrTx_.isActive())
        tmrTx_.start();
}

void ControllerLink::pollTick()
{
    const PollStep step = NextPollQuery(PollPhase, monitorMode_);
    if (!step.query.isEmpty())
        cm_.output(step.query);
    lightTxLamp();
    PollPhase = step.nextPhase;
}

void ControllerLink::onComm(CommEvent event)
{
    if (event == CommEvent::Lost) {
        connected_ = false;
        emit connectionLost();
        return;
    }
    if (event != CommEvent::Received)
        return;
    if (!reader_.AppendReceived(cm_.input()))
        return;
    while (const auto kind = reader_.HandleReply()) {
        emit rxLampChanged(true);
        if (!tmrRx_.isActive())
            tmrRx_.start();
        if (*kind == '@')
            emit identityReceived(reader_.state.identity);
    }
}
