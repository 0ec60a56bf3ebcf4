/*
 * Helpers that colour widgets through their palettes, build the layout's fonts as ordered lists of
 * fallback families, and place labels: PlaceLabel creates the label through Place, which names it
 * and sets its geometry, then aligns its text.
 */
#include "Widgets.h"

#include <QApplication>

void SetBackground(QWidget* widget, const QColor& color)
{
    QPalette pal = widget->palette();
    // Window colours plain widgets and Base fills text-entry widgets, so one colour reaches both.
    pal.setColor(QPalette::Window, color);
    pal.setColor(QPalette::Base, color);
    widget->setPalette(pal);
    // Without auto-fill, a child widget paints no Window background, and the colour would not
    // show.
    widget->setAutoFillBackground(true);
}

void SetForeground(QWidget* widget, const QColor& color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::Text, color);
    widget->setPalette(pal);
}

QFont RoundedFont(qreal points)
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial Rounded MT Bold"), QStringLiteral("Comfortaa"),
                      QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

QFont SansFont(qreal points, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void UseSansFontThroughout()
{
    QFont font = QApplication::font();
    // Only the families are swapped; the platform's point size stays.
    font.setFamilies(SansFont(font.pointSizeF()).families());
    QApplication::setFont(font);
}

QLabel* PlaceLabel(QWidget* container, const QString& name, QRect geometry, const QString& caption,
                   Qt::Alignment alignment)
{
    auto* label = Place<QLabel>(container, name, geometry, caption);
    label->setAlignment(alignment);
    return label;
}
