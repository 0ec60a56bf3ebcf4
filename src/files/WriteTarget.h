#pragma once

#include <QString>

#include <optional>

// Why a save must not write to path, or nothing when it may. A save writes only a regular file, a
// symbolic link that leads to one (the file it leads to is written), or a name where nothing is
// yet. A folder, a device, a pipe or a socket is refused, as is a link that leads nowhere or round
// in a loop: replacing it by a file would destroy what it is. The reason names the path.
std::optional<QString> WriteTargetRefusal(const QString& path);
