#include "ParameterExchange.h"

#include "Commands.h"

namespace {
const QString Title = QStringLiteral("Settings");
}

ParameterExchange::ParameterExchange(ControllerLink& link, ParameterStore& store, QObject* parent)
    : QObject(parent), link_(link), store_(store)
{
    // Every "P" reply is decoded, also one that arrives outside the exchange.
    connect(&link_, &ControllerLink::parametersReceived, this,
            [this](const QByteArray& reply) { store_.decode(reply); });
}

void ParameterExchange::clickParameters()
{
    if (link_.isWaiting())
        return;
    if (!link_.portOpen()) {
        emit notify(NotConnectedNotice(Title));
        return;
    }
    const int decodedBefore = store_.decodedReplies;
    const bool received = link_.RequestParameters();
    // A reply that could not be decoded would leave old or zero settings in the window, and a
    // Modify from there would send them, calibration values included.
    if (!received || store_.decodedReplies == decodedBefore)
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
         AckNotices(ack, InformationNotice(QStringLiteral("Settings modified successfully"), Title),
                    WarningNotice(QStringLiteral("Settings modification failed"), Title)))
        emit notify(notice);
}
