#include "TrendChartWidget.h"

#include "AccessibleReadout.h"

#include <QPaintEvent>
#include <QPainter>

TrendChartWidget::TrendChartWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The newest point is what a screen reader tells of the chart.
    AccessibleReadout::Attach(this, QAccessible::Chart, tr("Trend chart"), [this] {
        //: What a screen reader tells of a chart with no points yet.
        if (!trend_)
            return tr("empty");
        const TrendPoint& newest = trend_->points[std::size_t(trend_->TrendLength)];
        //: What a screen reader tells of the chart: the newest set point and process value, in percent.
        return tr("SP %1 %, PV %2 %").arg(newest.SP).arg(newest.PV);
    });
}

void TrendChartWidget::ensureSurface()
{
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    if (surface_.size() == pixels && qFuzzyCompare(surface_.devicePixelRatio(), dpr))
        return;
    surface_ = QImage(pixels, QImage::Format_RGB32);
    surface_.setDevicePixelRatio(dpr);
    surface_.fill(Qt::black);
    background_ = QImage();
}

void TrendChartWidget::plot(const TrendBuffer& trend)
{
    trend_ = &trend;
    ensureSurface();
    QRect restore = tracesDrawn_;
    if (background_.isNull() || backgroundLength_ != trend.TrendLength) {
        restore = rect();
        background_ = QImage(surface_.size(), surface_.format());
        background_.setDevicePixelRatio(surface_.devicePixelRatio());
        QPainter painter(&background_);
        painter.setFont(font());
        PlotBackground(painter, QSizeF(size()), trend.TrendLength);
        backgroundLength_ = trend.TrendLength;
    }
    // Only where the old traces were is the background put back, and only that and the new
    // traces are shown again: the picture is the same as a whole redraw, at a fraction of the copying.
    const qreal dpr = surface_.devicePixelRatio();
    QPainter painter(&surface_);
    painter.drawImage(QRectF(restore), background_,
                      QRectF(QPointF(restore.topLeft()) * dpr, QSizeF(restore.size()) * dpr));
    PlotTraces(painter, QSizeF(size()), trend);
    tracesDrawn_ = TraceBounds(QSizeF(size()), trend);
    update(restore | tracesDrawn_);
    AccessibleReadout::Of(this)->valueChanged();
}

void TrendChartWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    const qreal dpr = surface_.devicePixelRatio();
    painter.drawImage(QRectF(area), surface_,
                      QRectF(QPointF(area.topLeft()) * dpr, QSizeF(area.size()) * dpr));
}

void TrendChartWidget::resizeEvent(QResizeEvent*)
{
    if (trend_)
        plot(*trend_);
    else
        ensureSurface();
}
