#pragma once

#include "Notice.h"

#include <QList>
#include <QString>

// The outcome of an acknowledged exchange.
struct AckResult
{
    bool sent = false;         // false: nothing was written (see notConnected)
    bool notConnected = false; // the port was closed (cable pulled): nothing written
    // The controller the command was meant for was lost (and maybe another one found) since its
    // values were read: nothing written.
    bool otherController = false;
    bool ok = false;   // AckOK at the end of the wait
    bool fail = false; // AckFail at the end of the wait
};

// "The controller is not connected." under the title of the action that could not write.
Notice NotConnectedNotice(const QString& title);

// "The controller was disconnected. Nothing was sent." under the title of the action.
Notice DisconnectedNotice(const QString& title);

// What to tell after an exchange: success first, then failure; both when both came, nothing when
// neither did. A closed port, or a controller lost since, tells so under the failure's title.
QList<Notice> AckNotices(const AckResult& ack, const Notice& success, const Notice& failure);
