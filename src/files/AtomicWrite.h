#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// Replaces the file at path by content, or leaves it as it was: the bytes go to a temporary file
// that is renamed over path only when every byte reached it. Empty on success, else the reason
// (for example "No space left on device"). What is not a regular file is refused before anything is
// written (see WriteTargetRefusal); a symbolic link to a regular file stays, and its file is replaced.
std::optional<QString> WriteFileAtomically(const QString& path, QByteArrayView content);
