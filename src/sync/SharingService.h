#pragma once

#include "RecordsSync.h"
#include "ServerConnection.h"
#include "SharingStatus.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class RecordsStore;

// Keeps a PC's records store shared with a records server, on a thread of its own with its own
// connections to both: a sync when started, when asked (a controller found or lost, the user) and
// every 30 s, and its status after each. Move it to its thread, then call start() there.
class SharingService : public QObject
{
    Q_OBJECT
public:
    struct Setup
    {
        QString storePath;
        ServerAddress server;
        PullScope scope = PullScope::KnownControllers;
        // Asked on the service's thread when the server wants a password ~/.pgpass does not hold.
        PasswordSource password;
    };

    static constexpr int SyncIntervalMs = 30000;

    explicit SharingService(Setup setup, QObject* parent = nullptr);
    ~SharingService() override;

    const SharingStatus& status() const { return status_; }

public slots:
    void start();
    void syncNow();
    void stop();

signals:
    void statusChanged(const SharingStatus& status);
    void synced(const SyncResult& result);

private:
    // Connects when not connected; nothing when connected, else why not and whether the server could
    // not be reached at all.
    std::optional<ServerProblem> connectServer();
    void tell(SharingStatus status);

    Setup setup_;
    std::unique_ptr<RecordsStore> local_;
    std::unique_ptr<ServerConnection> server_;
    std::unique_ptr<QTimer> timer_;
    SharingStatus status_;
    QString serverId_;
};

Q_DECLARE_METATYPE(SharingStatus)
Q_DECLARE_METATYPE(SyncResult)
