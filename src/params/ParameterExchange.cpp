#include "ParameterExchange.h"

#include "Commands.h"
#include "ParameterReview.h"

namespace {
// Asked for each message, once the program's translator is installed.
QString title()
{
    //: The title of the messages about the controller's parameters.
    return ParameterExchange::tr("Settings");
}
} // namespace

ParameterExchange::ParameterExchange(ControllerLink& link, ParameterStore& store, ServiceRecorder* recorder,
                                     QObject* parent)
    : QObject(parent), link_(link), store_(store), recorder_(recorder)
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
        emit notify(NotConnectedNotice(title()));
        return;
    }
    const ControllerSession session = link_.session();
    const int decodedBefore = store_.decodedReplies;
    const bool received = link_.RequestParameters();
    // A reply that could not be decoded would leave old or zero settings in the window, and a
    // Modify from there would send them, calibration values included.
    if (!received || store_.decodedReplies == decodedBefore || !link_.isCurrent(session))
        return;

    const ParameterSet read = store_.set; // what the window shows as the controller's
    const std::optional<ParameterChange> change = showWindow ? showWindow(read, session) : std::nullopt;
    if (!change)
        return;
    const QString detail = ChangeDetail(ChangedFields(read, change->set));
    const auto upload = change->command.size() == ParameterCommandLength
                            ? Commands::ParameterUpload(change->command)
                            : std::nullopt;
    if (!upload) {
        if (recorder_)
            recorder_->record(session.identity, change->command.left(3).toLatin1(), ServiceOutcome::NotSent,
                              QStringLiteral("refused: the command is not 67 characters long; ") + detail);
        return;
    }
    // The window ran the event loop: the controller whose block this is may be gone, and another
    // one may answer on its port. Its block, calibration and password included, never goes there.
    const AckResult ack = link_.SendAndWait(*upload, session);
    if (recorder_)
        recorder_->record(session.identity, *upload, OutcomeOf(ack), detail, change->reason);
    if (ack.sent) {
        store_.set = change->set;
        emit uploaded(session.identity, change->set, *upload);
    }
    for (const Notice& notice :
         AckNotices(ack, InformationNotice(tr("Settings modified successfully"), title()),
                    WarningNotice(tr("Settings modification failed"), title())))
        emit notify(notice);
}
