#pragma once

#include <QImage>
#include <QLineF>
#include <QWidget>

struct HistoryBuffer;

// The report's chart: the recording drawn once onto a persistent image, the marker line over it,
// and the pointer reported in chart units (12000 x 12000).
class ReportChartWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ReportChartWidget(QWidget* parent = nullptr);

    // Draws the recording, and again at each new size; report must outlive the widget.
    void plot(const HistoryBuffer& report);
    const QImage& surface() const { return surface_; }

    // The marker line between the marks (Line1), in chart units.
    void setMarkerLine(const QLineF& line, bool visible);
    QLineF markerLine() const { return line_; }
    bool markerVisible() const { return lineVisible_; }

    QPointF toUnits(QPointF pixels) const;

signals:
    void pointerMoved(QPointF units);
    void pressed(QPointF units, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointF toPixels(QPointF units) const;

    const HistoryBuffer* report_ = nullptr;
    QImage surface_;
    QLineF line_;
    bool lineVisible_ = false;
    int samples_ = 0; // in the recording drawn
};
