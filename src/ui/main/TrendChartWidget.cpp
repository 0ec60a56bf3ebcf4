#include "TrendChartWidget.h"

#include <QPainter>

TrendChartWidget::TrendChartWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    if (background_.isNull() || backgroundLength_ != trend.TrendLength) {
        background_ = QImage(surface_.size(), surface_.format());
        background_.setDevicePixelRatio(surface_.devicePixelRatio());
        QPainter painter(&background_);
        painter.setFont(font());
        PlotBackground(painter, QSizeF(size()), trend.TrendLength);
        backgroundLength_ = trend.TrendLength;
    }
    QPainter painter(&surface_);
    painter.drawImage(QPointF(0, 0), background_);
    PlotTraces(painter, QSizeF(size()), trend);
    update();
}

void TrendChartWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), surface_);
}

void TrendChartWidget::resizeEvent(QResizeEvent*)
{
    if (trend_)
        plot(*trend_);
    else
        ensureSurface();
}
