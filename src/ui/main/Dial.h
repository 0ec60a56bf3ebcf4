#pragma once

#include <QPointF>
#include <QString>

// Geometry of the remote set point dial, in dial units (1000 x 1000 over the square dial).
// Angles use 3.141 for pi, as the dial's scale was laid out with it.
inline constexpr double DialPi = 3.141;

double DialRadians(double degrees);

// Centre of the knob for a remote set point of 0 to 1000 tenths.
QPointF DialKnobCentre(int dialValue);

// Outer end of tick k (0 to 10) from the centre (500, 500).
QPointF DialTickEnd(int k);

struct DialStep
{
    int DialValue;
    double DialLastX;
};

// One mouse move over the dial at (x, y) in dial units with the left button held: clockwise
// (rightwards over the upper half, leftwards over the lower half) raises the value, the other
// way lowers it; by 1 for a move of less than 5 units, else by 10. The last x is kept exactly as
// the pointer was: rounded, a pixel's fractional x would read as a move and creep on a vertical drag.
DialStep DragDialStep(double x, double y, double dialLastX, int dialValue);

// "0.0" text of the remote set point box (the text that is sent: RemoteSetPointDigits).
QString RemoteSetPointDisplay(int dialValue);
