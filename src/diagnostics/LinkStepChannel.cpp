/*
 * Sends a step test's commands and reads its replies over the program's controller link, through a
 * lease on the line taken when the channel is built. The link's control status and session end are
 * passed on through queued connections, so the test gets them from the event loop.
 */
#include "LinkStepChannel.h"

LinkStepChannel::LinkStepChannel(ControllerLink& link, QObject* parent)
    : StepTestChannel(parent), link_(link), lease_(link.leaseLine())
{
    connect(
        &link_, &ControllerLink::controlStatusReceived, this,
        [this](float sp, float pv) { emit controlStatus(double(sp), double(pv)); }, Qt::QueuedConnection);
    connect(&link_, &ControllerLink::sessionEnded, this, &StepTestChannel::lost, Qt::QueuedConnection);
}

LinkStepChannel::~LinkStepChannel() = default;

bool LinkStepChannel::isOpen() const
{
    // A port opened only to look for a lost controller is not open for the test.
    return lease_ && lease_->isCurrent() && link_.isConnected();
}

void LinkStepChannel::write(const QByteArray& command)
{
    // The transmit lamp lights only when the lease took the write.
    if (lease_ && lease_->write(command))
        link_.lightTxLamp();
}

AckResult LinkStepChannel::exchange(const QByteArray& command)
{
    if (!lease_)
        return {};
    return lease_->exchange(command);
}
