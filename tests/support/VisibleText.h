#pragma once

#include <QString>

// A caption as the user reads it: without the '&' that marks its Alt key ("&&" shows one '&').
inline QString VisibleText(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}
