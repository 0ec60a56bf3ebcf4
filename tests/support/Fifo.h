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

// Runs use (a read or a write) on another thread and tells whether it returned within a few
// seconds. If it waits on the pipe, a reader and a writer come, so that it returns and the test can
// fail instead of hang; they stay until it has returned, so that a write finds its reader.
template <typename Use> bool ReturnsWithoutWaiting(const QString& fifo, Use use)
{
    auto call = std::async(std::launch::async, use);
    if (call.wait_for(std::chrono::seconds(5)) == std::future_status::ready)
        return true;
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(fifo);
    const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
#endif
    call.wait();
#ifdef Q_OS_UNIX
    for (const int fd : {writer, reader})
        if (fd >= 0)
            ::close(fd);
#endif
    return false;
}
