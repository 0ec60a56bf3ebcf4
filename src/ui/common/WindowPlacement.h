#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// Sizes and places are in Qt's logical pixels, which already carry the screen's scale factor
// (QT_SCALE_FACTOR, the desktop's scaling): a window at its laid-out size is that size times the
// device pixel ratio in the screen's own pixels. So a window opens at most at its laid-out size;
// taking the device pixel ratio again would scale it twice.

// How a window too large for the screen is made to fit.
enum class WindowFit {
    Proportional, // a laid-out window shown at a scale: both sides shrink by one factor
    EachSide,     // a window with a layout: each side as long as the room allows
};

// The size a window of the given size opens at in room: never larger than that size.
QSize FittedSize(QSize size, QSize room, WindowFit fit);

// Whether a window whose frame stands at frame, with a title bar titleHeight high along its top,
// can be seen and moved there: its title bar lies on one of the areas with enough of it to take
// hold of, and at least half of the window shows.
bool ShowsOnScreens(const QRect& frame, int titleHeight, const QList<QRect>& areas);

// Where a window of the given size (its client area) stands centred in area: centred, then moved
// down and right as far as its frame needs to stay inside the area.
QPoint CentredIn(const QRect& area, QSize size, const QMargins& frame);

// Places window before it is first shown: where the user last left it (the settings keep it under
// windows/<name>/) when that still shows on a screen; else at its size fitted to the primary
// screen's available area less its frame, centred there (a dialog with a parent stands where Qt
// puts it, over the parent). From then on its geometry is kept each time it is hidden.
void PlaceWindow(QWidget* window, const QString& name, WindowFit fit);
