#pragma once

#include <QString>

#include <optional>

// The form a workshop's own access code must have to be stored. It is typed blind in the Setup prompt
// (a masked line box), so it holds only what every keyboard types there the same way: printable ASCII,
// the blank included, but no control character, nothing an input method composes, and no blank at
// either end, where it cannot be seen.
namespace AccessCode {

inline constexpr int MinLength = 4; // as long as the code Tessavar is delivered with
inline constexpr int MaxLength = 64;

enum class FormFault { TooShort, TooLong, ControlCharacter, NotAscii, BlankAtEnd };

// The first fault of code, checked in the order above; nothing when it may be stored.
std::optional<FormFault> FindFormFault(const QString& code);

// Why a code with that fault is refused, one sentence for the user; the code itself is never quoted.
QString FormFaultText(FormFault fault);

} // namespace AccessCode
