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

    store_.ParameterCommandReady = false;
    if (showWindow)
        showWindow();
    if (store_.ParameterCommand.size() != ParameterCommandLength || !store_.ParameterCommandReady)
        return;

    const auto upload = Commands::ParameterUpload(store_.ParameterCommand);
    if (!upload)
        return;
    const AckResult ack = link_.SendAndWait(*upload);
    for (const Notice& notice :
         AckNotices(ack, {Notice::Icon::Information, QStringLiteral("Settings modified successfully"), title},
                    {Notice::Icon::Warning, QStringLiteral("Settings modification failed"), title}))
        emit notify(notice);
}
