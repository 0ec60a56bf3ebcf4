#include "SetupAccess.h"

#include "AccessCode.h"
#include "AccessCodeSetting.h"

#include <QCoreApplication>

namespace {
// Asked for each message, once the program's translator is installed.
QString title()
{
    //: The title of the messages of the Setup button, which opens the serial number setup.
    return QCoreApplication::translate("SetupAccess", "Setup");
}

Notice lockedNotice()
{
    //: %1 is the key in the settings file, %2 the command that sets the code; keep both as they are.
    return WarningNotice(
        QCoreApplication::translate("SetupAccess", "The setting %1 holds no valid access code, so Setup "
                                                   "stays locked. Set the code again with: %2")
            .arg(QLatin1String(AccessCodeSetting::Key), QLatin1String("tessavar --set-access-code")),
        title());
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
    return {false, WarningNotice(QCoreApplication::translate("SetupAccess", "Wrong access code"), title())};
}
