#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// Replaces the file at path by content, or leaves it as it was: the bytes go to a temporary file
// that is renamed over path only when every byte reached it. Empty on success, else the reason
// (for example "No space left on device").
std::optional<QString> WriteFileAtomically(const QString& path, QByteArrayView content);
