#include "ControlPanel.h"

#include "Commands.h"
#include "RemoteSetPoint.h"

#include <array>
#include <utility>

namespace {
const QString RemoteControlTitle = QStringLiteral("Remote Control");
const QString SettingsTitle = QStringLiteral("Settings");
const QString EditSnTitle = QStringLiteral("Edit SN");
const QString EnterRemoteDetail = QStringLiteral("enter remote control (after %C0)");
const QString LeaveRemoteDetail = QStringLiteral("leave remote control");

// The zero and span buttons of input calibration by their column and caption.
QString inputCalibName(int index)
{
    static const std::array<const char*, 3> Columns = {"SP", "PV", "Level"};
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(Columns[std::size_t(index / 2)]),
                                       index % 2 == 0 ? QStringLiteral("Zero") : QStringLiteral("Span"));
}
} // namespace

QString PanelView::runCaption() const
{
    return mode == PanelMode::Polling ? QStringLiteral("&Stop") : QStringLiteral("&Scan");
}

QString PanelView::monitorCaption() const
{
    return mode == PanelMode::Monitor ? QStringLiteral("Exit &Monitor") : QStringLiteral("&Monitor");
}

QString PanelView::remoteControlCaption() const
{
    return mode == PanelMode::RemoteControl ? QStringLiteral("Exit Co&ntrol")
                                            : QStringLiteral("Remote Co&ntrol");
}

QString PanelView::calibrateCaption() const
{
    return mode == PanelMode::Calibrate ? QStringLiteral("Exit &Calibrate") : QStringLiteral("&Calibrate");
}

QString PanelView::connectCaption() const
{
    return connected ? QStringLiteral("Connected") : QStringLiteral("Not Connected");
}

Question InputCalibQuestion(int index, const DeviceIdentity& on)
{
    return {QStringLiteral("Calibrate %1 of %2?").arg(inputCalibName(index), ControllerName(on)),
            SettingsTitle};
}

Question SerialNumberQuestion(const QString& serialNumber, const DeviceIdentity& on)
{
    return {QStringLiteral("Write the serial number %1 to %2?").arg(serialNumber, ControllerName(on)),
            EditSnTitle};
}

UsbCaption UsbPortCaption(const PortName& port)
{
    return {QStringLiteral("USB Port: "), port.text(), {}};
}

UsbCaption NotFoundCaption(const std::optional<PortFailure>& tried)
{
    const QString notFound = QStringLiteral("USB Port: Not Found");
    if (!tried)
        return {notFound, {}, {}};
    const QString why = [reason = tried->reason] {
        switch (reason) {
        case OpenFailure::None:
            return QStringLiteral(" does not answer");
        case OpenFailure::Absent:
            return QStringLiteral(" is absent");
        case OpenFailure::InUse:
            return QStringLiteral(" is in use");
        case OpenFailure::NoAccess:
            return QStringLiteral(": access denied");
        case OpenFailure::NotSerial:
            return QStringLiteral(": not a serial port");
        case OpenFailure::Other:
            break;
        }
        return QStringLiteral(" cannot be opened");
    }();
    return {notFound + QStringLiteral(" ("), tried->port.text(), why + QLatin1Char(')')};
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
    QList<Notice> notices = AckNotices(ack, success, WarningNotice(failure, RemoteControlTitle));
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
        if (!connectedFor(QStringLiteral("Connect")))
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
        if (!connectedFor(QStringLiteral("Monitor")))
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
        if (!connectedFor(RemoteControlTitle))
            return;
        view_.mode = PanelMode::RemoteControl;
        lockForMode(Service::RemoteControl, true);
        emit viewChanged();
        const ControllerSession session = link_.session();
        // "%C0" has no answer of its own: the log tells entering by the answer to "%R1".
        link_.SendAndWait(Commands::RemoteEnterControl(), session);
        const QByteArray request = Commands::RemoteRequest();
        Notice on = InformationNotice(QStringLiteral("Remote Control Mode ON"), RemoteControlTitle);
        on.lasts = Notice::Lasts::WhileConnected;
        tellRemoteOutcome(request, link_.SendAndWait(request, session), EnterRemoteDetail, on,
                          QStringLiteral("Remote Control failed"), session);
        return;
    }
    // Leaving always frees the panel, also on a closed port: the mode must not lock it for good.
    remote_.tmrRScan().stop();
    const ControllerSession session = link_.session();
    const QByteArray leave = Commands::RemoteLeave();
    tellRemoteOutcome(leave, link_.SendAndWait(leave, session), LeaveRemoteDetail,
                      InformationNotice(QStringLiteral("Remote Control Mode OFF"), RemoteControlTitle),
                      QStringLiteral("Main Control failed"), session);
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
    tell(AckNotices(ack, InformationNotice(QStringLiteral("Calibration successful"), SettingsTitle),
                    WarningNotice(QStringLiteral("Calibration failed"), SettingsTitle)));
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
        emit notify(WarningNotice(QStringLiteral("Invalid Serial Number"), EditSnTitle));
        return;
    }
    QString reason;
    if (!confirmed(SerialNumberQuestion(serialNumber, on), reason))
        return;
    const AckResult ack = link_.SendAndWait(*command, setupSession_);
    if (recorder_)
        recorder_->record(on, *command, OutcomeOf(ack), detail, reason);
    tell(AckNotices(ack, InformationNotice(QStringLiteral("Serial Number Modified"), EditSnTitle),
                    WarningNotice(QStringLiteral("Modification Failed"), EditSnTitle)));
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
