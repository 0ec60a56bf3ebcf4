/*
 * Redraws its picture through the given callback on each non-empty resize, at the label's size and
 * device pixel ratio.
 */
#include "PictureLabel.h"

PictureLabel::PictureLabel(Draw draw, QWidget* parent) : QLabel(parent), draw_(std::move(draw)) {}

void PictureLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (!size().isEmpty())
        setPixmap(draw_(size(), devicePixelRatioF()));
}
