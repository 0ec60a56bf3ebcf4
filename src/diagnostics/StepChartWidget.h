#pragma once

#include "StepFigures.h"

#include <QTimer>
#include <QWidget>

#include <vector>

// The live chart of a step-response test: paints the run's samples as they come.
class StepChartWidget : public QWidget
{
    Q_OBJECT
public:
    explicit StepChartWidget(QWidget* parent = nullptr);

    // Shows samples (owned by the run) over a time axis of at least plannedS seconds.
    void show(const std::vector<ResponseSample>* samples, double plannedS);
    // A baseline's samples, drawn muted under the run's step by step; none to draw no baseline.
    void setBaseline(std::vector<ResponseSample> samples);
    // A sample came: the chart is drawn again within a tenth of a second, not once per sample, so
    // that drawing never holds up the next query on the line.
    void sampleAdded();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const std::vector<ResponseSample>* samples_ = nullptr;
    double plannedS_ = 0.0;
    std::vector<ResponseSample> baseline_;
    QTimer tmrRedraw_;
};
