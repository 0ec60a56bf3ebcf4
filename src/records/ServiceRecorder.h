#pragma once

#include "ControllerSession.h"
#include "RecordsStore.h"

#include <functional>

// Writes the service actions into the records store as they happen: fills in the time, the port,
// the controller's identity and where the action happened (visit, technician, PC), and tells the user
// once per run of the program when the store cannot be written (the action itself goes on).
class ServiceRecorder
{
public:
    explicit ServiceRecorder(RecordsStore& store) : store_(store) {}

    std::function<QString()> port;
    std::function<DeviceIdentity()> identity;
    std::function<ActionContext()> context;
    std::function<void(const QString& reason)> logUnwritable;

    void record(QByteArrayView command, ServiceOutcome outcome, const QString& detail = {});
    void record(QByteArrayView command, const AckResult& ack, const QString& detail = {})
    {
        record(command, OutcomeOf(ack), detail);
    }
    // A row for the controller a window works for, which may no longer be the one on the line; with
    // the reason the technician gave, when asked, kept as one line.
    void record(const DeviceIdentity& on, QByteArrayView command, ServiceOutcome outcome,
                const QString& detail = {}, const QString& reason = {});

    // Tells once per run, as a failed action row does, when another write to the store failed.
    void tellUnwritable(const std::optional<QString>& error);

    RecordsStore& store() { return store_; }

private:
    RecordsStore& store_;
    bool told_ = false;
};
