#include "AccessCodeSetting.h"

#include "AccessCode.h"

#include <QSettings>

namespace {
const QString Organisation = QStringLiteral("Tessavar");
const QString Application = QStringLiteral("Tessavar");
} // namespace

namespace AccessCodeSetting {

QVariant Load()
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, Organisation, Application);
    return settings.value(QLatin1String(Key));
}

QString FileName()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, Organisation, Application).fileName();
}

bool Store(const QString& code)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, Organisation, Application);
    settings.setValue(QLatin1String(Key), AccessCode::Hash(code));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace AccessCodeSetting
