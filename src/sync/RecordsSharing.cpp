/*
 * Owns a SharingService on a worker thread and relays its signals on the owner's thread. restart
 * tears down any running service, parses the configured URL, then creates, moves and starts a new
 * service. The service fetches the password through a callback from its own thread, so the
 * password is guarded by a mutex.
 */
#include "RecordsSharing.h"

#include "SharingSettings.h"

#include <QMetaObject>
#include <QMutexLocker>

RecordsSharing::RecordsSharing(QString storePath, QObject* parent)
    : QObject(parent), storePath_(std::move(storePath))
{
    // Registered so that queued signals from the service thread can carry these types.
    qRegisterMetaType<SharingStatus>();
    qRegisterMetaType<SyncResult>();
}

RecordsSharing::~RecordsSharing()
{
    stop();
}

void RecordsSharing::stop()
{
    if (service_) {
        // The service's connections belong to its thread: closed there.
        QMetaObject::invokeMethod(service_, &SharingService::stop, Qt::BlockingQueuedConnection);
        service_->deleteLater();
        service_ = nullptr;
    }
    thread_.quit();
    thread_.wait();
}

void RecordsSharing::restart()
{
    stop();
    QString error;
    server_ = ServerAddress::parse(SharedServerUrl(), &error);
    status_ = SharingStatus();
    if (!server_) {
        // An empty URL means sharing is off, and the status stays default; only a non-empty URL
        // that fails to parse reports Failed with the parser's reason.
        if (!SharedServerUrl().isEmpty()) {
            status_.state = SharingStatus::State::Failed;
            status_.reason = error;
        }
        emit statusChanged(status_);
        return;
    }
    status_.server = server_->hostAndPort();
    SharingService::Setup setup{storePath_, *server_, SharedPullScope(),
                                [this](const ServerAddress&) { return password(); }};
    service_ = new SharingService(std::move(setup));
    // It is moved before the connections are made and the thread starts, so the lambdas below run
    // queued on this object's thread.
    service_->moveToThread(&thread_);
    connect(service_, &SharingService::statusChanged, this, [this](const SharingStatus& status) {
        status_ = status;
        emit statusChanged(status_);
    });
    connect(service_, &SharingService::synced, this, [this](const SyncResult& result) {
        if (result.pulled > 0)
            emit rowsArrived();
    });
    thread_.start();
    QMetaObject::invokeMethod(service_, &SharingService::start, Qt::QueuedConnection);
}

void RecordsSharing::syncNow()
{
    if (service_)
        QMetaObject::invokeMethod(service_, &SharingService::syncNow, Qt::QueuedConnection);
}

void RecordsSharing::setPassword(const QString& password)
{
    {
        QMutexLocker lock(&passwordLock_);
        password_ = password;
    }
    // The lock is released before asking for a sync.
    syncNow();
}

std::optional<QString> RecordsSharing::password() const
{
    QMutexLocker lock(&passwordLock_);
    if (password_.isEmpty())
        return std::nullopt;
    return password_;
}
