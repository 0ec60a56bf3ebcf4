#pragma once

#include <QFile>
#include <QString>

#include <chrono>
#include <future>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// A named pipe nobody writes to: opening it for reading waits for a writer. Returns false where
// the platform has none.
inline bool MakeFifo(const QString& path)
{
#ifdef Q_OS_UNIX
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#else
    Q_UNUSED(path);
    return false;
#endif
}

// Runs read on another thread and tells whether it returned within a few seconds. If it waits on
// the pipe, a writer comes and goes so that it returns and the test can fail instead of hang.
template <typename Read> bool ReturnsWithoutWaiting(const QString& fifo, Read read)
{
    auto reading = std::async(std::launch::async, read);
    if (reading.wait_for(std::chrono::seconds(5)) == std::future_status::ready)
        return true;
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
#endif
    reading.wait();
    return false;
}
