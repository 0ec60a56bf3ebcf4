#pragma once

#include "Notice.h"

#include <QList>
#include <QString>

// The outcome of an acknowledged exchange.
struct AckResult
{
    bool sent = false;         // false: nothing was written (see notConnected)
    bool notConnected = false; // the port was closed (cable pulled): nothing written
    bool ok = false;           // AckOK at the end of the wait
    bool fail = false;         // AckFail at the end of the wait
};

// "The controller is not connected." under the title of the action that could not write.
Notice NotConnectedNotice(const QString& title);

// What to tell after an exchange: success first, then failure; both when both came, nothing when
// neither did. A closed port tells so under the failure's title.
QList<Notice> AckNotices(const AckResult& ack, const Notice& success, const Notice& failure);
