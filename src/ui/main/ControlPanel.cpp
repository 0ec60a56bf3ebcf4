#include "ControlPanel.h"

#include "Commands.h"
#include "RemoteSetPoint.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace {
QString remoteControlTitle()
{
    return QCoreApplication::translate("ControlPanel", "Remote Control");
}

QString settingsTitle()
{
    //: The title of the messages of a calibration: the controller's settings.
    return QCoreApplication::translate("ControlPanel", "Settings");
}

QString editSnTitle()
{
    //: The title of the messages of writing a new serial number (SN).
    return QCoreApplication::translate("ControlPanel", "Edit SN");
}

// The service log keeps these in English, whatever the language of the window.
const QString EnterRemoteDetail = QStringLiteral("enter remote control (after %C0)");
const QString LeaveRemoteDetail = QStringLiteral("leave remote control");

// The zero and span buttons of input calibration by their column and caption.
constexpr std::array<const char*, 6> InputCalibNames = {
    QT_TRANSLATE_NOOP("ControlPanel", "SP Zero"),    QT_TRANSLATE_NOOP("ControlPanel", "SP Span"),
    QT_TRANSLATE_NOOP("ControlPanel", "PV Zero"),    QT_TRANSLATE_NOOP("ControlPanel", "PV Span"),
    QT_TRANSLATE_NOOP("ControlPanel", "Level Zero"), QT_TRANSLATE_NOOP("ControlPanel", "Level Span"),
};

// As the service log keeps it.
QString inputCalibName(int index)
{
    return QString::fromLatin1(InputCalibNames[std::size_t(index)]);
}

// As a question names it.
QString shownInputCalibName(int index)
{
    return QCoreApplication::translate("ControlPanel", InputCalibNames[std::size_t(index)]);
}

// The caption around a port: format holds "%1" where the port stands, so that the port can be
// shortened apart from the words around it.
UsbCaption usbCaptionAround(const QString& format, const QString& port)
{
    const qsizetype at = format.indexOf(QLatin1String("%1"));
    if (at < 0)
        return {format + QLatin1Char(' '), port, {}};
    return {format.left(at), port, format.mid(at + 2)};
}
} // namespace

QString PanelView::runCaption() const
{
    //: A narrow button of the main window. Scan polls the controller, Stop ends the polling: both under
    //: the same Alt key.
    return mode == PanelMode::Polling ? QCoreApplication::translate("ControlPanel", "&Stop")
                                      : QCoreApplication::translate("ControlPanel", "&Scan");
}

QString PanelView::monitorCaption() const
{
    //: A narrow button of the main window. Monitor polls SP, PV and error only; its exit shares its Alt
    //: key.
    return mode == PanelMode::Monitor ? QCoreApplication::translate("ControlPanel", "Exit &Monitor")
                                      : QCoreApplication::translate("ControlPanel", "&Monitor");
}

QString PanelView::remoteControlCaption() const
{
    //: A narrow button of the main window. Remote control: the PC gives the set point; its exit shares
    //: its Alt key.
    return mode == PanelMode::RemoteControl ? QCoreApplication::translate("ControlPanel", "Exit Co&ntrol")
                                            : QCoreApplication::translate("ControlPanel", "Remote Co&ntrol");
}

QString PanelView::calibrateCaption() const
{
    //: A narrow button of the main window: enters or leaves calibration, under the same Alt key.
    return mode == PanelMode::Calibrate ? QCoreApplication::translate("ControlPanel", "Exit &Calibrate")
                                        : QCoreApplication::translate("ControlPanel", "&Calibrate");
}

QString PanelView::connectCaption() const
{
    //: A narrow label of the main window: whether a controller answers.
    return connected ? QCoreApplication::translate("ControlPanel", "Connected")
                     : QCoreApplication::translate("ControlPanel", "Not Connected");
}

Question InputCalibQuestion(int index, const DeviceIdentity& on)
{
    //: %1 is what is calibrated ("SP Zero"), %2 the controller ("EHA4-210315 A137").
    return {QCoreApplication::translate("ControlPanel", "Calibrate %1 of %2?")
                .arg(shownInputCalibName(index), ControllerName(on)),
            settingsTitle()};
}

Question SerialNumberQuestion(const QString& serialNumber, const DeviceIdentity& on)
{
    return {QCoreApplication::translate("ControlPanel", "Write the serial number %1 to %2?")
                .arg(serialNumber, ControllerName(on)),
            editSnTitle()};
}

UsbCaption UsbPortCaption(const PortName& port)
{
    //: %1 is the port: a number or a device path.
    return usbCaptionAround(QCoreApplication::translate("ControlPanel", "USB Port: %1"), port.text());
}

