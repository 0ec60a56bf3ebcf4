#pragma once

// Waits until what was written to the open file descriptor is on the disk.
bool SyncToDisk(int fileDescriptor);
