#pragma once

#include <QRect>
#include <QtMath>

// The layout is drawn in twips: 15 to a pixel at 96 dots per inch.
inline int Px(double twips)
{
    return qRound(twips / 15.0);
}

inline double ToTwips(int pixels)
{
    return pixels * 15.0;
}

inline QRect TwipsRect(double left, double top, double width, double height)
{
    return {Px(left), Px(top), Px(width), Px(height)};
}
