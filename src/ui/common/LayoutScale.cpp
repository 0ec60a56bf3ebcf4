/*
 * Scales a window's hand-placed controls by one factor as the window is resized. The event filter
 * turns each Resize into fit(), which works out the factor and centring offset. The first time the
 * window leaves its laid-out size, fit() snapshots geometry, frame lines, icon sizes and fonts. It
 * then reapplies them scaled. controls_ and fonts_ are keyed by widget address and checked against
 * a QPointer, so a reused address is not taken for an old widget.
 */
#include "LayoutScale.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// A container whose children were placed one by one: a QWidget, QFrame or QGroupBox without a
// layout. Any other widget places its own parts.
bool isPlainContainer(const QWidget* widget)
{
    if (widget->layout())
        return false;
    const QMetaObject* type = widget->metaObject();
    // An exact metaobject match leaves out subclasses of QWidget and QFrame (a QLabel is a
    // QFrame), but any QGroupBox subclass counts.
    return type == &QWidget::staticMetaObject || type == &QFrame::staticMetaObject ||
           qobject_cast<const QGroupBox*>(widget);
}

// The widgets inside container (windows of their own left out), each before its own children.
template <typename Visit> void forEachChild(QWidget* container, bool placedOnly, const Visit& visit)
{
    // With placedOnly a container with a layout is skipped, its layout moving its children;
    // otherwise every descendant is visited, for fonts and drawing scale.
    if (placedOnly && container->layout())
        return;
    for (QObject* object : container->children()) {
        if (!object->isWidgetType())
            continue;
        auto* child = static_cast<QWidget*>(object);
        if (child->isWindow())
            continue;
        visit(child);
        if (!placedOnly || isPlainContainer(child))
            forEachChild(child, placedOnly, visit);
    }
}

// A length times k, rounded: edges are rounded, not sizes, so that edges that meet at factor 1
// still meet.
int scaled(int length, double k)
{
    // E.g. edges 10 and 20 at k 0.45 become 5 (4.5 rounds away from zero) and 9, so a control
    // ending at 20 and the next starting there still meet at 9.
    return int(std::lround(length * k));
}

QFont scaledFont(QFont font, double k)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * k);
    else if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, scaled(font.pixelSize(), k)));
    return font;
}

} // namespace

LayoutScale::LayoutScale(QWidget* window, QSize laidOutSize)
    : QObject(window), window_(window), laidOutSize_(laidOutSize)
{
    // E.g. a 600x450 layout can shrink to 200x150; the maximum is reset so an earlier fixed size
    // cannot stop growth.
    window->setMinimumSize((QSizeF(laidOutSize) * MinimumFactor).toSize());
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->resize(laidOutSize);
    window->installEventFilter(this);
}

bool LayoutScale::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Resize)
        fit(window_->size());
    return QObject::eventFilter(watched, event);
}

bool LayoutScale::atLaidOutSize() const
{
    return factor_ == 1.0 && offset_.isNull();
}

QRect LayoutScale::laidOut(const QWidget* control) const
{
    if (!atLaidOutSize()) {
        const auto found = controls_.find(control);
        // Only a record whose QPointer still points at control counts; otherwise, or at factor 1,
        // the live geometry is the laid-out one.
        if (found != controls_.end() && found->second.widget == control)
            return found->second.geometry;
    }
    return control->geometry();
}

void LayoutScale::place(QWidget* control, const QRect& laidOut)
{
    if (atLaidOutSize()) {
        control->setGeometry(laidOut);
        return;
    }
    Control& c = record(control);
    c.geometry = laidOut;
    control->setGeometry(shown(control, laidOut));
}

void LayoutScale::recordAll()
{
    // Rebuilt from scratch, since controls may have been placed directly while at factor 1.
    controls_.clear();
    fonts_.clear();
    windowFont_ = window_->font();
    forEachChild(window_, true, [this](QWidget* control) { record(control); });
    forEachChild(window_, false, [this](QWidget* widget) {
        if (widget->testAttribute(Qt::WA_SetFont))
            fonts_[widget] = {widget, widget->font()};
    });
}

