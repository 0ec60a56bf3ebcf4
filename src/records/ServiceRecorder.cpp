/*
 * Builds each service log entry from the current time and whatever the port, identity and context
 * callbacks give, using empty values for any callback left unset. It then hands the entry and its
 * context to the records store.
 */
#include "ServiceRecorder.h"

#include "OneLineReason.h"

void ServiceRecorder::record(QByteArrayView command, ServiceOutcome outcome, const QString& detail)
{
    // Without an identity callback, the row gets an empty identity.
    record(identity ? identity() : DeviceIdentity{}, command, outcome, detail);
}

void ServiceRecorder::record(const DeviceIdentity& on, QByteArrayView command, ServiceOutcome outcome,
                             const QString& detail, const QString& reason)
{
    ServiceLogEntry entry;
    entry.timeUtc = QDateTime::currentDateTimeUtc();
    entry.port = port ? port() : QString();
    entry.identity = on;
    entry.command = LoggedCommand(command);
    entry.outcome = outcome;
    entry.detail = detail;
    ActionContext where = context ? context() : ActionContext{};
    where.reason = OneLineReason(reason); // what was typed never spans lines in the records
    tellUnwritable(store_.addAction(entry, where));
}

void ServiceRecorder::tellUnwritable(const std::optional<QString>& error)
{
    // told_ is set only after a callback was actually told, so a failure while logUnwritable is
    // unset does not use up the one notice.
    if (error && !told_ && logUnwritable) {
        told_ = true;
        logUnwritable(*error);
    }
}
