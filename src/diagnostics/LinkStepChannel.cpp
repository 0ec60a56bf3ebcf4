#include "LinkStepChannel.h"

LinkStepChannel::LinkStepChannel(ControllerLink& link, QObject* parent) : StepTestChannel(parent), link_(link)
{
    connect(
        &link_, &ControllerLink::controlStatusReceived, this,
        [this](float sp, float pv) { emit controlStatus(double(sp), double(pv)); }, Qt::QueuedConnection);
    connect(&link_, &ControllerLink::connectionLost, this, &StepTestChannel::lost, Qt::QueuedConnection);
}

bool LinkStepChannel::isOpen() const
{
    return link_.isConnected() && link_.portOpen();
}

void LinkStepChannel::write(const QByteArray& command)
{
    link_.write(command);
    link_.lightTxLamp();
}

AckResult LinkStepChannel::exchange(const QByteArray& command)
{
    return link_.SendAndWait(command);
}
