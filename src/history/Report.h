#pragma once

#include "History.h"

#include <QSizeF>
#include <QString>

class QPainter;

// How the report draws a recording: chart units per sample and how many samples are drawn.
struct ReportScaleResult
{
    int ReportXStep;
    int ReportPlotCount;
};

ReportScaleResult ReportScale(int reportCount);

// The sample under chart x: (x - 1000) / step, rounded halves to even.
int SampleIndexAt(double x, int reportXStep);

// Seconds between two marks, samples taken 0.1 s apart.
float TravelTime(float markStartX, float markEndX, int reportXStep);

// Readout texts.
QString PositionReadout(double x, double y, int reportXStep); // "12.5, 50.0"
QString ValueReadout(const HistorySample& s);                 // "SP=45.3, PV=44.9"
QString SampleReadout(const HistorySample& s);                // three lines
QString TravelCaption(bool up, float seconds);

// Draws the whole recording (grid, labels, traces) onto a surface of the given size.
void PlotReport(QPainter& painter, QSizeF surface, const HistoryBuffer& report);
