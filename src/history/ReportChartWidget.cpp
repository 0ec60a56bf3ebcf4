/*
 * Draws a recording once into an image sized in device pixels, then repaints by drawing that image
 * and an optional grey marker line over it. Pointer positions are converted from pixels to chart
 * units before they go out as signals. The image holds nothing until plot has run; after that,
 * resizeEvent redraws it from the stored pointer to the recording.
 */
#include "ReportChartWidget.h"

#include "AccessibleReadout.h"
#include "ChartFrame.h"
#include "Report.h"

#include <QMouseEvent>
#include <QPainter>

ReportChartWidget::ReportChartWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    AccessibleReadout::Attach(this, QAccessible::Chart, tr("Recording chart"),
                              [this] { return tr("%n samples", nullptr, samples_); });
}

void ReportChartWidget::plot(const HistoryBuffer& report)
{
    report_ = &report;
    const qreal dpr = devicePixelRatioF();
    // The image is allocated in device pixels and tagged with the ratio, so drawing at the logical
    // size stays sharp: a 600x400 widget at ratio 1.5 gets a 900x600 image.
    surface_ = QImage((QSizeF(size()) * dpr).toSize(), QImage::Format_RGB32);
    surface_.setDevicePixelRatio(dpr);
    QPainter painter(&surface_);
    painter.setFont(font());
    PlotReport(painter, QSizeF(size()), report);
    update();
    samples_ = report.count;
    AccessibleReadout::Of(this)->valueChanged();
}

void ReportChartWidget::resizeEvent(QResizeEvent*)
{
    if (report_)
        plot(*report_);
}

void ReportChartWidget::setMarkerLine(const QLineF& line, bool visible)
{
    line_ = line;
    lineVisible_ = visible;
    update();
}

QPointF ReportChartWidget::toUnits(QPointF pixels) const
{
    // Each axis is scaled on its own, so the chart stretches with the widget rather than staying
    // square.
    return {pixels.x() * ChartUnits / width(), pixels.y() * ChartUnits / height()};
}

QPointF ReportChartWidget::toPixels(QPointF units) const
{
    return {units.x() * width() / ChartUnits, units.y() * height() / ChartUnits};
}

void ReportChartWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), surface_);
    if (lineVisible_) {
        painter.setPen(QColor(128, 128, 128));
        painter.drawLine(toPixels(line_.p1()), toPixels(line_.p2()));
    }
}

void ReportChartWidget::mouseMoveEvent(QMouseEvent* event)
{
    emit pointerMoved(toUnits(event->position()));
}

void ReportChartWidget::mousePressEvent(QMouseEvent* event)
{
    emit pressed(toUnits(event->position()), event->button());
}
