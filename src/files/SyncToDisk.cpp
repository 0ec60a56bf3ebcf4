/*
 * Forces written data to disk: _commit on Windows, else fsync.
 */
#include "SyncToDisk.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

bool SyncToDisk(int fileDescriptor)
{
#ifdef _WIN32
    return _commit(fileDescriptor) == 0;
#else
    return fsync(fileDescriptor) == 0;
#endif
}
