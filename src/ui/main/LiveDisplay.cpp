/*
 * Turns the controller's readings into what one refresh of the live display shows: texts, the tops
 * and heights of the marker, piston and oil, and the lamp colours. CylinderGeometryFromLayout is
 * run once from the laid-out shapes. ComputeLiveDisplay then runs on each display tick against
 * that geometry, and every position passes through DisplayPercent first.
 */
#include "LiveDisplay.h"

#include "NumberText.h"

CylinderGeometry CylinderGeometryFromLayout(double cylinderTop, double cylinderHeight, double markerHeight,
                                            double pistonHeight, double tankHeight)
{
    // Each layout measure is rounded to whole twips with halves going to even, so 1234.5 becomes
    // 1234.
    auto whole = [](double v) { return int(RoundHalfEven(v)); };
    return {whole(cylinderHeight), whole(cylinderTop - markerHeight / 2),
            whole(cylinderHeight - pistonHeight), whole(cylinderTop), whole(tankHeight)};
}

std::int16_t DisplayPercent(float scaled)
{
    return ToInt16Saturated(scaled);
}

// The arithmetic runs in 32 bits, so no reading of a 16-bit field can overflow it.
double MarkerTop(int s, const CylinderGeometry& g)
{
    // With s = 75, a span of 4000 and an offset of 500: (25 × 4000) / 100 + 500 = 1500. At 0 % the
    // marker sits a full span lower than at 100 %.
    return double((100 - s) * g.MarkerSpan) / 100.0 + g.MarkerOffset;
}

double PistonTop(int p, const CylinderGeometry& g)
{
    return double((100 - p) * g.PistonSpan) / 100.0 + g.PistonOffset;
}

double OilHeight(int l, const CylinderGeometry& g)
{
    // The oil height grows from zero with the level: l = 50 with a span of 3000 gives 1500.
    return double(l * g.OilSpan) / 100.0;
}

LiveDisplayFrame ComputeLiveDisplay(const ControllerState& state, const CylinderGeometry& g, double tankTop)
{
    static const QColor black(0, 0, 0);
    LiveDisplayFrame f;
    f.spText = state.SPReading.text;
    f.pvText = state.PVReading.text;
    f.errorText = state.ErrorReading.text;
    f.levelText = state.LevelReading.text;
    f.markerTop = MarkerTop(DisplayPercent(state.SPReading.scaled), g);
    f.pistonTop = PistonTop(DisplayPercent(state.PVReading.scaled), g);
    f.levelHeight = OilHeight(DisplayPercent(state.LevelReading.scaled), g);
    // Subtracting the height from the tank's bottom keeps the oil standing on the floor. With a
    // tank top of 6000, a span of 3000 and a height of 1500, the top is 7500.
    f.levelTop = tankTop + g.OilSpan - f.levelHeight;
    f.upLamp = state.UpValveOn ? QColor(255, 0, 0) : black;
    f.downLamp = state.DownValveOn ? QColor(255, 0, 0) : black;
    f.relayLamp = state.RelayOn ? QColor(0, 255, 0) : black;
    return f;
}