UsbCaption NotFoundCaption(const std::optional<PortFailure>& tried)
{
    if (!tried)
        return {QCoreApplication::translate("ControlPanel", "USB Port: Not Found"), {}, {}};
    const QString format = [reason = tried->reason] {
        switch (reason) {
        case OpenFailure::None:
            //: %1 is the port tried: a number or a device path.
            return QCoreApplication::translate("ControlPanel", "USB Port: Not Found (%1 does not answer)");
        case OpenFailure::Absent:
            return QCoreApplication::translate("ControlPanel", "USB Port: Not Found (%1 is absent)");
        case OpenFailure::InUse:
            return QCoreApplication::translate("ControlPanel", "USB Port: Not Found (%1 is in use)");
        case OpenFailure::NoAccess:
            return QCoreApplication::translate("ControlPanel", "USB Port: Not Found (%1: access denied)");
        case OpenFailure::NotSerial:
            return QCoreApplication::translate("ControlPanel", "USB Port: Not Found (%1: not a serial port)");
        case OpenFailure::Other:
            break;
        }
        return QCoreApplication::translate("ControlPanel", "USB Port: Not Found (%1 cannot be opened)");
    }();
    return usbCaptionAround(format, tried->port.text());
}

ControlPanel::ControlPanel(ControllerLink& link, RemoteSetPoint& remote, ServiceRecorder* recorder,
                           QObject* parent)
    : QObject(parent), link_(link), remote_(remote), recorder_(recorder)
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
    view_.usbCaption = NotFoundCaption(link_.namedPortFailure());
    view_.controlPanelEnabled = false;
    emit viewChanged();
    return false;
}

void ControlPanel::showConnected()
{
    const auto port = link_.connectedPort();
    view_.usbCaption = port ? UsbPortCaption(*port) : NotFoundCaption(std::nullopt);
    view_.connected = true;
    view_.controlPanelEnabled = !view_.setupFrameVisible;
    const PanelMode resume = std::exchange(resumeAfterLoss_, PanelMode::Off);
    emit viewChanged();
    if (resume == PanelMode::Polling)
        clickRun();
    else if (resume == PanelMode::Monitor)
        clickMonitor();
}

