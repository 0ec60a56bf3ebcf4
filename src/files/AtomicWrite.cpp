#include "AtomicWrite.h"

#include <QSaveFile>

std::optional<QString> WriteFileAtomically(const QString& path, QByteArrayView content)
{
    QSaveFile file(path);
    // Unbuffered: a buffered QSaveFile loses the error of its last flush and commit() then
    // renames a short or empty file over the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (file.write(content.data(), content.size()) != content.size()) {
        const QString reason = file.errorString();
        file.cancelWriting(); // the temporary file goes, the old file stays
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
