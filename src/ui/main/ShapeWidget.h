#pragma once

#include "LayoutScale.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <vector>

// A filled shape of the window: rectangle, rounded rectangle or circle. It takes no mouse input,
// so whatever lies beneath it (the dial) still gets the pointer.
class ShapeWidget : public QWidget, public DrawsAtScale
{
    Q_OBJECT
public:
    enum class Kind { Rectangle, RoundedRectangle, Circle };

    ShapeWidget(Kind kind, QWidget* parent = nullptr);

    void setFillColor(const QColor& color);
    QColor fillColor() const { return fill_; }
    void setBorderColor(const QColor& color);
    // The border's width at the window's laid-out size; drawn times the window's scale.
    void setBorderWidth(int pixels);
    void setDrawingScale(double factor) override;

    // For a shape on a plain background: it paints that background into its corners itself, so
    // a change of its colour does not repaint what lies behind it (lamps blink ten times a second).
    void setOpaqueOn(const QColor& background);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintShape(QPainter& p) const;

    Kind kind_;
    QColor fill_ = Qt::white;
    QColor border_ = Qt::black;
    int borderWidth_ = 1;
    double scale_ = 1.0;
    QColor background_; // invalid: transparent corners
    // An opaque shape's pictures by fill colour: a blinking lamp is drawn twice, then only copied.
    struct Picture
    {
        QRgb fill;
        QPixmap pixmap;
    };
    std::vector<Picture> pictures_;
};
