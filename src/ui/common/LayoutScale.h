#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <unordered_map>

class QWidget;

// A control that draws lengths of its own, such as a border's width, in laid-out pixels: the
// scale tells it the factor to draw them at.
class DrawsAtScale
{
public:
    virtual void setDrawingScale(double factor) = 0;

protected:
    ~DrawsAtScale() = default;
};

// Shows a window laid out at a fixed size at whatever size it is given: every control's geometry,
// font, icon and frame line is its laid-out one times one factor, the largest at which the whole
// layout fits the window. The layout is centred; the window's own background fills the rest.
//
// The controls placed are the children of the window and of its plain containers (QWidget, QFrame
// and QGroupBox without a layout of their own); other widgets place their own parts, as a layout
// does. While the window is at its laid-out size the controls may be placed directly: what they
// show then is their laid-out geometry. At any other size a control is moved through place().
class LayoutScale : public QObject
{
    Q_OBJECT
public:
    // Sizes window to laidOutSize, the size its controls were placed for, and from then on follows
    // its size.
    LayoutScale(QWidget* window, QSize laidOutSize);

    // The smallest factor the window can be made: below it nothing can be read.
    static constexpr double MinimumFactor = 1.0 / 3.0;

    QSize laidOutSize() const { return laidOutSize_; }
    double factor() const { return factor_; }

    // Where a control stands at factor 1, inside its parent.
    QRect laidOut(const QWidget* control) const;
    // Places a control by its geometry at factor 1.
    void place(QWidget* control, const QRect& laidOut);

signals:
    // The controls were placed at a new factor.
    void rescaled(double factor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Control
    {
        QPointer<QWidget> widget;
        QRect geometry;
        int lineWidth = 0;
        int midLineWidth = 0;
        QSize iconSize;
    };
    struct FontOf
    {
        QPointer<QWidget> widget;
        QFont font;
    };

    bool atLaidOutSize() const;
    void recordAll();
    Control& record(QWidget* control);
    void fit(QSize windowSize);
    QRect shown(const QWidget* control, const QRect& laidOut) const;
    void show(QWidget* control, const Control& laidOut) const;

    QWidget* window_;
    QSize laidOutSize_;
    double factor_ = 1.0;
    QPoint offset_; // of the layout in the window, where the window is wider or taller
    QFont windowFont_;
    std::unordered_map<const QWidget*, Control> controls_;
    std::unordered_map<const QWidget*, FontOf> fonts_;
};
