#pragma once

#include "ControllerLink.h"
#include "Notice.h"
#include "ServiceRecorder.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <functional>

class RemoteSetPoint;

// The mode of the Connect frame and the control panel; at most one is on. Polling (the Scan button)
// locks the whole panel; monitor, remote control and calibration lock the other buttons but their own.
enum class PanelMode { Off, Polling, Monitor, RemoteControl, Calibrate };

// The USB port caption in its parts, so that a narrow label can shorten a long device path in its
// middle and keep the words around it whole.
struct UsbCaption
{
    QString lead; // "USB Port: ", "USB Port: Not Found ("
    QString port; // "3", "/dev/ttyUSB0", or empty
    QString tail; // "", " is in use)"
    QString text() const { return lead + port + tail; }
};

// What the Connect frame and the control panel show. The window copies it onto its widgets.
struct PanelView
{
    PanelMode mode = PanelMode::Off;
    bool connected = false;
    UsbCaption usbCaption{QCoreApplication::translate("ControlPanel", "USB Port:"), {}, {}};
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

    // The captions follow the mode: a mode's button offers to leave it while it is on, under the same
    // Alt key ('&' marks it).
    QString runCaption() const;
    QString monitorCaption() const;
    QString remoteControlCaption() const;
    QString calibrateCaption() const;
    QString connectCaption() const;
};

// The modes of the Connect frame and the control panel and what the controller is told on the way
// in and out of them. What changes the controller (calibration, remote control, the serial number)
// goes into the service log before its outcome is told.
class ControlPanel : public QObject
{
    Q_OBJECT
public:
    ControlPanel(ControllerLink& link, RemoteSetPoint& remote, ServiceRecorder* recorder = nullptr,
                 QObject* parent = nullptr);

    const PanelView& view() const { return view_; }

    // Asks before a calibration or a new serial number is written, with a box for the reason of the
    // change; true for Yes, with what was typed in reason. The window sets it; unset, a click sends
    // without a question.
    std::function<bool(const QString& text, const QString& title, QString& reason)> askWithReason;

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
    // Zero and span buttons 0 to 5 of input calibration; each is asked first.
    void clickCalib(int index);

    // The serial number setup: opened with the access code, written with "*SN" once asked, closed again.
    void openSetup(bool accessGranted);
    void clickSetupSend(const QString& serialNumber);
    void clickCancelSetup();

signals:
    void viewChanged();
    void notify(const Notice& notice);

private:
    enum class Service { Calibrate, Parameters, RemoteControl, Diagnostics, Monitor, Setup };
    // Locks the service buttons but the mode's own, and the Connect frame; or frees them all.
    void lockForMode(Service own, bool locked);
    void tell(const QList<Notice>& notices);
    // The remote control exchanges: written into the service log, then success is told first and
    // starts the set point timer once read, unless the controller was lost while it was being told.
    void tellRemoteOutcome(const QByteArray& command, const AckResult& ack, const QString& detail,
                           const Notice& success, const QString& failure, const ControllerSession& session);
    void record(QByteArrayView command, ServiceOutcome outcome, const QString& detail);
    // False when the answer is No; reason gets what was typed.
    bool confirmed(const Question& question, QString& reason) const;
    // False, after telling so under title, when the controller's port has closed.
    bool connectedFor(const QString& title);
    void showConnected();

    ControllerLink& link_;
    RemoteSetPoint& remote_;
    ServiceRecorder* recorder_;
    PanelView view_;
    PanelMode resumeAfterLoss_ = PanelMode::Off; // polling or monitor, taken up again once found
    ControllerSession setupSession_;             // the controller Setup was opened for
};

// The questions before a write that changes the controller for good: "Calibrate SP Zero of EHA4-210315
// A137?", "Write the serial number C042 to EHA4-210315 A137?".
Question InputCalibQuestion(int index, const DeviceIdentity& on);
Question SerialNumberQuestion(const QString& serialNumber, const DeviceIdentity& on);

// The port the controller answers on: "USB Port: 3", "USB Port: /dev/pts/4".
UsbCaption UsbPortCaption(const PortName& port);
// No controller: "USB Port: Not Found", and when a port was tried by its name, why it gave none:
// "USB Port: Not Found (/dev/ttyUSB0 is in use)".
UsbCaption NotFoundCaption(const std::optional<PortFailure>& tried);
