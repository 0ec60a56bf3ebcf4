#include "ControlPanel.h"

#include "Commands.h"
#include "RemoteSetPoint.h"

#include <utility>

namespace {
const QString Scan = QStringLiteral("Scan");
const QString Stop = QStringLiteral("Stop");
const QString Monitor = QStringLiteral("Monitor");
const QString ExitMonitor = QStringLiteral("Exit Monitor");
const QString RemoteControl = QStringLiteral("Remote Control");
const QString ExitControl = QStringLiteral("Exit Control");
const QString Calibrate = QStringLiteral("Calibrate");
const QString ExitCalibrate = QStringLiteral("Exit Calibrate");

Notice information(const char* text, const char* title)
{
    return {Notice::Icon::Information, QString::fromLatin1(text), QString::fromLatin1(title)};
}

Notice warning(const char* text, const char* title)
{
    return {Notice::Icon::Warning, QString::fromLatin1(text), QString::fromLatin1(title)};
}
} // namespace

QString UsbPortCaption(const std::optional<PortName>& port)
{
    return QStringLiteral("USB Port: ") + (port ? port->text() : QStringLiteral("Not Found"));
}

ControlPanel::ControlPanel(ControllerLink& link, RemoteSetPoint& remote, QObject* parent)
    : QObject(parent), link_(link), remote_(remote)
{
    connect(&link_, &ControllerLink::connectionLost, this, &ControlPanel::connectionLost);
    connect(&link_, &ControllerLink::reconnected, this, &ControlPanel::reconnected);
    connect(&link_, &ControllerLink::waitingChanged, this, [this](bool waiting) {
        view_.exchangeWaiting = waiting;
        emit viewChanged();
    });
}

bool ControlPanel::connectController()
{
    const bool found = link_.Connect();
    if (found) {
        showConnected();
        return true;
    }
    // Scan stays enabled: a click scans again, for a cable plugged in late.
    view_.usbCaption = UsbPortCaption(std::nullopt);
    view_.controlPanelEnabled = false;
    emit viewChanged();
    return false;
}

void ControlPanel::showConnected()
{
    view_.usbCaption = UsbPortCaption(link_.connectedPort());
    view_.connectCaption = QStringLiteral("Connected");
    view_.controlPanelEnabled = !view_.setupFrameVisible;
    const Polling resume = std::exchange(resumeAfterLoss_, Polling::Off);
    emit viewChanged();
    if (resume == Polling::Scan)
        clickRun();
    else if (resume == Polling::Monitor)
        clickMonitor();
}

void ControlPanel::connectionLost()
{
    if (view_.runCaption == Stop)
        resumeAfterLoss_ = Polling::Scan;
    else if (view_.monitorCaption == ExitMonitor)
        resumeAfterLoss_ = Polling::Monitor;
    // Remote control and calibration are the technician's to enter again; nothing is sent now,
    // there is no port to send it to.
    remote_.tmrRScan().stop();
    view_.runCaption = Scan;
    view_.monitorCaption = Monitor;
    view_.remoteControlCaption = RemoteControl;
    view_.calibrateCaption = Calibrate;
    view_.calibFrameEnabled = false;
    lockForMode(Service::Monitor, false);
    view_.connectFrameEnabled = !view_.setupFrameVisible;
    view_.runEnabled = true;
    view_.controlPanelEnabled = false;
    view_.connectCaption = QStringLiteral("Not Connected");
    emit viewChanged();
}

void ControlPanel::reconnected()
{
    showConnected();
}

void ControlPanel::lockForMode(Service own, bool locked)
{
    const bool enabled = !locked;
    view_.calibrateEnabled = own == Service::Calibrate || enabled;
    view_.parametersEnabled = enabled;
    view_.remoteControlEnabled = own == Service::RemoteControl || enabled;
    view_.diagnosticsEnabled = enabled;
    view_.monitorEnabled = own == Service::Monitor || enabled;
    view_.setupEnabled = enabled;
    view_.connectFrameEnabled = enabled;
}

void ControlPanel::tellOutcome(const AckResult& ack, const Notice& success, const Notice& failure)
{
    for (const Notice& notice : AckNotices(ack, success, failure))
        emit notify(notice);
}

