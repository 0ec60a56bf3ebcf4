#include "SetupAccess.h"

#include "AccessCode.h"
#include "AccessCodeSetting.h"

namespace {
const QString Title = QStringLiteral("Setup");

Notice lockedNotice()
{
    return WarningNotice(QStringLiteral("The setting %1 holds no valid access code, so Setup stays locked. "
                                        "Set the code again with: tessavar --set-access-code")
                             .arg(QLatin1String(AccessCodeSetting::Key)),
                         Title);
}
} // namespace

SetupAccess AskSetupAccess(const QVariant& setting, const std::function<std::optional<QString>()>& askCode)
{
    if (!AccessCode::SettingUsable(setting))
        return {false, lockedNotice()};
    const std::optional<QString> typed = askCode();
    if (!typed)
        return {};
    switch (AccessCode::Check(*typed, setting)) {
    case AccessCode::Verdict::Accepted:
        return {true, std::nullopt};
    case AccessCode::Verdict::Wrong:
        break;
    case AccessCode::Verdict::Locked:
        return {false, lockedNotice()};
    }
    return {false, WarningNotice(QStringLiteral("Wrong access code"), Title)};
}
