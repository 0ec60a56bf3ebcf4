#include "DurableAppend.h"

#include "SyncToDisk.h"
#include "WriteTarget.h"

#include <QCoreApplication>
#include <QFile>

std::optional<QString> AppendDurably(const QString& path, QByteArrayView header, QByteArrayView row)
{
    // Looked at before opening: opening a pipe for writing waits for a reader.
    if (auto refusal = WriteTargetRefusal(path))
        return refusal;
    QFile file(path);
    // Unbuffered: a write that fails is seen at once, not at a later flush.
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered))
        return file.errorString();
    const QByteArray text = file.size() == 0 ? header.toByteArray() + row.toByteArray() : row.toByteArray();
    if (file.write(text) != text.size())
        return file.errorString();
    if (!SyncToDisk(file.handle()))
        return QCoreApplication::translate("DurableAppend", "The file could not be written to the disk.");
    return std::nullopt;
}
