#pragma once

#include "RecordsStore.h"

#include <QByteArray>
#include <QFile>

// A records store at path holding rows over many pages, then one page in its middle overwritten in
// part as a failing disk leaves it: SQLite's quick check finds the damage. The file's bytes as left,
// empty when it could not be made.
inline QByteArray MakeDamagedStore(const QString& path)
{
    {
        RecordsStore store(path);
        if (store.open().state != StoreOpening::State::Writable)
            return {};
        const DeviceIdentity controller{"EHA4-210315", "A137", "1.07"};
        ParameterSnapshot snapshot;
        snapshot.identity = controller;
        snapshot.raw = QByteArray(200, 'r');
        for (int n = 0; n < 200; ++n) {
            const ServiceLogEntry action{QDateTime::currentDateTimeUtc(),
                                         "/dev/ttyUSB0",
                                         controller,
                                         QString::number(n),
                                         ServiceOutcome::Ok,
                                         QString(300, 'x')};
            if (store.addAction(action) || store.addSnapshot(snapshot))
                return {};
        }
    } // closed: everything is in the file itself, none left in its write-ahead log
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return {};
    QByteArray bytes = file.readAll();
    // The page size is the big-endian number at offset 16 of the header.
    const qsizetype pageSize = bytes.size() > 18 ? (uchar(bytes[16]) << 8 | uchar(bytes[17])) : 0;
    if (pageSize <= 0 || bytes.size() <= 8 * pageSize)
        return {};
    const qsizetype page = (bytes.size() / pageSize / 2) * pageSize;
    bytes.replace(page, 100, QByteArray(100, '\xA5'));
    if (!file.seek(0) || file.write(bytes) != bytes.size() || !file.flush())
        return {};
    return bytes;
}
