#include "AccessCode.h"

#include <QSettings>

QString ServiceAccessCode()
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tessavar"),
                             QStringLiteral("Tessavar"));
    return settings.value(QStringLiteral("service/accessCode"), QStringLiteral("7162")).toString();
}

bool AccessCodeAccepted(const QString& typed)
{
    const QString code = ServiceAccessCode();
    return !code.isEmpty() && typed == code;
}
