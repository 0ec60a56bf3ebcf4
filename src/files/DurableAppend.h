#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// Appends row to the file at path and waits until it is on the disk. A new or empty file gets
// header first. Empty on success, else the reason; what is not a regular file is refused unopened
// (see WriteTargetRefusal).
std::optional<QString> AppendDurably(const QString& path, QByteArrayView header, QByteArrayView row);
