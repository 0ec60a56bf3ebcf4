#pragma once

#include <QByteArray>
#include <QString>

// The content of a file, or why it was not read.
struct BoundedRead
{
    QByteArray content;
    QString error; // empty when the whole file was read

    bool ok() const { return error.isEmpty(); }
};

// Reads a regular file of at most limit bytes. Anything else is refused without being opened for
// long: a device or a pipe (whose opening could wait for a writer and whose reading could never
// end), and a file that holds more than limit bytes, whatever its size claims.
BoundedRead ReadBoundedFile(const QString& path, qint64 limit);
