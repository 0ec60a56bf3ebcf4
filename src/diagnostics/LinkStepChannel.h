#pragma once

#include "ControllerLink.h"
#include "StepTestChannel.h"

#include <memory>

// The step-response test's channel over the controller link of the program, for the controller on
// the line when the channel was made. It holds the line for itself: while it lives nothing else
// writes to that controller. Once the controller is lost the channel stays closed, also when the
// same or another controller answers again.
//
// The link hands on each reply while it is still reading it, and its listeners must not wait; the
// test waits for "%C1" when a reply ends it. So replies and the loss reach the test from the event
// loop, just after the link has finished with them.
class LinkStepChannel : public StepTestChannel
{
    Q_OBJECT
public:
    explicit LinkStepChannel(ControllerLink& link, QObject* parent = nullptr);
    ~LinkStepChannel() override;

    // Open while the controller it was made for is connected.
    bool isOpen() const override;
    void write(const QByteArray& command) override;
    AckResult exchange(const QByteArray& command) override;

private:
    ControllerLink& link_;
    std::unique_ptr<LineLease> lease_; // none when another user holds the line
};
