/*
 * Turns an exchange's outcome into the messages to show. A lost controller or a closed port gives
 * one warning under the failure's title; otherwise success comes before failure, both may appear,
 * or none.
 */
#include "AckNotices.h"

#include <QCoreApplication>

Notice NotConnectedNotice(const QString& title)
{
    return WarningNotice(QCoreApplication::translate("AckNotices", "The controller is not connected."),
                         title);
}

Notice DisconnectedNotice(const QString& title)
{
    return WarningNotice(
        QCoreApplication::translate("AckNotices", "The controller was disconnected. Nothing was sent."),
        title);
}

QList<Notice> AckNotices(const AckResult& ack, const Notice& success, const Notice& failure)
{
    // A lost controller wins over a closed port when both flags are set.
    if (ack.otherController)
        return {DisconnectedNotice(failure.title)};
    if (ack.notConnected)
        return {NotConnectedNotice(failure.title)};
    QList<Notice> notices;
    if (ack.ok)
        notices.append(success);
    if (ack.fail)
        notices.append(failure);
    return notices;
}
