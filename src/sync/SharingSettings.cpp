#include "SharingSettings.h"

#include "ServerAddress.h"

#include <QSettings>

namespace {
const QString ServerKey = QStringLiteral("records/server");
const QString PullKey = QStringLiteral("records/pull");
const QString PullAll = QStringLiteral("all");
const QString PullKnown = QStringLiteral("known");
} // namespace

QString SharedServerUrl()
{
    return QSettings().value(ServerKey).toString().trimmed();
}

std::optional<QString> SetSharedServerUrl(const QString& url)
{
    const QString trimmed = url.trimmed();
    if (trimmed.isEmpty()) {
        QSettings().remove(ServerKey);
        return std::nullopt;
    }
    QString error;
    const std::optional<ServerAddress> address = ServerAddress::parse(trimmed, &error);
    if (!address)
        return error;
    // Kept in one form, and never with a password (parse refuses one).
    QSettings().setValue(ServerKey, address->text());
    return std::nullopt;
}

PullScope SharedPullScope()
{
    return QSettings().value(PullKey, PullKnown).toString() == PullAll ? PullScope::All
                                                                       : PullScope::KnownControllers;
}

void SetSharedPullScope(PullScope scope)
{
    QSettings().setValue(PullKey, scope == PullScope::All ? PullAll : PullKnown);
}
