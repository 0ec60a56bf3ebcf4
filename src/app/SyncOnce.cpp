/*
 * Makes one sync of a records store through the sharing service and words its outcome for a
 * terminal. SyncOnce builds the service, keeps the result of the synced signal emitted while
 * start() runs, stops the service and keeps its final status; OneSyncLines and OneSyncProblem only
 * read the OneSync it returns.
 */
#include "SyncOnce.h"

#include "SharingService.h"
#include "TerminalText.h"

OneSync SyncOnce(const QString& storePath, const ServerAddress& server, PullScope scope,
                 const PasswordSource& password)
{
    OneSync once;
    SharingService service({storePath, server, scope, password});
    // Sender and receiver share this thread, so the lambda runs at once when synced is emitted:
    // result is filled inside start() or not at all.
    QObject::connect(&service, &SharingService::synced, &service,
                     [&once](const SyncResult& result) { once.result = result; });
    // The first sync runs within start(); no event loop runs, so none follows.
    service.start();
    service.stop();
    once.status = service.status();
    return once;
}

QStringList OneSyncLines(const OneSync& sync)
{
    QStringList lines;
    if (sync.result)
        lines << QStringLiteral("pushed %1, pulled %2, waiting %3")
                     .arg(sync.result->pushed)
                     .arg(sync.result->pulled)
                     .arg(sync.result->waiting);
    lines << TerminalText(SharingStatusText(sync.status));
    return lines;
}

std::optional<QString> OneSyncProblem(const OneSync& sync)
{
    switch (sync.status.state) {
    case SharingStatus::State::UpToDate:
        return std::nullopt;
    case SharingStatus::State::Offline:
        return QStringLiteral("offline: %1").arg(TerminalText(sync.status.reason));
    case SharingStatus::State::Failed:
    // LocalOnly gets the same "sync failed" text as Failed.
    case SharingStatus::State::LocalOnly:
        break;
    }
    return QStringLiteral("sync failed: %1").arg(TerminalText(sync.status.reason));
}
