#pragma once

#include "ControllerSession.h"
#include "ServiceLog.h"

#include <functional>

// Writes the rows of the service log as the service actions happen: fills in the time, the port
// and the controller's identity, and tells the user once per run of the program when the log
// cannot be written (the action itself goes on).
class ServiceRecorder
{
public:
    explicit ServiceRecorder(ServiceLog& log) : log_(log) {}

    std::function<QString()> port;
    std::function<DeviceIdentity()> identity;
    std::function<void(const QString& reason)> logUnwritable;

    void record(QByteArrayView command, ServiceOutcome outcome, const QString& detail = {});
    void record(QByteArrayView command, const AckResult& ack, const QString& detail = {})
    {
        record(command, OutcomeOf(ack), detail);
    }
    // A row for the controller a window works for, which may no longer be the one on the line.
    void record(const DeviceIdentity& on, QByteArrayView command, ServiceOutcome outcome,
                const QString& detail = {});

    ServiceLog& log() { return log_; }

private:
    void append(const DeviceIdentity& on, QByteArrayView command, ServiceOutcome outcome,
                const QString& detail);

    ServiceLog& log_;
    bool told_ = false;
};
