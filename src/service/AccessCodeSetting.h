#pragma once

#include <QString>
#include <QVariant>

// Where the access code's hash lives: "service/accessCode" in Tessavar's settings file
// (~/.config/Tessavar/Tessavar.ini on Linux).
namespace AccessCodeSetting {

inline constexpr char Key[] = "service/accessCode";

// The setting as it stands; an invalid QVariant when there is none.
QVariant Load();

// Replaces the setting with a fresh hash of code; false when the settings file could not be written.
bool Store(const QString& code);

} // namespace AccessCodeSetting
