#pragma once

#include "ControllerLink.h"
#include "Notice.h"

#include <QObject>
#include <QString>

class RemoteSetPoint;

// What the Connect frame and the control panel show. The window copies it onto its widgets.
struct PanelView
{
    QString runCaption = QStringLiteral("Scan");
    QString monitorCaption = QStringLiteral("Monitor");
    QString remoteControlCaption = QStringLiteral("Remote Control");
    QString calibrateCaption = QStringLiteral("Calibrate");
    QString usbCaption = QStringLiteral("USB Port:");
    QString connectCaption = QStringLiteral("Not Connected");
    bool runEnabled = true;
    bool connectFrameEnabled = true;
    bool controlPanelEnabled = true;
    bool calibrateEnabled = true;
    bool parametersEnabled = true;
    bool remoteControlEnabled = true;
    bool diagnosticsEnabled = true;
    bool monitorEnabled = true;
    bool setupEnabled = true;
    bool calibFrameEnabled = false;
    bool setupFrameVisible = false;
    // An acknowledged exchange waits: the buttons that would start another one are locked.
    bool exchangeWaiting = false;
};

// The modes of the Connect frame and the control panel: polling with the Scan button, monitor,
// remote control and calibration. At most one is on; a mode is what its button's caption says.
class ControlPanel : public QObject
{
    Q_OBJECT
public:
    ControlPanel(ControllerLink& link, RemoteSetPoint& remote, QObject* parent = nullptr);

    const PanelView& view() const { return view_; }

    // Runs the port scan and shows its outcome.
    bool connectController();
    // The port was lost: every mode is left without a word to the controller and the panel waits
    // for it as after a scan that found nothing.
    void connectionLost();
    // The controller answers again: connected, and the polling that was on runs again.
    void reconnected();

    void clickRun();
    void clickMonitor();
    void clickRemoteControl();
    void clickCalibrate();
    // Zero and span buttons 0 to 5 of input calibration.
    void clickCalib(int index);

    // The serial number setup: opened with the access code, written with "*SN", closed again.
    void openSetup(bool accessGranted);
    void clickSetupSend(const QString& serialNumber);
    void clickCancelSetup();

signals:
    void viewChanged();
    void notify(const Notice& notice);

private:
    enum class Service { Calibrate, Parameters, RemoteControl, Diagnostics, Monitor, Setup };
    enum class Polling { Off, Scan, Monitor };
    // Locks the service buttons but the mode's own, and the Connect frame; or frees them all.
    void lockForMode(Service own, bool locked);
    // Two flags may both be set: success is told first.
    void tellOutcome(const AckResult& ack, const Notice& success, const Notice& failure);
    // False, after telling so under title, when the controller's port has closed.
    bool connectedFor(const QString& title);
    void showConnected();

    ControllerLink& link_;
    RemoteSetPoint& remote_;
    PanelView view_;
    Polling resumeAfterLoss_ = Polling::Off;
};

// "USB Port: 3", "USB Port: /dev/pts/4", or "USB Port: Not Found" without a port.
QString UsbPortCaption(const std::optional<PortName>& port);