void ControlPanel::connectionLost()
{
    if (view_.mode == PanelMode::Polling || view_.mode == PanelMode::Monitor)
        resumeAfterLoss_ = view_.mode;
    // Remote control and calibration are the technician's to enter again; nothing is sent now,
    // there is no port to send it to.
    remote_.tmrRScan().stop();
    view_.mode = PanelMode::Off;
    view_.calibFrameEnabled = false;
    // Setup was opened for the controller that is gone: it is opened again, with the code, for the next.
    view_.setupFrameVisible = false;
    lockForMode(Service::Monitor, false);
    view_.connectFrameEnabled = true;
    view_.runEnabled = true;
    view_.controlPanelEnabled = false;
    view_.connected = false;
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

void ControlPanel::tell(const QList<Notice>& notices)
{
    for (const Notice& notice : notices)
        emit notify(notice);
}

void ControlPanel::record(QByteArrayView command, ServiceOutcome outcome, const QString& detail)
{
    if (recorder_)
        recorder_->record(command, outcome, detail);
}

bool ControlPanel::confirmed(const Question& question, QString& reason) const
{
    return !askWithReason || askWithReason(question.text, question.title, reason);
}

void ControlPanel::tellRemoteOutcome(const QByteArray& command, const AckResult& ack, const QString& detail,
                                     const Notice& success, const QString& failure,
                                     const ControllerSession& session)
{
    record(command, OutcomeOf(ack), detail);
    QList<Notice> notices = AckNotices(ack, success, WarningNotice(failure, remoteControlTitle()));
    if (ack.ok) {
        emit notify(notices.takeFirst());
        // The message box ran the event loop: a loss meanwhile left the mode, and nothing may
        // write for it until the user starts it again.
        if (link_.isCurrent(session))
            remote_.tmrRScan().start();
    }
    tell(notices);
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
    const bool polling = view_.mode == PanelMode::Polling;
    if (!polling && !link_.isConnected()) {
        connectController();
        return;
    }
    if (!polling) {
        if (!connectedFor(tr("Connect")))
            return;
        link_.startPolling(false);
        view_.mode = PanelMode::Polling;
        view_.controlPanelEnabled = false;
    } else {
        link_.stopPolling();
        view_.mode = PanelMode::Off;
        view_.controlPanelEnabled = true;
    }
    emit viewChanged();
}

void ControlPanel::clickMonitor()
{
    if (view_.mode != PanelMode::Monitor) {
        if (!connectedFor(tr("Monitor")))
            return;
        view_.mode = PanelMode::Monitor;
        lockForMode(Service::Monitor, true);
        link_.startPolling(true);
    } else {
        link_.stopPolling();
        view_.mode = PanelMode::Off;
        lockForMode(Service::Monitor, false);
    }
    emit viewChanged();
}

void ControlPanel::clickRemoteControl()
{
    // A click while another exchange waits would find the flags of that exchange.
    if (link_.isWaiting())
        return;
    if (view_.mode != PanelMode::RemoteControl) {
        // Entering sends nothing on a closed port, so the mode stays off.
        if (!link_.portOpen())
            record(Commands::RemoteRequest(), ServiceOutcome::NotSent, EnterRemoteDetail);
        if (!connectedFor(remoteControlTitle()))
            return;
        view_.mode = PanelMode::RemoteControl;
        lockForMode(Service::RemoteControl, true);
        emit viewChanged();
        const ControllerSession session = link_.session();
        // "%C0" has no answer of its own: the log tells entering by the answer to "%R1".
        link_.SendAndWait(Commands::RemoteEnterControl(), session);
        const QByteArray request = Commands::RemoteRequest();
        Notice on = InformationNotice(tr("Remote Control Mode ON"), remoteControlTitle());
        on.lasts = Notice::Lasts::WhileConnected;
        tellRemoteOutcome(request, link_.SendAndWait(request, session), EnterRemoteDetail, on,
                          tr("Remote Control failed"), session);
        return;
    }
    // Leaving always frees the panel, also on a closed port: the mode must not lock it for good.
    remote_.tmrRScan().stop();
    const ControllerSession session = link_.session();
    const QByteArray leave = Commands::RemoteLeave();
    tellRemoteOutcome(leave, link_.SendAndWait(leave, session), LeaveRemoteDetail,
                      InformationNotice(tr("Remote Control Mode OFF"), remoteControlTitle()),
                      tr("Main Control failed"), session);
    view_.mode = PanelMode::Off;
    lockForMode(Service::RemoteControl, false);
    emit viewChanged();
}

void ControlPanel::clickCalibrate()
{
    const bool entering = view_.mode != PanelMode::Calibrate;
    view_.mode = entering ? PanelMode::Calibrate : PanelMode::Off;
    lockForMode(Service::Calibrate, entering);
    view_.calibFrameEnabled = entering;
    emit viewChanged();
}

void ControlPanel::clickCalib(int index)
{
    const auto command = Commands::InputCalibCommand(index);
    if (!command)
        return;
    // The question runs the event loop: the answer holds for the controller it was asked about only.
    const ControllerSession session = link_.session();
    QString reason;
    if (!confirmed(InputCalibQuestion(index, session.identity), reason))
        return;
    const AckResult ack = link_.SendAndWait(*command, session);
    if (recorder_)
        recorder_->record(session.identity, *command, OutcomeOf(ack), inputCalibName(index), reason);
    tell(AckNotices(ack, InformationNotice(tr("Calibration successful"), settingsTitle()),
                    WarningNotice(tr("Calibration failed"), settingsTitle())));
}

void ControlPanel::openSetup(bool accessGranted)
{
    if (!accessGranted)
        return;
    setupSession_ = link_.session();
    view_.setupFrameVisible = true;
    view_.connectFrameEnabled = false;
    view_.controlPanelEnabled = false;
    emit viewChanged();
}

void ControlPanel::clickSetupSend(const QString& serialNumber)
{
    const QString detail = LoggedChange(setupSession_.identity.SerialNo, LoggedTypedText(serialNumber));
    const auto command = Commands::SerialNumberCommand(serialNumber);
    const DeviceIdentity& on = setupSession_.identity;
    if (!command) {
        if (recorder_)
            recorder_->record(on, "*SN", ServiceOutcome::NotSent, detail);
        emit notify(WarningNotice(tr("Invalid Serial Number"), editSnTitle()));
        return;
    }
    QString reason;
    if (!confirmed(SerialNumberQuestion(serialNumber, on), reason))
        return;
    const AckResult ack = link_.SendAndWait(*command, setupSession_);
    if (recorder_)
        recorder_->record(on, *command, OutcomeOf(ack), detail, reason);
    tell(AckNotices(ack, InformationNotice(tr("Serial Number Modified"), editSnTitle()),
                    WarningNotice(tr("Modification Failed"), editSnTitle())));
    // The records know the controller under both numbers from now on.
    if (ack.ok && recorder_) {
        DeviceIdentity renamed = on;
        renamed.SerialNo = serialNumber;
        recorder_->tellUnwritable(
            recorder_->store().linkSerialChange(on, renamed, QDateTime::currentDateTimeUtc()));
    }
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
