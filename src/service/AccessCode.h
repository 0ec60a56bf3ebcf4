#pragma once

#include <QString>
#include <QVariant>

// The access code that guards the serial number setup. Only a salted PBKDF2-HMAC-SHA256 hash of a
// workshop's own code is kept, in the form "pbkdf2-sha256$<iterations>$<salt>$<key>" (salt and key
// in Base64), so the settings file does not give the code away.
namespace AccessCode {

// Enough iterations to make guessing from a copied settings file slow, few enough that Setup
// opens within a fraction of a second.
inline constexpr int Iterations = 100000;
// A hand-edited count above this could freeze the window for minutes: such a hash is malformed.
inline constexpr int MaxIterations = 1000000;

// A fresh hash of code with a random salt.
QString Hash(const QString& code, int iterations = Iterations);

enum class Verdict { Accepted, Wrong, Locked };

// True when setting is absent (the code of the delivered controller holds) or a hash of the form
// above; anything else, an old code in the clear included, must lock Setup.
bool SettingUsable(const QVariant& setting);

// The whole text, case-sensitive, nothing trimmed, against the setting (see SettingUsable).
// Compared in constant time, so the time taken does not tell how much of a guess was right.
Verdict Check(const QString& typed, const QVariant& setting);

} // namespace AccessCode
