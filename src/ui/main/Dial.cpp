#include "Dial.h"

#include "NumberText.h"

#include <cmath>

double DialRadians(double degrees)
{
    return degrees * DialPi / 180.0;
}

QPointF DialKnobCentre(int dialValue)
{
    const double theta = DialRadians(-45.0 - 0.27 * dialValue);
    return {500.0 + 300.0 * std::sin(theta), 500.0 + 300.0 * std::cos(theta)};
}

QPointF DialTickEnd(int k)
{
    const double phi = DialRadians(405.0 - 27.0 * k);
    return {500.0 + 400.0 * std::cos(phi), 500.0 + 400.0 * std::sin(phi)};
}

QString RemoteSetPointDisplay(int dialValue)
{
    return FormatOneDecimal(float(dialValue) / 10.0f);
}

QString RemoteSetPointText(int dialValue)
{
    return QStringLiteral("%1").arg(dialValue, 4, 10, QLatin1Char('0'));
}
