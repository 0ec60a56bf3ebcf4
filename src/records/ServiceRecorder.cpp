#include "ServiceRecorder.h"

void ServiceRecorder::record(QByteArrayView command, ServiceOutcome outcome, const QString& detail)
{
    append(identity ? identity() : DeviceIdentity{}, command, outcome, detail);
}

void ServiceRecorder::record(const DeviceIdentity& on, QByteArrayView command, ServiceOutcome outcome,
                             const QString& detail)
{
    append(on, command, outcome, detail);
}

void ServiceRecorder::append(const DeviceIdentity& on, QByteArrayView command, ServiceOutcome outcome,
                             const QString& detail)
{
    ServiceLogEntry entry;
    entry.timeUtc = QDateTime::currentDateTimeUtc();
    entry.port = port ? port() : QString();
    entry.identity = on;
    entry.command = LoggedCommand(command);
    entry.outcome = outcome;
    entry.detail = detail;
    const auto error = log_.append(entry);
    if (error && !told_ && logUnwritable) {
        told_ = true;
        logUnwritable(*error);
    }
}
