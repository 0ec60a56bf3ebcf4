#pragma once

#include "Notice.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

// The outcome of a click of Setup: whether the serial number frame opens, and what to tell.
struct SetupAccess
{
    bool granted = false;
    std::optional<Notice> notice;
};

// Asks for the access code and checks it against setting (AccessCodeSetting::Load()). askCode
// returns what was typed, nothing when cancelled. A setting that cannot be checked locks Setup
// without asking; a cancelled prompt tells nothing.
SetupAccess AskSetupAccess(const QVariant& setting, const std::function<std::optional<QString>()>& askCode);
