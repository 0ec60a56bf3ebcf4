#pragma once

#include <QDateTime>
#include <QString>

// The date and time with the offset from UTC they were taken in, as reports print them:
// "2026-12-13 11:42 UTC+01:00".
QString ReportDateText(const QDateTime& when);
