/*
 * Holds what the Connect frame and the control panel show as a PanelView, and changes it on a port
 * scan, a Run or Monitor click, or a lost connection. Each change ends with viewChanged so the
 * window can copy the view onto its widgets. The Run and Monitor captions are the mode itself:
 * each click compares its caption with Scan or Monitor to choose between starting and stopping
 * polling on the link.
 */
#include "ControlPanel.h"

namespace {
const QString Scan = QStringLiteral("Scan");
const QString Stop = QStringLiteral("Stop");
const QString Monitor = QStringLiteral("Monitor");
const QString ExitMonitor = QStringLiteral("Exit Monitor");
} // namespace

QString UsbPortCaption(bool found, int port)
{
    return found ? QStringLiteral("USB Port: %1").arg(port) : QStringLiteral("USB Port: Not Found");
}

ControlPanel::ControlPanel(ControllerLink& link, QObject* parent) : QObject(parent), link_(link)
{
    // A lost connection changes only the caption; the enabled flags stay as they were.
    connect(&link_, &ControllerLink::connectionLost, this, [this] {
        view_.connectCaption = QStringLiteral("Not Connected");
        emit viewChanged();
    });
}

bool ControlPanel::connectController()
{
    const bool found = link_.Connect();
    view_.usbCaption = UsbPortCaption(found, link_.cm().commPort());
    if (found) {
        view_.connectCaption = QStringLiteral("Connected");
    } else {
        view_.runEnabled = false;
        view_.controlPanelEnabled = false;
    }
    emit viewChanged();
    return found;
}

void ControlPanel::clickRun()
{
    if (view_.runCaption == Scan) {
        link_.startPolling(false);
        view_.runCaption = Stop;
        view_.controlPanelEnabled = false;
    } else {
        link_.stopPolling();
        view_.runCaption = Scan;
        view_.controlPanelEnabled = true;
    }
    emit viewChanged();
}

void ControlPanel::clickMonitor()
{
    // Entering monitoring disables the service buttons and the Connect frame before polling starts
    // in monitor mode. Leaving stops polling first, then enables them again.
    if (view_.monitorCaption == Monitor) {
        view_.monitorCaption = ExitMonitor;
        setServiceButtonsEnabled(false);
        view_.connectFrameEnabled = false;
        link_.startPolling(true);
    } else {
        link_.stopPolling();
        view_.monitorCaption = Monitor;
        setServiceButtonsEnabled(true);
        view_.connectFrameEnabled = true;
    }
    emit viewChanged();
}

void ControlPanel::setServiceButtonsEnabled(bool enabled)
{
    view_.calibrateEnabled = enabled;
    view_.parametersEnabled = enabled;
    view_.remoteControlEnabled = enabled;
    view_.diagnosticsEnabled = enabled;
    view_.setupEnabled = enabled;
}
