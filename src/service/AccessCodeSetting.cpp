/*
 * Reads and writes the access code's hash under Key in the program settings.
 */
#include "AccessCodeSetting.h"
#include "ProgramSettings.h"

#include "AccessCode.h"

namespace {
} // namespace

namespace AccessCodeSetting {

QVariant Load()
{
    const ProgramSettings settings;
    return settings.value(QLatin1String(Key));
}

bool Store(const QString& code)
{
    ProgramSettings settings;
    settings.setValue(QLatin1String(Key), AccessCode::Hash(code));
    // sync writes now, so status reports a failed write before Store returns.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace AccessCodeSetting
