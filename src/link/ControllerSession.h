#pragma once

#include "ControllerState.h"

#include <QString>
#include <QtGlobal>

// Whom a window works for: the controller the link talked to when the window was opened, kept by
// value. The link starts a new session whenever it loses the controller or finds one, so a window
// can tell that what it read no longer belongs to the controller on the line, even when another
// controller now answers on the same port.
struct ControllerSession
{
    quint64 id = 0;
    DeviceIdentity identity;
    QString port; // as the Connect frame names it; empty before the controller was first found
};
