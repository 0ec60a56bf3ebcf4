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

// "0.0" text of the remote set point box and the "0000" text that is sent.
QString RemoteSetPointDisplay(int dialValue);
QString RemoteSetPointText(int dialValue);
