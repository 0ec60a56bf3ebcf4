/*
 * Folds typed text into one trimmed line: whitespace runs become one space, and control characters
 * are dropped.
 */
#include "OneLineReason.h"

QString OneLineReason(const QString& typed)
{
    QString line;
    line.reserve(typed.size());
    for (const QChar c : typed) {
        if (c.isSpace())
            line += QLatin1Char(' ');
        else if (c.category() != QChar::Other_Control)
            line += c;
    }
    return line.simplified();
}
