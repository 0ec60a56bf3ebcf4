#include "WriteTarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

std::optional<QString> WriteTargetRefusal(const QString& path)
{
    // exists(), isDir() and isFile() follow symbolic links; isSymbolicLink() looks at the name itself.
    const QFileInfo target(path);
    const QString shown = QDir::toNativeSeparators(path);
    // The reasons are shown in the window that saves, in the user's language; %1 is the path.
    if (target.isSymbolicLink() && !target.exists())
        return QCoreApplication::translate("WriteTarget",
                                           "%1 is a symbolic link that leads to no file (what it names is "
                                           "missing, or the links go round in a loop). It was left as it is.")
            .arg(shown);
    if (target.isDir())
        return QCoreApplication::translate("WriteTarget", "%1 is a folder, not a file. It was left as it is.")
            .arg(shown);
    if (target.exists() && !target.isFile())
        return QCoreApplication::translate(
                   "WriteTarget",
                   "%1 is not a regular file but a device, a pipe or a socket. It was left as it is.")
            .arg(shown);
    return std::nullopt;
}
