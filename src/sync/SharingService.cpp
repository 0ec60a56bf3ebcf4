#include "SharingService.h"

#include "RecordsStore.h"

#include <QAtomicInteger>
#include <QSqlQuery>

SharingService::SharingService(Setup setup, QObject* parent) : QObject(parent), setup_(std::move(setup))
{
    static QAtomicInteger<quint64> services;
    connection_ = QStringLiteral("tessavar-server-%1").arg(++services);
    status_.server = setup_.serverShown;
}

SharingService::~SharingService()
{
    stop();
}

void SharingService::start()
{
    local_ = std::make_unique<RecordsStore>(setup_.storePath);
    local_->open();
    timer_ = std::make_unique<QTimer>();
    timer_->setInterval(SyncIntervalMs);
    connect(timer_.get(), &QTimer::timeout, this, &SharingService::syncNow);
    timer_->start();
    syncNow();
}

void SharingService::stop()
{
    timer_.reset();
    closeServer();
    local_.reset();
}

void SharingService::closeServer()
{
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
    serverOpen_ = false;
}

void SharingService::tell(SharingStatus status)
{
    status_ = std::move(status);
    emit statusChanged(status_);
}

void SharingService::syncNow()
{
    if (!local_)
        return;
    SharingStatus status = status_;
    status.server = setup_.serverShown;
    auto offline = [&](const QString& reason) {
        if (status_.state != SharingStatus::State::Offline)
            status.offlineSinceUtc = QDateTime::currentDateTimeUtc();
        status.state = SharingStatus::State::Offline;
        status.reason = reason;
    };
    if (!local_->isWritable()) {
        status.state = SharingStatus::State::Failed;
        status.reason = local_->opening().message;
        tell(status);
        return;
    }
    if (!serverOpen_) {
        const ServerOpened opened = setup_.openServer(connection_);
        if (opened.error) {
            closeServer();
            status.waiting = serverId_.isEmpty() ? 0 : local_->unsharedCount(serverId_);
            if (opened.unreachable) {
                offline(*opened.error);
            } else {
                status.state = SharingStatus::State::Failed;
                status.reason = *opened.error;
            }
            tell(status);
            return;
        }
        serverOpen_ = true;
        serverId_ = opened.serverId;
    }
    const QSqlDatabase server = QSqlDatabase::database(connection_, false);
    const SyncResult result = RecordsSync(*local_, server, serverId_, setup_.scope).run();
    status.waiting = result.waiting;
    if (result.error) {
        // A connection that no longer answers is opened anew next time: the server may be back.
        QSqlQuery probe(server);
        const bool reachable = probe.exec(QStringLiteral("SELECT 1"));
        if (!reachable) {
            closeServer();
            offline(*result.error);
        } else {
            status.state = SharingStatus::State::Failed;
            status.reason = *result.error;
        }
    } else {
        status.state = SharingStatus::State::UpToDate;
        status.reason.clear();
        status.lastSyncUtc = QDateTime::currentDateTimeUtc();
    }
    emit synced(result);
    tell(status);
}
