#pragma once

#include <QString>

// The access code that guards the serial number setup. It is a setting ("service/accessCode" in
// Tessavar's settings), 7162 unless a workshop has set its own, so it stands in no source file as
// the only truth and can be changed without a new build.
QString ServiceAccessCode();

// True when typed is the access code exactly: the whole text, case-sensitive, nothing trimmed.
bool AccessCodeAccepted(const QString& typed);
