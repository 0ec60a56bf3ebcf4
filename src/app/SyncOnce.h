#pragma once

#include "RecordsSync.h"
#include "ServerConnection.h"
#include "SharingStatus.h"

#include <QString>
#include <QStringList>

#include <optional>

// One sync of a records store with a server, as the sharing service makes it, for a program that ends
// after it.
struct OneSync
{
    SharingStatus status;             // UpToDate, Offline or Failed
    std::optional<SyncResult> result; // nothing when no sync began (no connection, a store not writable)
};

// Makes the store at storePath when there is none yet.
OneSync SyncOnce(const QString& storePath, const ServerAddress& server, PullScope scope,
                 const PasswordSource& password);

// What it did, when a sync began ("pushed 3, pulled 0, waiting 0"), then the status as the status bar
// shows it ("Records: shared (host:port), up to date"); fit for a terminal.
QStringList OneSyncLines(const OneSync& sync);

// Why the server does not have every row: "offline: REASON" or "sync failed: REASON"; nothing when it
// has them.
std::optional<QString> OneSyncProblem(const OneSync& sync);
