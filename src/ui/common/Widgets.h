#pragma once

#include "Twips.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>
#include <QWidget>

// Small helpers for laying out controls by name, position and size in twips.

template <typename W, typename... Args>
W* Place(QWidget* container, const QString& name, QRect twipsGeometry, Args&&... args)
{
    auto* widget = new W(std::forward<Args>(args)..., container);
    widget->setObjectName(name);
    widget->setGeometry(twipsGeometry);
    return widget;
}

void SetBackground(QWidget* widget, const QColor& color);
void SetForeground(QWidget* widget, const QColor& color);

// Free stand-ins for the fonts the layout names.
QFont RoundedFont(qreal points);                 // for "Arial Rounded MT Bold"
QFont SansFont(qreal points, bool bold = false); // for "MS Sans Serif"

// Gives the whole program the laid-out windows' family: message boxes, input boxes and the windows
// with layouts, at the size the platform gives them. Once, when the application starts.
void UseSansFontThroughout();

QLabel* PlaceLabel(QWidget* container, const QString& name, QRect geometry, const QString& caption,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
