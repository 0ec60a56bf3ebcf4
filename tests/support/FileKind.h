#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// What the name path is, not followed when it is a symbolic link: "file", "folder", "link",
// "pipe", "socket", "character device", "block device" or "missing". A test compares it before and
// after a write to see that the write left it as it was.
inline QString FileKind(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat s
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &s) != 0)
        return QStringLiteral("missing");
    if (S_ISREG(s.st_mode))
        return QStringLiteral("file");
    if (S_ISDIR(s.st_mode))
        return QStringLiteral("folder");
    if (S_ISLNK(s.st_mode))
        return QStringLiteral("link");
    if (S_ISFIFO(s.st_mode))
        return QStringLiteral("pipe");
    if (S_ISSOCK(s.st_mode))
        return QStringLiteral("socket");
    if (S_ISCHR(s.st_mode))
        return QStringLiteral("character device");
    if (S_ISBLK(s.st_mode))
        return QStringLiteral("block device");
    return QStringLiteral("other");
#else
    const QFileInfo info(path);
    if (info.isSymbolicLink())
        return QStringLiteral("link");
    if (!info.exists())
        return QStringLiteral("missing");
    return info.isDir()    ? QStringLiteral("folder")
           : info.isFile() ? QStringLiteral("file")
                           : QStringLiteral("other");
#endif
}
