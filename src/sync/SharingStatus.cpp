#include "SharingStatus.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace {

// The waiting rows as the plural forms count them; no store ever holds more.
int waitingCount(const SharingStatus& status)
{
    return int(std::min<qint64>(status.waiting, std::numeric_limits<int>::max()));
}

} // namespace

QString SharingStatusText(const SharingStatus& status)
{
    switch (status.state) {
    case SharingStatus::State::LocalOnly:
        return QCoreApplication::translate("SharingStatus", "Records: on this PC only");
    case SharingStatus::State::UpToDate:
        if (status.waiting > 0)
            //: %1 the server's host and port; %n rows of this PC the server does not have yet
            return QCoreApplication::translate("SharingStatus", "Records: shared (%1), %n waiting", nullptr,
                                               waitingCount(status))
                .arg(status.server);
        //: %1 the server's host and port
        return QCoreApplication::translate("SharingStatus", "Records: shared (%1), up to date")
            .arg(status.server);
    case SharingStatus::State::Offline: {
        const QDateTime since = status.offlineSinceUtc.toLocalTime();
        // The day too when it was not today.
        const QString format = since.date() == QDate::currentDate() ? QStringLiteral("HH:mm")
                                                                    : QStringLiteral("yyyy-MM-dd HH:mm");
        //: %n rows of this PC the server does not have yet; %1 a time, or a date and a time
        return QCoreApplication::translate("SharingStatus", "Records: %n waiting, offline since %1", nullptr,
                                           waitingCount(status))
            .arg(since.toString(format));
    }
    case SharingStatus::State::Failed:
        return QCoreApplication::translate("SharingStatus", "Records: sync failed: %1").arg(status.reason);
    }
    return {};
}
