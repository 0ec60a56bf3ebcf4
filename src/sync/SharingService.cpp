/*
 * Keeps a local RecordsStore in step with the records server. start() opens the store, starts a
 * repeating timer and syncs once. Each syncNow() connects if needed, runs RecordsSync, and turns
 * the outcome into a SharingStatus sent through statusChanged. The server connection is kept
 * between syncs and dropped only when a probe shows it no longer answers, so the next sync
 * reconnects. After stop() the store is gone and syncNow() does nothing.
 */
#include "SharingService.h"

#include "RecordsStore.h"
#include "ServerSchema.h"

#include <QSqlQuery>

SharingService::SharingService(Setup setup, QObject* parent) : QObject(parent), setup_(std::move(setup))
{
    // Filled in here so status() names the server even before the first sync.
    status_.server = setup_.server.hostAndPort();
}

SharingService::~SharingService()
{
    stop();
}

void SharingService::start()
{
    local_ = std::make_unique<RecordsStore>(setup_.storePath);
    local_->open();
    // The timer has no parent and is made inside start(), so it belongs to the thread start() runs
    // on.
    timer_ = std::make_unique<QTimer>();
    timer_->setInterval(SyncIntervalMs);
    connect(timer_.get(), &QTimer::timeout, this, &SharingService::syncNow);
    timer_->start();
    // The first sync runs now instead of waiting a full interval.
    syncNow();
}

void SharingService::stop()
{
    // The timer goes first so that no further tick reaches syncNow() while the store is being torn
    // down.
    timer_.reset();
    server_.reset();
    local_.reset();
}

void SharingService::tell(SharingStatus status)
{
    status_ = std::move(status);
    emit statusChanged(status_);
}

std::optional<ServerProblem> SharingService::connectServer()
{
    if (server_)
        return std::nullopt;
    auto connection = std::make_unique<ServerConnection>(UniqueConnectionName(QStringLiteral("sharing")));
    if (auto problem = connection->open(setup_.server, setup_.password))
        return problem;
    QString error;
    const std::optional<ServerInfo> info = ReadServerInfo(connection->database(), &error);
    if (!info)
        return ServerProblem{ServerFailure::Other, error};
    // An older version that ReadServerInfo accepts is refused here. Since it counts as Other, the
    // status becomes Failed, not Offline.
    if (info->version != ServerSchemaVersion)
        return ServerProblem{ServerFailure::Other,
                             //: "tessavar-records init-server" is a command to type, left as it is
                             tr("the server's records are of version %1; run tessavar-records "
                                "init-server to bring them up to date")
                                 .arg(info->version)};
    serverId_ = info->id.toString(QUuid::WithoutBraces);
    server_ = std::move(connection);
    return std::nullopt;
}

void SharingService::syncNow()
{
    if (!local_)
        return;
    SharingStatus status = status_;
    status.server = setup_.server.hostAndPort();
    auto offline = [&](const QString& reason) {
        // This compares with the previous status_, so offlineSinceUtc keeps the time of the first
        // offline sync in a row.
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
    if (const auto problem = connectServer()) {
        // The rows waiting for the server last known; all of them before the first sync.
        status.waiting = local_->unsharedCount(serverId_);
        if (problem->failure == ServerFailure::Unreachable) {
            offline(problem->message);
        } else {
            status.state = SharingStatus::State::Failed;
            status.reason = problem->message;
        }
        tell(status);
        return;
    }
    const QSqlDatabase server = server_->database();
    const SyncResult result = RecordsSync(*local_, server, serverId_, setup_.scope).run();
    status.waiting = result.waiting;
    if (result.error) {
        // A connection that no longer answers is made anew next time: the server may be back.
        QSqlQuery probe(server);
        // A failed query on a connection that still answers is reported as Failed. Only a dead
        // connection means Offline.
        if (!probe.exec(QStringLiteral("SELECT 1"))) {
            server_.reset();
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
