/*
 * Lowers the soft RLIMIT_FSIZE to bytes and ignores SIGXFSZ while the instance lives; the
 * destructor restores the old soft limit and handler only when setting the limit succeeded. Off
 * Unix both do nothing.
 */
#include "FileSizeLimit.h"

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    rlimit limit{};
    // A hard limit below bytes leaves everything unchanged.
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 ||
        (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < rlim_t(bytes)))
        return;
    oldSoft_ = quint64(limit.rlim_cur);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = rlim_t(bytes);
    active_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    if (!active_)
        return;
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(oldSoft_);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler_);
}
#else
FileSizeLimit::FileSizeLimit(qint64) {}
FileSizeLimit::~FileSizeLimit() {}
#endif
