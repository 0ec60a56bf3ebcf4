#include "ServiceRecorder.h"

void ServiceRecorder::record(QByteArrayView command, ServiceOutcome outcome, const QString& detail)
{
    ServiceLogEntry entry;
    entry.timeUtc = QDateTime::currentDateTimeUtc();
    entry.port = port ? port() : QString();
    entry.identity = identity ? identity() : DeviceIdentity{};
    entry.command = LoggedCommand(command);
    entry.outcome = outcome;
    entry.detail = detail;
    const auto error = log_.append(entry);
    if (error && !told_ && logUnwritable) {
        told_ = true;
        logUnwritable(*error);
    }
}
