#pragma once

#include "DeviceTimeline.h"

#include <QWidget>

// The trend of a controller's step tests: dead time, T63, T86 and T98 of each complete test over its
// date, and the reference test's values as dashed lines across.
class StepTrendWidget : public QWidget
{
    Q_OBJECT
public:
    explicit StepTrendWidget(QWidget* parent = nullptr);
    void show(std::vector<StepTrendPoint> points);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<StepTrendPoint> points_;
};
