/*
 * Paints a rectangle, rounded rectangle or circle with a border. It either paints straight onto
 * the widget with transparent corners or, once setOpaqueOn gives it a background, keeps one pixmap
 * per fill colour and copies that in. Setters that change the picture for every fill clear the
 * pixmap cache. A fill change keeps the cache, because the cache is keyed by fill.
 */
#include "ShapeWidget.h"

#include "AccessibleReadout.h"

#include <QPainter>

#include <algorithm>

ShapeWidget::ShapeWidget(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A rectangle covers all of its box.
    setAttribute(Qt::WA_OpaquePaintEvent, kind_ == Kind::Rectangle);
}

void ShapeWidget::setOpaqueOn(const QColor& background)
{
    background_ = background;
    // The cached pictures have the old corners painted in, so none of them can be reused.
    pictures_.clear();
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    update();
}

void ShapeWidget::setFillColor(const QColor& color)
{
    // An unchanged colour causes neither a repaint nor a screen-reader update. This matters
    // because lamps are set on every display tick.
    if (fill_ == color)
        return;
    fill_ = color;
    update();
    // A lamp's colour is its value.
    if (AccessibleReadout* readout = AccessibleReadout::Of(this))
        readout->valueChanged();
}

void ShapeWidget::setBorderColor(const QColor& color)
{
    border_ = color;
    // Every cached picture holds the old border, whatever its fill.
    pictures_.clear();
    update();
}

void ShapeWidget::setBorderWidth(int pixels)
{
    borderWidth_ = pixels;
    pictures_.clear();
    update();
}

void ShapeWidget::setDrawingScale(double factor)
{
    if (scale_ == factor)
        return;
    scale_ = factor;
    pictures_.clear();
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Without a background there is no cache: the shape is painted over whatever lies behind it.
    if (!background_.isValid()) {
        paintShape(p);
        return;
    }
    const qreal dpr = devicePixelRatioF();
    // The pixmap is sized in device pixels: a 20 × 20 widget at a ratio of 1.5 gives 30 × 30.
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    auto picture = std::find_if(pictures_.begin(), pictures_.end(),
                                [&](const Picture& pic) { return pic.fill == fill_.rgba(); });
    // Once the size or pixel ratio changes, all cached pictures are stale, not only the one that
    // was found.
    if (picture != pictures_.end() && picture->pixmap.size() != pixels) {
        pictures_.clear();
        picture = pictures_.end();
    }
    if (picture == pictures_.end()) {
        QPixmap pixmap(pixels);
        pixmap.setDevicePixelRatio(dpr);
        QPainter onPixmap(&pixmap);
        paintShape(onPixmap);
        onPixmap.end();
        // Each distinct fill that gets painted adds one entry, so a lamp blinking between two
        // colours keeps two.
        pictures_.push_back({fill_.rgba(), pixmap});
        picture = pictures_.end() - 1;
    }
    p.drawPixmap(0, 0, picture->pixmap);
}

void ShapeWidget::paintShape(QPainter& p) const
{
    // A rectangle covers its whole box, so only rounded shapes need their corners filled.
    if (background_.isValid() && kind_ != Kind::Rectangle)
        p.fillRect(rect(), background_);
    p.setRenderHint(QPainter::Antialiasing, kind_ != Kind::Rectangle);
    // Whole pixels keep the edges sharp; a border never vanishes at a small scale.
    const int width = borderWidth_ > 0 ? std::max(1, qRound(borderWidth_ * scale_)) : 0;
    QPen pen(border_, width);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(fill_);
    // The pen is centred on the outline, so insetting by half its width keeps the stroke inside
    // the widget. A width of 2 insets by 1 on each side.
    const qreal inset = width / 2.0;
    QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    switch (kind_) {
    case Kind::Rectangle:
        p.drawRect(box);
        break;
    case Kind::RoundedRectangle: {
        // The corner radius is a quarter of the shorter side: a 40 × 20 box gives 5.
        const qreal r = std::min(box.width(), box.height()) / 4.0;
        p.drawRoundedRect(box, r, r);
        break;
    }
    case Kind::Circle: {
        // The diameter is the shorter side, so a non-square box draws a centred circle rather than
        // an ellipse.
        const qreal d = std::min(box.width(), box.height());
        p.drawEllipse(QRectF(box.center().x() - d / 2, box.center().y() - d / 2, d, d));
        break;
    }
    }
}
