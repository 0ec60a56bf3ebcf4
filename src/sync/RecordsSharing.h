#pragma once

#include "ServerAddress.h"
#include "SharingService.h"
#include "SharingStatus.h"

#include <QMutex>
#include <QObject>
#include <QThread>

#include <optional>

// The program's side of sharing its records store: runs a SharingService on a thread of its own for
// the server in the settings, tells its status on the program's thread, and keeps a password typed
// by the user in memory only, for this run.
class RecordsSharing : public QObject
{
    Q_OBJECT
public:
    explicit RecordsSharing(QString storePath, QObject* parent = nullptr);
    ~RecordsSharing() override;

    // Starts sharing with the server in the settings, or stops when none is set (again after the
    // settings changed).
    void restart();
    // A sync now (a controller was found or lost; the user asked).
    void syncNow();
    // The password of the server's user, asked for by the program; used from the next sync on.
    void setPassword(const QString& password);

    const SharingStatus& status() const { return status_; }
    std::optional<ServerAddress> server() const { return server_; }

signals:
    void statusChanged(const SharingStatus& status);
    // A sync took in rows recorded on other PCs.
    void rowsArrived();

private:
    void stop();
    std::optional<QString> password() const;

    QString storePath_;
    std::optional<ServerAddress> server_;
    QThread thread_;
    SharingService* service_ = nullptr; // lives on thread_
    SharingStatus status_;
    mutable QMutex passwordLock_;
    QString password_;
};
