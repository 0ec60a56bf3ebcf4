/*
 * Draws the remote set point dial and turns mouse moves, keys and screen reader requests into
 * signals, but never changes the value itself. The owner answers stepRequested or mouseMoved and
 * then calls placeKnob, which alone stores the value, tells the readout and moves the knob.
 * prepare must run once, after the disc and knob have their laid-out geometry: it records both in
 * dial units. From then on resizeEvent rebuilds them from those units at the new size.
 */
#include "DialWidget.h"

#include "AccessibleReadout.h"
#include "Dial.h"
#include "ShapeWidget.h"
#include "TrendChart.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

DialWidget::DialWidget(QWidget* parent)
    : QWidget(parent), disc_(new ShapeWidget(ShapeWidget::Kind::Circle, this)),
      knob_(new ShapeWidget(ShapeWidget::Kind::Circle, this))
{
    disc_->setObjectName(QStringLiteral("shpDial"));
    disc_->setFillColor(QColor(192, 192, 192));
    knob_->setObjectName(QStringLiteral("shpKnob"));
    knob_->setFillColor(QColor(224, 224, 224));
    knob_->setBorderColor(QColor(0, 128, 0));
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    // A screen reader hears the set point and may set it: the same step as the keys, towards it.
    readout_ = AccessibleReadout::Attach(this, QAccessible::Dial, tr("Remote set point"), [this] {
        return RemoteSetPointDisplay(dialValue_) + QStringLiteral(" %");
    });
    readout_->setRange({0.0, 100.0, 0.1, [this] { return dialValue_ / 10.0; },
                        [this](double percent) {
                            // The request becomes a difference in tenths, and a non-finite one is
                            // dropped; e.g. 48.14 % with the value at 400 gives qRound(481.4) =
                            // 481, so it emits 81.
                            if (std::isfinite(percent))
                                emit stepRequested(qRound(std::clamp(percent, 0.0, 100.0) * 10.0) -
                                                   dialValue_);
                        }});
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(pal);
}

void DialWidget::prepare(int discDiameter)
{
    // The height is set to the width, so the disc is centred on a square.
    resize(width(), width());
    disc_->setGeometry((width() - discDiameter) / 2, (height() - discDiameter) / 2, discDiameter,
                       discDiameter);
    // Keeps the knob stacked over the disc.
    knob_->raise();
    discUnits_ = discInUnits();
    // e.g. a 25 px knob on a 209 px dial is about 119.6 units wide.
    knobUnits_ = QSizeF(knob_->width() * 1000.0 / width(), knob_->height() * 1000.0 / height());
    prepared_ = true;
}

QRect DialWidget::inPixels(const QRectF& units) const
{
    const QPointF topLeft = toPixels(units.topLeft());
    const QPointF bottomRight = toPixels(units.bottomRight());
    // QRect(QPoint, QPoint) includes its bottom-right corner, hence the -1: units 0 to 500 on 200
    // px give pixels 0 to 100, so the rect covers 0 to 99 and is 100 px wide.
    return {QPoint(qRound(topLeft.x()), qRound(topLeft.y())),
            QPoint(qRound(bottomRight.x()) - 1, qRound(bottomRight.y()) - 1)};
}

void DialWidget::resizeEvent(QResizeEvent*)
{
    // Until prepare has recorded the units, there is nothing to rebuild from.
    if (!prepared_)
        return;
    disc_->setGeometry(inPixels(discUnits_));
    // Only the knob's size is restored here; placeKnob sets its position.
    knob_->resize(inPixels(QRectF(QPointF(0, 0), knobUnits_)).size());
    placeKnob(dialValue_);
}

QPointF DialWidget::toPixels(QPointF units) const
{
    return {units.x() * width() / 1000.0, units.y() * height() / 1000.0};
}

QPointF DialWidget::toUnits(QPointF pixels) const
{
    return {pixels.x() * 1000.0 / width(), pixels.y() * 1000.0 / height()};
}

QRectF DialWidget::discInUnits() const
{
    const QRectF box = disc_->geometry();
    // The corner is topLeft plus size: QRect::bottomRight would be one pixel short.
    return {toUnits(box.topLeft()), toUnits(box.topLeft() + QPointF(box.width(), box.height()))};
}

void DialWidget::mouseMoveEvent(QMouseEvent* event)
{
    // The owner turns this into a step, for example with DragDialStep.
    emit mouseMoved(toUnits(event->position()), event->buttons());
}

void DialWidget::keyPressEvent(QKeyEvent* event)
{
    const int tenths = [key = event->key()] {
        switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Right:
            return 1;
        case Qt::Key_Down:
        case Qt::Key_Left:
            return -1;
        case Qt::Key_PageUp:
            return 10;
        case Qt::Key_PageDown:
            return -10;
        default:
            return 0;
        }
    }();
    // With Shift, Ctrl or Alt held the key is not the dial's.
    const bool plain = (event->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) == Qt::NoModifier;
    if (tenths == 0 || !plain) {
        // Hands other keys on, so that they can reach the parent.
        QWidget::keyPressEvent(event);
        return;
    }
    emit stepRequested(tenths);
}

void DialWidget::placeKnob(int dialValue)
{
    dialValue_ = dialValue;
    readout_->valueChanged();
    // e.g. value 0 gives theta -45°, so the knob centre is (288, 712), lower left; 1000 gives
    // -315°, so it is (712, 712), lower right.
    const QPointF centre = toPixels(DialKnobCentre(dialValue));
    knob_->move(qRound(centre.x() - knob_->width() / 2.0), qRound(centre.y() - knob_->height() / 2.0));
}

void DialWidget::setDrawingScale(double factor)
{
    scale_ = factor;
    update();
}

void DialWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, scale_));
    // Eleven ticks from 405° down to 135°, 27° apart.
    for (int k = 0; k <= 10; ++k)
        p.drawLine(toPixels({500, 500}), toPixels(DialTickEnd(k)));
    const QFontMetricsF metrics(font());
    const double c135 = std::cos(DialRadians(135));
    const double s135 = std::sin(DialRadians(135));
    const double c405 = std::cos(DialRadians(405));
    const double s405 = std::sin(DialRadians(405));
    // drawText takes a baseline point, so adding the ascent puts the text's top at the point; the
    // "0" is also set 50 units further left.
    p.drawText(toPixels({450 + 425 * c135, 500 + 425 * s135}) + QPointF(0, metrics.ascent()),
               PrintedNumber(0));
    p.drawText(toPixels({500 + 425 * c405, 500 + 425 * s405}) + QPointF(0, metrics.ascent()),
               PrintedNumber(100));
    // The focus frame runs round the dial's edge, clear of the disc.
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        // The 1 px inset keeps the 2 px pen inside the widget.
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}
