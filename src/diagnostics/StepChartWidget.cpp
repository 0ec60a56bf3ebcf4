#include "StepChartWidget.h"

#include "StepChart.h"

#include <QPainter>

StepChartWidget::StepChartWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(560, 300);
    tmrRedraw_.setSingleShot(true);
    tmrRedraw_.setInterval(100);
    connect(&tmrRedraw_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void StepChartWidget::sampleAdded()
{
    if (!tmrRedraw_.isActive())
        tmrRedraw_.start();
}

void StepChartWidget::show(const std::vector<ResponseSample>* samples, double plannedS)
{
    samples_ = samples;
    plannedS_ = plannedS;
    update();
}

void StepChartWidget::setBaseline(std::vector<ResponseSample> samples)
{
    baseline_ = std::move(samples);
    update();
}

void StepChartWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const std::span<const ResponseSample> samples =
        samples_ ? std::span<const ResponseSample>(*samples_) : std::span<const ResponseSample>();
    PlotStepChart(painter, size(), samples, StepChartSpanS(samples, plannedS_), baseline_);
}
