#pragma once

#include "LayoutScale.h"

#include <QWidget>

class AccessibleReadout;
class ShapeWidget;

// The remote set point dial: a square surface of 1000 x 1000 dial units with its ticks, the
// labels 0 and 100, the disc and the knob. Once prepared it keeps its disc and knob in dial units:
// at any size of its own they stand where they stood. It takes the keyboard focus, which a frame
// shows: the arrow keys step the set point by 0.1 %, Page Up and Page Down by 1 %.
class DialWidget : public QWidget, public DrawsAtScale
{
    Q_OBJECT
public:
    explicit DialWidget(QWidget* parent = nullptr);

    // Makes the dial square and centres the disc of the given diameter (pixels) in it.
    void prepare(int discDiameter);
    void placeKnob(int dialValue);
    // The value the knob was last placed at, in tenths of a percent.
    int dialValue() const { return dialValue_; }

    ShapeWidget* disc() const { return disc_; }
    ShapeWidget* knob() const { return knob_; }
    QPointF toPixels(QPointF dialUnits) const;
    QPointF toUnits(QPointF pixels) const;
    QRectF discInUnits() const;
    // Its ticks are drawn as much wider as the window is scaled.
    void setDrawingScale(double factor) override;

signals:
    void mouseMoved(QPointF dialUnits, Qt::MouseButtons buttons);
    // A key asks for the set point to move by tenths of a percent (down when negative).
    void stepRequested(int tenths);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect inPixels(const QRectF& dialUnits) const;

    ShapeWidget* disc_;
    ShapeWidget* knob_;
    bool prepared_ = false;
    QRectF discUnits_;
    QSizeF knobUnits_;
    int dialValue_ = 0;
    double scale_ = 1.0;
    AccessibleReadout* readout_;
};
