#pragma once

#include "RecordsSync.h"
#include "SharingStatus.h"

#include <QObject>
#include <QSqlDatabase>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class RecordsStore;

// What opening the server connection gave.
struct ServerOpened
{
    std::optional<QString> error; // for the user
    bool unreachable = false;     // the server could not be reached at all (offline)
    QString serverId;             // the server's id when opened
};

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
        QString serverShown; // host:port, for the status
        PullScope scope = PullScope::KnownControllers;
        // Opens the server connection named connection on the calling thread (the service's).
        std::function<ServerOpened(const QString& connection)> openServer;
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
    void closeServer();
    void tell(SharingStatus status);

    Setup setup_;
    QString connection_;
    std::unique_ptr<RecordsStore> local_;
    std::unique_ptr<QTimer> timer_;
    SharingStatus status_;
    bool serverOpen_ = false;
    QString serverId_;
};

Q_DECLARE_METATYPE(SharingStatus)
Q_DECLARE_METATYPE(SyncResult)
