#pragma once

#include "ControlPanel.h"
#include "ControllerLink.h"
#include "FakeSerialPort.h"
#include "Notice.h"
#include "RemoteSetPoint.h"

#include <QByteArray>
#include <QStringList>

// A control panel and its link on a fake controller at port n that answers as scripted. What the
// panel told the user is kept as "title: text".
struct ConnectedController
{
    static inline const QByteArray Identity = "@V123ABCDEF1234S001\r";

    // How the controller was reached: its port opened directly, or found by the port scan, whose
    // writes are then forgotten. Only a controller the scan found counts as connected to the link,
    // which then also asks it things of its own accord (its identity after a new serial number).
    enum class Reached { PortOpened, ByScan };

    FakeSerialPort port;
    ControllerLink link{port};
    RemoteSetPoint remote{link};
    ControlPanel panel{link, remote};
    QStringList notices;

    explicit ConnectedController(Reached how = Reached::PortOpened, int n = 1, int replyDelayMs = 10)
    {
        QObject::connect(&panel, &ControlPanel::notify, &panel,
                         [this](const Notice& notice) { notices << notice.title + ": " + notice.text; });
        if (how == Reached::PortOpened) {
            port.openOnController(n, replyDelayMs);
            return;
        }
        port.placeController(n, Identity);
        port.replyDelayMs = replyDelayMs;
        if (!panel.connectController())
            qFatal("the fake controller on port %d was not found", n);
        port.writes.clear();
    }
};