bool ControlPanel::connectedFor(const QString& title)
{
    if (link_.portOpen())
        return true;
    emit notify(NotConnectedNotice(title));
    return false;
}

void ControlPanel::clickRun()
{
    // The scan waits for replies while the window runs: a second click must not start another.
    if (link_.isScanning() || link_.isWaiting())
        return;
    if (view_.runCaption == Scan && !link_.isConnected()) {
        connectController();
        return;
    }
    if (view_.runCaption == Scan) {
        if (!connectedFor(QStringLiteral("Connect")))
            return;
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
    if (view_.monitorCaption == Monitor) {
        if (!connectedFor(Monitor))
            return;
        view_.monitorCaption = ExitMonitor;
        lockForMode(Service::Monitor, true);
        link_.startPolling(true);
    } else {
        link_.stopPolling();
        view_.monitorCaption = Monitor;
        lockForMode(Service::Monitor, false);
    }
    emit viewChanged();
}

void ControlPanel::clickRemoteControl()
{
    // A click while another exchange waits would find the flags of that exchange.
    if (link_.isWaiting())
        return;
    if (view_.remoteControlCaption == RemoteControl) {
        // Entering sends nothing on a closed port, so the mode stays off.
        if (!connectedFor(RemoteControl))
            return;
        view_.remoteControlCaption = ExitControl;
        lockForMode(Service::RemoteControl, true);
        emit viewChanged();
        link_.SendAndWait(Commands::RemoteEnterControl());
        const AckResult ack = link_.SendAndWait(Commands::RemoteRequest());
        if (ack.notConnected)
            emit notify(NotConnectedNotice(RemoteControl));
        if (ack.ok) {
            emit notify(information("Remote Control Mode ON", "Remote Control"));
            remote_.tmrRScan().start();
        }
        if (ack.fail)
            emit notify(warning("Remote Control failed", "Remote Control"));
        return;
    }
    // Leaving always frees the panel, also on a closed port: the mode must not lock it for good.
    remote_.tmrRScan().stop();
    const AckResult ack = link_.SendAndWait(Commands::RemoteLeave());
    if (ack.notConnected)
        emit notify(NotConnectedNotice(RemoteControl));
    if (ack.ok) {
        emit notify(information("Remote Control Mode OFF", "Remote Control"));
        remote_.tmrRScan().start();
    }
    if (ack.fail)
        emit notify(warning("Main Control failed", "Remote Control"));
    view_.remoteControlCaption = RemoteControl;
    lockForMode(Service::RemoteControl, false);
    emit viewChanged();
}

void ControlPanel::clickCalibrate()
{
    const bool entering = view_.calibrateCaption == Calibrate;
    view_.calibrateCaption = entering ? ExitCalibrate : Calibrate;
    lockForMode(Service::Calibrate, entering);
    view_.calibFrameEnabled = entering;
    emit viewChanged();
}

void ControlPanel::clickCalib(int index)
{
    const auto command = Commands::InputCalibCommand(index);
    if (!command)
        return;
    const AckResult ack = link_.SendAndWait(*command);
    tellOutcome(ack, information("Calibration successful", "Settings"),
                warning("Calibration failed", "Settings"));
}

void ControlPanel::openSetup(bool accessGranted)
{
    if (!accessGranted)
        return;
    view_.setupFrameVisible = true;
    view_.connectFrameEnabled = false;
    view_.controlPanelEnabled = false;
    emit viewChanged();
}

void ControlPanel::clickSetupSend(const QString& serialNumber)
{
    const auto command = Commands::SerialNumberCommand(serialNumber);
    if (!command) {
        emit notify(warning("Invalid Serial Number", "Edit SN"));
        return;
    }
    const AckResult ack = link_.SendAndWait(*command);
    tellOutcome(ack, information("Serial Number Modified", "Edit SN"),
                warning("Modification Failed", "Edit SN"));
    // The Controller Details show the new serial number only once the controller tells it.
    if (ack.ok)
        link_.RequestIdentity();
}

void ControlPanel::clickCancelSetup()
{
    view_.setupFrameVisible = false;
    view_.connectFrameEnabled = true;
    view_.controlPanelEnabled = true;
    emit viewChanged();
}
