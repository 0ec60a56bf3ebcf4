#pragma once

#include "ControllerLink.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QTimer>

// The remote set point: the dial's value, its step buttons and mouse moves, and the timer that
// sends the value every 100 ms while it runs.
class RemoteSetPoint : public QObject
{
    Q_OBJECT
public:
    explicit RemoteSetPoint(ControllerLink& link, QObject* parent = nullptr);

    int DialValue = 0;    // tenths of a percent, 0 to 1000
    double DialLastX = 0; // dial x of the last step, exactly as the pointer was
    QString RemoteSetPointText = QStringLiteral("0000");

    // Sets the text that is sent from DialValue and tells the window to place the knob.
    void UpdateDial();
    void clickUp();
    void clickDown();
    // Moves the set point by tenths of a percent, down when negative, and stops at 0 and 100 %: what
    // the arrow buttons do a tenth at a time (the dial's keys).
    void step(int tenths);
    // A mouse move over the dial, in dial units; disc is the disc's box in dial units.
    void mouseMove(QPointF at, Qt::MouseButtons buttons, const QRectF& disc);

    QTimer& tmrRScan() { return tmrRScan_; }

signals:
    void dialChanged(int dialValue);

private:
    void tick();

    ControllerLink& link_;
    QTimer tmrRScan_;
};
