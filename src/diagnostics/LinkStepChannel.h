#pragma once

#include "ControllerLink.h"
#include "StepTestChannel.h"

// The step-response test's channel over the controller link of the program.
//
// The link hands on each reply while it is still reading it, and its listeners must not wait; the
// test waits for "%C1" when a reply ends it. So replies and the loss reach the test from the event
// loop, just after the link has finished with them.
class LinkStepChannel : public StepTestChannel
{
    Q_OBJECT
public:
    explicit LinkStepChannel(ControllerLink& link, QObject* parent = nullptr);

    // Open while the link is connected: a port opened only to look for a lost controller is not.
    bool isOpen() const override;
    void write(const QByteArray& command) override;
    AckResult exchange(const QByteArray& command) override;

private:
    ControllerLink& link_;
};
