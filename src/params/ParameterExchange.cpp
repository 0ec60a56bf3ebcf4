#include "ParameterExchange.h"

#include "Commands.h"

ParameterExchange::ParameterExchange(ControllerLink& link, ParameterStore& store, QObject* parent)
    : QObject(parent), link_(link), store_(store)
{
}

void ParameterExchange::clickParameters()
{
    if (link_.isWaiting())
        return;
    const QString title = QStringLiteral("Settings");
    if (!link_.portOpen()) {
        emit notify(NotConnectedNotice(title));
        return;
    }
    const int decodedBefore = store_.decodedReplies;
    link_.write(Commands::RequestParameters());
    link_.state().ParamsReceived = false;
    link_.WaitTick(ControllerLink::WaitAckMs);
    // A reply that could not be decoded would leave old or zero settings in the window, and a
    // Modify from there would send them, calibration values included.
    if (!link_.state().ParamsReceived || store_.decodedReplies == decodedBefore)
        return;

    const std::optional<ParameterChange> change = showWindow ? showWindow(store_.set) : std::nullopt;
    if (!change)
        return;
    store_.set = change->set;
    if (change->command.size() != ParameterCommandLength)
        return;

    const auto upload = Commands::ParameterUpload(change->command);
    if (!upload)
        return;
    const AckResult ack = link_.SendAndWait(*upload);
    for (const Notice& notice :
         AckNotices(ack, {Notice::Icon::Information, QStringLiteral("Settings modified successfully"), title},
                    {Notice::Icon::Warning, QStringLiteral("Settings modification failed"), title}))
        emit notify(notice);
}
