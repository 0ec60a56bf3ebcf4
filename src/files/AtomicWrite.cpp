#include "AtomicWrite.h"

#include "WriteTarget.h"

#include <QSaveFile>

std::optional<QString> WriteFileAtomically(const QString& path, QByteArrayView content)
{
    // Looked at first: QSaveFile renames its file over whatever has the name, a device or a pipe
    // as well, and replaces a link that loops by a file.
    if (auto refusal = WriteTargetRefusal(path))
        return refusal;
    QSaveFile file(path);
    // Unbuffered: a buffered QSaveFile loses the error of its last flush and commit() then
    // renames a short or empty file over the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // A full disk first takes part of a write without an error; the write after it names the
    // reason ("No space left on device").
    for (qsizetype done = 0; done < content.size();) {
        const qint64 written = file.write(content.data() + done, content.size() - done);
        if (written <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting(); // the temporary file goes, the old file stays
            return reason;
        }
        done += qsizetype(written);
    }
    // Again just before the rename, in case the name was given to something else meanwhile.
    if (auto refusal = WriteTargetRefusal(path)) {
        file.cancelWriting();
        return refusal;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
