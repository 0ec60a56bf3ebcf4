#include "SharingStatus.h"

QString SharingStatusText(const SharingStatus& status)
{
    switch (status.state) {
    case SharingStatus::State::LocalOnly:
        return QStringLiteral("Records: on this PC only");
    case SharingStatus::State::UpToDate:
        if (status.waiting > 0)
            return QStringLiteral("Records: shared (%1), %2 waiting").arg(status.server).arg(status.waiting);
        return QStringLiteral("Records: shared (%1), up to date").arg(status.server);
    case SharingStatus::State::Offline: {
        const QDateTime since = status.offlineSinceUtc.toLocalTime();
        // The day too when it was not today.
        const QString format = since.date() == QDate::currentDate() ? QStringLiteral("HH:mm")
                                                                    : QStringLiteral("yyyy-MM-dd HH:mm");
        return QStringLiteral("Records: %1 waiting, offline since %2")
            .arg(status.waiting)
            .arg(since.toString(format));
    }
    case SharingStatus::State::Failed:
        return QStringLiteral("Records: sync failed: %1").arg(status.reason);
    }
    return {};
}
