/*
 * Prints a time with its offset from UTC in hours and minutes.
 */
#include "DateText.h"

#include <cstdlib>

QString ReportDateText(const QDateTime& when)
{
    // An offset of -19800 seconds gives -330 minutes and a size of 330, printed as "UTC-05:30".
    const int offsetMinutes = when.offsetFromUtc() / 60;
    const int size = std::abs(offsetMinutes);
    return QStringLiteral("%1 UTC%2%3:%4")
        .arg(when.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
             offsetMinutes < 0 ? QStringLiteral("-") : QStringLiteral("+"))
        .arg(size / 60, 2, 10, QLatin1Char('0'))
        .arg(size % 60, 2, 10, QLatin1Char('0'));
}
