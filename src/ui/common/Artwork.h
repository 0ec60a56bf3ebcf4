#pragma once

#include <QIcon>
#include <QPixmap>

// Tessavar's own pictures, drawn as vectors so they stay sharp at any size.
namespace Artwork {

// The maker's logo: a cylinder with its piston and set point marker in a navy disc.
QPixmap Logo(QSize size, qreal devicePixelRatio = 1.0);
QIcon AppIcon();

// The set point marker: a yellow diamond with a black outline and an arrow pointing right.
QPixmap SetPointMarker(QSize size, qreal devicePixelRatio = 1.0);

// The dial's step buttons.
QIcon Arrow(bool up);

} // namespace Artwork
