#include "StepChartWidget.h"

#include "AccessibleReadout.h"
#include "StepChart.h"

#include <QPainter>

StepChartWidget::StepChartWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(560, 300);
    tmrRedraw_.setSingleShot(true);
    tmrRedraw_.setInterval(100);
    connect(&tmrRedraw_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    // The newest sample is what a screen reader tells of the chart, as often as it is drawn.
    auto* readout = AccessibleReadout::Attach(this, QAccessible::Chart, tr("Step response chart"), [this] {
        if (!samples_ || samples_->empty())
            //: What a screen reader tells of the chart before the test
            return tr("no samples");
        const ResponseSample& last = samples_->back();
        //: What a screen reader tells of the chart: the count of samples and the newest one
        return tr("%n samples; at %1 s SP %2 %, PV %3 %", nullptr, int(samples_->size()))
            .arg(last.tMs / 1000.0, 0, 'f', 1)
            .arg(last.spPct, 0, 'f', 1)
            .arg(last.pvPct, 0, 'f', 1);
    });
    connect(&tmrRedraw_, &QTimer::timeout, readout, &AccessibleReadout::valueChanged);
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
    AccessibleReadout::Of(this)->valueChanged();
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
