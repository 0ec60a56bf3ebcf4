#pragma once

#include "ControllerState.h"

#include <QColor>
#include <QString>

#include <cstdint>

// Where the cylinder, the marker and the oil sit, in twips, read from the layout once.
struct CylinderGeometry
{
    int MarkerSpan = 0;   // height of the cylinder
    int MarkerOffset = 0; // cylinder top minus half the marker's height
    int PistonSpan = 0;   // cylinder height minus piston height
    int PistonOffset = 0; // cylinder top
    int OilSpan = 0;      // tank height
};

CylinderGeometry CylinderGeometryFromLayout(double cylinderTop, double cylinderHeight, double markerHeight,
                                            double pistonHeight, double tankHeight);

// A scaled reading as the display draws it: whole percent, halves to even.
std::int16_t DisplayPercent(float scaled);

// Tops and heights in twips. Values are not clamped: above 100 % the marker leaves the cylinder.
double MarkerTop(int s, const CylinderGeometry& g);
double PistonTop(int p, const CylinderGeometry& g);
double OilHeight(int l, const CylinderGeometry& g);

// Everything one refresh of the live display sets.
struct LiveDisplayFrame
{
    QString spText, pvText, errorText, levelText;
    double markerTop = 0;
    double pistonTop = 0;
    double levelHeight = 0;
    double levelTop = 0;
    QColor upLamp, downLamp, relayLamp;
};

LiveDisplayFrame ComputeLiveDisplay(const ControllerState& state, const CylinderGeometry& g, double tankTop);
