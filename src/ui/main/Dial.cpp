#include "Dial.h"

#include "NumberText.h"

#include <algorithm>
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

DialStep DragDialStep(double x, double y, double dialLastX, int dialValue)
{
    // The step is taken against the last x as it stands at each test: the second test sees the
    // x the first one may just have moved.
    auto step = [&] { return std::abs(float(x) - float(dialLastX)) < 5.0f ? 1 : 10; };
    auto moveTo = [&] { dialLastX = x; };
    auto raise = [&] {
        dialValue = std::min(dialValue + step(), 1000);
        moveTo();
    };
    auto lower = [&] {
        dialValue = std::max(dialValue - step(), 0);
        moveTo();
    };
    if (y < 500) {
        if (x > dialLastX)
            raise();
        if (x < dialLastX)
            lower();
    } else {
        if (x < dialLastX)
            raise();
        if (x > dialLastX)
            lower();
    }
    return {dialValue, dialLastX};
}

QString RemoteSetPointDisplay(int dialValue)
{
    return FormatOneDecimal(float(dialValue) / 10.0f);
}
