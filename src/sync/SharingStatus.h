#pragma once

#include <QDateTime>
#include <QString>

// How far this PC's records are shared with the records server, for the status bar and the Devices
// window.
struct SharingStatus
{
    enum class State {
        LocalOnly, // no server is set
        UpToDate,  // the last sync got through and nothing waits
        Offline,   // the server cannot be reached; rows wait
        Failed,    // the server answered but the sync failed
    };
    State state = State::LocalOnly;
    QString server;     // host (and port) of the server
    qint64 waiting = 0; // rows of this PC the server does not have yet
    QDateTime offlineSinceUtc;
    QString reason;        // why a sync failed or the server cannot be reached
    QDateTime lastSyncUtc; // the last sync that got through
};

// "Records: shared (server), up to date", "Records: 3 waiting, offline since 10:42", "Records: sync
// failed: reason", "Records: on this PC only". Times in local time.
QString SharingStatusText(const SharingStatus& status);
