#pragma once

#include <QWidget>

class ShapeWidget;

// The remote set point dial: a square surface of 1000 x 1000 dial units with its ticks, the
// labels 0 and 100, the disc and the knob.
class DialWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DialWidget(QWidget* parent = nullptr);

    // Makes the dial square and centres the disc of the given diameter (pixels) in it.
    void prepare(int discDiameter);
    void placeKnob(int dialValue);

    ShapeWidget* disc() const { return disc_; }
    ShapeWidget* knob() const { return knob_; }
    QPointF toPixels(QPointF dialUnits) const;
    QPointF toUnits(QPointF pixels) const;
    QRectF discInUnits() const;

signals:
    void mouseMoved(QPointF dialUnits, Qt::MouseButtons buttons);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    ShapeWidget* disc_;
    ShapeWidget* knob_;
};
