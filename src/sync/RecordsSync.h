#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

#include <optional>

class RecordsStore;

// Which rows of other PCs a PC takes in from the server.
enum class PullScope {
    KnownControllers, // of the controllers this PC has records of
    All,
};

struct SyncResult
{
    qint64 pushed = 0;  // rows of this PC the server received
    qint64 pulled = 0;  // rows of other PCs taken in
    qint64 waiting = 0; // rows of this PC the server still lacks
    std::optional<QString> error;
};

// One sync of a local records store with a records server: first the rows the server lacks go up,
// batch by batch, then the rows other PCs recorded come down. Every batch is one transaction on each
// side and the local marks move only after the server committed, so a sync broken off anywhere loses
// nothing, and a batch sent again is kept once.
class RecordsSync
{
    Q_DECLARE_TR_FUNCTIONS(RecordsSync)

public:
    // server: an open connection to a set-up server whose id is serverId.
    RecordsSync(RecordsStore& local, QSqlDatabase server, QString serverId, PullScope scope);

    SyncResult run();

    // Rows per push batch, and numbers of the server's seq per pull page (so at most that many rows).
    static constexpr int PushBatch = 2000;
    static constexpr int PullBatch = 2000;

private:
    std::optional<QString> push(SyncResult& result);
    std::optional<QString> pull(SyncResult& result);

    RecordsStore& local_;
    QSqlDatabase server_;
    QString serverId_;
    PullScope scope_;
};
