/*
 * Keeps the remote set point in tenths of a percent and changes it through the step buttons, the
 * dial's steps and left-button drags on the dial. Every change goes through UpdateDial, which
 * rebuilds the text to send and emits dialChanged. The timer sends that text on each tick once it
 * has been started through tmrRScan().
 */
#include "RemoteSetPoint.h"

#include "Commands.h"
#include "Dial.h"

#include <algorithm>

RemoteSetPoint::RemoteSetPoint(ControllerLink& link, QObject* parent) : QObject(parent), link_(link)
{
    tmrRScan_.setInterval(100);
    connect(&tmrRScan_, &QTimer::timeout, this, &RemoteSetPoint::tick);
}

void RemoteSetPoint::UpdateDial()
{
    RemoteSetPointText = Commands::RemoteSetPointDigits(DialValue);
    emit dialChanged(DialValue);
}

void RemoteSetPoint::clickUp()
{
    step(1);
}

void RemoteSetPoint::clickDown()
{
    step(-1);
}

void RemoteSetPoint::step(int tenths)
{
    // Clamping keeps the value between 0 and 1000, so clickUp at 1000 stays at 1000 but still
    // re-emits it.
    DialValue = std::clamp(DialValue + tenths, 0, 1000);
    UpdateDial();
}

void RemoteSetPoint::mouseMove(QPointF at, Qt::MouseButtons buttons, const QRectF& disc)
{
    // The comparisons are strict, so a point exactly on the box's edge counts as outside.
    const bool inside =
        at.x() > disc.left() && at.x() < disc.right() && at.y() > disc.top() && at.y() < disc.bottom();
    // The move only counts when the left button is the one button held.
    if (buttons != Qt::LeftButton || !inside)
        return;
    const DialStep step = DragDialStep(at.x(), at.y(), DialLastX, DialValue);
    DialValue = step.DialValue;
    DialLastX = step.DialLastX;
    UpdateDial();
}

void RemoteSetPoint::tick()
{
    // Nothing goes out while a step test holds the line, and the lamp says so.
    const auto command = Commands::RemoteSetPointCommand(RemoteSetPointText);
    // An empty optional or a failed write leaves the Tx lamp dark.
    if (command && link_.write(*command))
        link_.lightTxLamp();
}
