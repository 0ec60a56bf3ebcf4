#pragma once

#include "ControllerLink.h"

#include <QByteArray>
#include <QObject>

// What a step-response test needs of the controller link: plain writes for the set point and the
// position queries, acknowledged exchanges to enter and leave remote control, and each control
// status reply as it arrives.
class StepTestChannel : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isOpen() const = 0;
    virtual void write(const QByteArray& command) = 0;
    virtual AckResult exchange(const QByteArray& command) = 0;

signals:
    void controlStatus(double spPct, double pvPct);
    void lost();
};
