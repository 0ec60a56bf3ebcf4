#include "BoundedRead.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

BoundedRead refused(const QString& reason)
{
    return {QByteArray(), reason};
}

// The reasons are shown in the window that reads the file, in the user's language.
QString notRegular()
{
    return QCoreApplication::translate("BoundedRead",
                                       "This is not a regular file (it is a folder, a device or a pipe).");
}

} // namespace

BoundedRead ReadBoundedFile(const QString& path, qint64 limit)
{
    // Looked at before opening: opening a pipe blocks until someone writes to it.
    const QFileInfo info(path);
    if (!info.exists())
        return refused(QCoreApplication::translate("BoundedRead", "The file does not exist."));
    if (!info.isFile())
        return refused(notRegular());

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return refused(file.errorString());
    if (file.isSequential()) // it was swapped for something else since it was looked at
        return refused(notRegular());

    // One byte beyond the limit tells a file that is too large; size() is only a hint for the
    // first allocation, as a file may grow while it is read.
    const qint64 wanted = limit + 1;
    QByteArray content(qsizetype(std::clamp<qint64>(file.size() + 1, 1, wanted)), Qt::Uninitialized);
    qint64 got = 0;
    for (;;) {
        const qint64 n = file.read(content.data() + got, content.size() - got);
        if (n < 0)
            return refused(file.errorString());
        if (n == 0)
            break;
        got += n;
        if (got == wanted)
            break;
        if (got == content.size())
            content.resize(qsizetype(std::min(wanted, got * 2)));
    }
    if (got > limit)
        return refused(
            QCoreApplication::translate("BoundedRead", "The file is larger than %1 bytes.").arg(limit));
    content.resize(qsizetype(got));
    return {content, QString()};
}
