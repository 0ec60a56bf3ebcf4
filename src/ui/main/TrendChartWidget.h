#pragma once

#include "TrendChart.h"

#include <QImage>
#include <QWidget>

// The chart surface: a persistent image that Plot redraws and a repaint only shows, kept at the
// screen's pixel density so the lines stay sharp.
class TrendChartWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TrendChartWidget(QWidget* parent = nullptr);

    // Redraws the whole chart from the buffer, which must outlive the widget.
    void plot(const TrendBuffer& trend);
    const QImage& surface() const { return surface_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ensureSurface();

    QImage surface_;
    QImage background_; // grid and labels, drawn once per size and TrendLength
    int backgroundLength_ = 0;
    QRect tracesDrawn_; // where the surface differs from the background
    const TrendBuffer* trend_ = nullptr;
};
