/*
 * Draws the program's pictures with QPainter on transparent pixmaps: the logo, the set point
 * marker and the dial's arrow icons. Every length is a fraction of the requested size, so each
 * picture is drawn afresh for any size rather than scaled. canvas() applies the device pixel ratio
 * so a picture stays sharp on dense screens. AppIcon and Arrow build multi-size icons from pixmaps
 * drawn at fixed sides.
 */
#include "Artwork.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QPixmap canvas(QSize size, qreal dpr)
{
    // The backing store is size times dpr in real pixels while painting stays in logical units,
    // e.g. 32x32 at dpr 2 gives 64x64 pixels painted as 32x32.
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void paintLogo(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The logo fits the largest centred square, so a non-square rect still gets a round disc; d
    // scales every length below.
    const qreal d = std::min(r.width(), r.height());
    const QRectF disc(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    p.setPen(QPen(QColor(0, 0, 255), d * 0.04));
    p.setBrush(QColor(0, 0, 128));
    // Inset by 3% of d on each side so the 4% pen, centred on the outline, stays inside the
    // pixmap.
    p.drawEllipse(disc.adjusted(d * 0.03, d * 0.03, -d * 0.03, -d * 0.03));

    // Cylinder barrel, piston and rod.
    const QRectF barrel(disc.left() + d * 0.38, disc.top() + d * 0.30, d * 0.26, d * 0.46);
    p.setPen(QPen(QColor(128, 255, 255), d * 0.025));
    p.setBrush(QColor(0, 0, 96));
    p.drawRect(barrel);
    p.setBrush(QColor(0, 192, 192));
    p.drawRect(
        QRectF(barrel.left(), barrel.top() + barrel.height() * 0.35, barrel.width(), barrel.height() * 0.12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(192, 192, 192));
    // The rod runs from 14% of d below the disc's top down to the piston, which starts at 35% of
    // the barrel's height.
    p.drawRect(QRectF(barrel.center().x() - d * 0.025, disc.top() + d * 0.14, d * 0.05,
                      barrel.top() + barrel.height() * 0.35 - disc.top() - d * 0.14));

    // Set point marker beside the barrel.
    QPainterPath diamond;
    // The marker's centre is at 41% of the barrel height, the piston's middle: 35% plus half of
    // its 12%.
    const QPointF c(disc.left() + d * 0.25, barrel.top() + barrel.height() * 0.41);
    const qreal s = d * 0.08;
    diamond.moveTo(c + QPointF(0, -s));
    diamond.lineTo(c + QPointF(s, 0));
    diamond.lineTo(c + QPointF(0, s));
    diamond.lineTo(c + QPointF(-s, 0));
    diamond.closeSubpath();
    p.setPen(QPen(Qt::black, d * 0.015));
    p.setBrush(QColor(255, 255, 0));
    p.drawPath(diamond);
}

} // namespace

namespace Artwork {

QPixmap Logo(QSize size, qreal dpr)
{
    QPixmap pixmap = canvas(size, dpr);
    QPainter p(&pixmap);
    paintLogo(p, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QIcon AppIcon()
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(Logo(QSize(side, side)));
    return icon;
}

QPixmap SetPointMarker(QSize size, qreal dpr)
{
    QPixmap pixmap = canvas(size, dpr);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    // Lines as wide as on the marker's laid-out size of 32 pixels, in proportion at any other.
    const qreal line = w / 32.0;
    QPainterPath diamond;
    // Corners are inset by one line width so the 1.5-line pen, half of it outside the path, is not
    // clipped at the edges.
    diamond.moveTo(w / 2, line);
    diamond.lineTo(w - line, h / 2);
    diamond.lineTo(w / 2, h - line);
    diamond.lineTo(line, h / 2);
    diamond.closeSubpath();
    p.setPen(QPen(Qt::black, 1.5 * line));
    p.setBrush(QColor(255, 255, 0));
    p.drawPath(diamond);
    // Arrow pointing right, at the cylinder.
    p.setPen(QPen(Qt::black, 2.0 * line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The shaft stops at 72% of w, inside the head that runs from 58% to its tip at 78%, so its
    // round cap is hidden.
    p.drawLine(QPointF(w * 0.25, h / 2), QPointF(w * 0.72, h / 2));
    QPainterPath head;
    head.moveTo(w * 0.78, h / 2);
    head.lineTo(w * 0.58, h * 0.36);
    head.lineTo(w * 0.58, h * 0.64);
    head.closeSubpath();
    p.setBrush(Qt::black);
    p.drawPath(head);
    return pixmap;
}

QIcon Arrow(bool up)
{
    QIcon icon;
    for (int side : {24, 32, 48, 64, 96}) {
        QPixmap pixmap = canvas(QSize(side, side), 1.0);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath triangle;
        // A margin of 18% of the side on each edge, e.g. about 5.8 pixels at 24, leaves room for
        // the 1.5-pixel pen.
        const qreal m = side * 0.18;
        if (up) {
            triangle.moveTo(side / 2.0, m);
            triangle.lineTo(side - m, side - m);
            triangle.lineTo(m, side - m);
        } else {
            triangle.moveTo(m, m);
            triangle.lineTo(side - m, m);
            triangle.lineTo(side / 2.0, side - m);
        }
        triangle.closeSubpath();
        p.setPen(QPen(QColor(0, 0, 96), 1.5));
        p.setBrush(QColor(0, 0, 192));
        p.drawPath(triangle);
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace Artwork
