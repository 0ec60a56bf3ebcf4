#pragma once

#include <QtGlobal>

// A full file system for the test process: while an instance lives, no file can grow beyond
// bytes. A write past it fails with EFBIG ("File too large") instead of raising SIGXFSZ, just as
// a write to a full disk fails with ENOSPC.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False where the platform has no such limit; the test then skips.
    bool active() const { return active_; }

private:
    bool active_ = false;
    quint64 oldSoft_ = 0;
    void (*oldHandler_)(int) = nullptr;
};