LayoutScale::Control& LayoutScale::record(QWidget* control)
{
    // operator[] makes an entry with a null QPointer for a new address, which then gets a fresh
    // snapshot.
    Control& c = controls_[control];
    // A widget at the address of one gone since is new.
    if (c.widget == control)
        return c;
    c = Control();
    c.widget = control;
    c.geometry = control->geometry();
    auto* frame = qobject_cast<QFrame*>(control);
    if (frame && frame->frameShape() != QFrame::NoFrame) {
        c.lineWidth = frame->lineWidth();
        c.midLineWidth = frame->midLineWidth();
    }
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (button && !button->icon().isNull())
        c.iconSize = button->iconSize();
    return c;
}

void LayoutScale::fit(QSize windowSize)
{
    // The smaller ratio, so the whole layout fits: 600x450 in a 900x900 window gives k 1.5, used
    // 900x675 and an offset of (0,112).
    const double k = std::min(double(windowSize.width()) / laidOutSize_.width(),
                              double(windowSize.height()) / laidOutSize_.height());
    const QSize used(scaled(laidOutSize_.width(), k), scaled(laidOutSize_.height(), k));
    const QPoint offset((windowSize.width() - used.width()) / 2, (windowSize.height() - used.height()) / 2);
    if (k == factor_ && offset == offset_)
        return;
    // At the laid-out size the controls stand where they were last put: that is their layout.
    if (atLaidOutSize())
        recordAll();
    factor_ = k;
    offset_ = offset;

    window_->setFont(scaledFont(windowFont_, k));
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        // A widget deleted since it was recorded has a null QPointer and is dropped here.
        if (!it->second.widget) {
            it = fonts_.erase(it);
            continue;
        }
        it->second.widget->setFont(scaledFont(it->second.font, k));
        ++it;
    }
    // record() also snapshots controls created since recordAll, taking their current geometry as
    // laid out.
    forEachChild(window_, true, [this](QWidget* control) { show(control, record(control)); });
    forEachChild(window_, false, [k](QWidget* widget) {
        if (auto* drawing = dynamic_cast<DrawsAtScale*>(widget))
            drawing->setDrawingScale(k);
    });
    emit rescaled(k);
}

QRect LayoutScale::shown(const QWidget* control, const QRect& laidOut) const
{
    const int left = scaled(laidOut.x(), factor_);
    const int top = scaled(laidOut.y(), factor_);
    // A line one pixel thin stays: nothing laid out vanishes at a small scale.
    const auto length = [](int shown, int laidOut) { return laidOut > 0 ? std::max(shown, 1) : shown; };
    QRect rect(left, top, length(scaled(laidOut.x() + laidOut.width(), factor_) - left, laidOut.width()),
               length(scaled(laidOut.y() + laidOut.height(), factor_) - top, laidOut.height()));
    // Only the window's direct children take the centring offset; deeper ones move with their
    // already offset parent.
    if (control->parentWidget() == window_)
        rect.translate(offset_);
    return rect;
}

void LayoutScale::show(QWidget* control, const Control& laidOut) const
{
    control->setGeometry(shown(control, laidOut.geometry));
    if (laidOut.lineWidth > 0) {
        auto* frame = static_cast<QFrame*>(control);
        // A visible frame line never drops below 1 pixel; the mid line may vanish.
        frame->setLineWidth(std::max(1, scaled(laidOut.lineWidth, factor_)));
        frame->setMidLineWidth(scaled(laidOut.midLineWidth, factor_));
    }
    if (laidOut.iconSize.isValid())
        static_cast<QAbstractButton*>(control)->setIconSize((QSizeF(laidOut.iconSize) * factor_).toSize());
}
