/*
 * Owns the serial link to one controller: it finds the controller by asking ports for its
 * identity, polls it on a timer, writes commands, waits for acknowledgements and turns the
 * reader's parsed replies into signals. Every wait runs a nested event loop in WaitTick, so
 * replies arrive through onComm during the wait; waiting_ and scanning_ keep a second scan or
 * exchange from starting inside it. A session id, raised when a controller is found, lost or
 * rescanned, lets callers check a command still reaches the controller they read. A LineLease
 * gives the line to one holder, and while it is current polling and the link's own writes stand
 * aside.
 */
#include "ControllerLink.h"

#include "Commands.h"
#include "Polling.h"

#include <QCoreApplication>

ControllerLink::ControllerLink(SerialPort& cm, QObject* parent) : QObject(parent), cm_(cm)
{
    tmrScan_.setInterval(PollIntervalMs);
    tmrWait_.setInterval(WaitShortMs);
    tmrRx_.setInterval(LampMs);
    tmrTx_.setInterval(LampMs);
    tmrRetry_.setInterval(RetryMs);
    connect(&tmrScan_, &QTimer::timeout, this, &ControllerLink::pollTick);
    connect(&tmrWait_, &QTimer::timeout, this, [this] {
        WaitDone = true;
        tmrWait_.stop();
    });
    connect(&tmrRx_, &QTimer::timeout, this, [this] {
        tmrRx_.stop();
        emit rxLampChanged(false);
    });
    connect(&tmrTx_, &QTimer::timeout, this, [this] {
        tmrTx_.stop();
        emit txLampChanged(false);
    });
    connect(&tmrRetry_, &QTimer::timeout, this, &ControllerLink::retryTick);
    connect(&cm_, &SerialPort::onComm, this, &ControllerLink::onComm);

    // The reader calls these hooks as it handles each reply in onComm, so every reply kind reaches
    // listeners as a signal.
    ReplyHooks& hooks = reader_.hooks;
    hooks.Identity = [this](const DeviceIdentity& identity) { emit identityReceived(identity); };
    hooks.ControlStatus = [this](float sp, float pv) { emit controlStatusReceived(sp, pv); };
    hooks.Level = [this](float level) { emit levelReceived(level); };
    hooks.Parameters = [this](QByteArrayView reply) { emit parametersReceived(reply.toByteArray()); };
    hooks.Acknowledgement = [this](Ack ack) { emit acknowledgementReceived(ack); };
}

bool ControllerLink::portAvailable(int n) const
{
    return n >= 0 && n < int(PortAvailable.size()) && PortAvailable[std::size_t(n)];
}

ControllerSession ControllerLink::session() const
{
    return {sessionId_, reader_.state.identity, connectedPort_ ? connectedPort_->text() : QString()};
}

void ControllerLink::beginSession()
{
    ++sessionId_;
}

void ControllerLink::endSession()
{
    // Raised at both ends of a session, so a session taken before a loss or a new scan carries an
    // older id than any taken after it.
    ++sessionId_;
    emit sessionEnded();
}

std::unique_ptr<LineLease> ControllerLink::leaseLine()
{
    // One lease at a time; a lease left over from an earlier session no longer counts, so a new
    // one can be granted after a reconnect.
    if (isLeased())
        return nullptr;
    auto lease = std::unique_ptr<LineLease>(new LineLease(*this, session()));
    lease_ = lease.get();
    return lease;
}

bool ControllerLink::isLeased() const
{
    return lease_ && isCurrent(lease_->session());
}

LineLease::~LineLease()
{
    // A newer lease may have taken the slot since; only the one still registered clears it.
    if (link_.lease_ == this)
        link_.lease_ = nullptr;
}

bool LineLease::isCurrent() const
{
    return link_.isCurrent(session_) && link_.portOpen();
}

bool LineLease::write(QByteArrayView command)
{
    if (!isCurrent())
        return false;
    link_.cm_.output(command);
    return true;
}

AckResult LineLease::exchange(const QByteArray& command)
{
    // Unlike SendAndWait this does not refuse while leased, as the lease itself is the holder.
    if (!link_.isCurrent(session_))
        return {.otherController = true};
    return link_.exchange(command);
}

bool ControllerLink::Connect()
{
    // Reentered from the event loop of a running wait or scan: report the present state and change
    // nothing.
    if (scanning_ || waiting_)
        return connected_;
    scanning_ = true;
    tmrRetry_.stop();
    cm_.setPortOpen(false);
    // Whatever a window read from the controller before belongs to that finding only.
    endSession();
    connected_ = false;
    connectedPort_.reset();
    namedFailure_.reset();
    reader_.state.DeviceFound = false;
    std::optional<PortName> found;
    // A port chosen alone is the only one tried; a first choice is tried before all the others.
    if (const auto& named = choice_.only ? choice_.only : choice_.first) {
        if (!named->isDevice())
            emit scanningPort(named->number);
        if (probeNamed(*named))
            found = named;
    }
    if (!found && !choice_.only)
        found = scanAllPorts();
    scanning_ = false;
    if (found) {
        foundOn(*found);
        return true;
    }
    // Retries go to the chosen port; with none chosen, retryPort_ keeps what an earlier finding
    // set, so keepTrying may still start the timer.
    if (choice_.only || choice_.first)
        retryPort_ = choice_.only ? choice_.only : choice_.first;
    keepTrying();
    return false;
}

std::optional<PortName> ControllerLink::scanAllPorts()
{
    // Clearing the device makes the numbers select the port. The first pass only checks which
    // ports open; the second probes just those, in order, and stops at the first that answers.
    cm_.setCommDevice({});
    for (int n = 1; n <= LastPort; ++n) {
        cm_.setCommPort(n);
        PortAvailable[n] = cm_.setPortOpen(true);
        if (PortAvailable[n])
            cm_.setPortOpen(false);
    }
    reader_.state.DeviceFound = false;
    for (int n = 1; n <= LastPort; ++n) {
        if (!PortAvailable[n])
            continue;
        emit scanningPort(n);
        if (Probe(PortName{n, {}}))
            return PortName{n, {}};
    }
    return std::nullopt;
}

bool ControllerLink::Probe(const PortName& port)
{
    // The port cannot be switched in the middle of another wait.
    if (waiting_)
        return false;
    cm_.setPortOpen(false);
    if (!selectPort(port) || !cm_.setPortOpen(true))
        return false;
    // Whatever the previous port left unfinished must not spoil this port's identity reply.
    reader_.clearBuffer();
    reader_.state.DeviceFound = false;
    if (askIdentity())
        return true;
    cm_.setPortOpen(false);
    return false;
}

void ControllerLink::RequestIdentity()
{
    // Refused while a lease holds the line or a wait runs, so the identity query never mixes into
    // another exchange.
    if (connected_ && !waiting_ && !isLeased())
        askIdentity();
}

bool ControllerLink::probeNamed(const PortName& port)
{
    if (Probe(port))
        return true;
    // A port that opened and stayed silent was closed again: its last open reports no failure.
    namedFailure_ = PortFailure{port, cm_.openFailure()};
    return false;
}

bool ControllerLink::selectPort(const PortName& port)
{
    if (!cm_.setCommDevice(port.device))
        return false;
    if (!port.isDevice())
        cm_.setCommPort(port.number);
    return true;
}

bool ControllerLink::askIdentity()
{
    // Set for the wait so onComm drops what comes before the identity reply's '@'; the answer is
    // whatever DeviceFound holds after the short wait.
    awaitingIdentity_ = true;
    cm_.output(Commands::Identify());
    WaitTick(tmrWait_.interval());
    awaitingIdentity_ = false;
    return reader_.state.DeviceFound;
}

void ControllerLink::foundOn(const PortName& port)
{
    connected_ = true;
    beginSession();
    tmrRetry_.stop();
    // Named and tried again by its device, which stays when the system's numbering changes
    // meanwhile; so a port shows the same name whether the scan found it or it was remembered.
    const auto device = ParsePortName(cm_.commDevice());
    retryPort_ = device ? *device : port;
    connectedPort_ = retryPort_;
    namedFailure_.reset();
    emit controllerFound(*retryPort_);
}

void ControllerLink::loseController()
{
    connected_ = false;
    awaitingIdentity_ = false;
    tmrScan_.stop();
    tmrRx_.stop();
    tmrTx_.stop();
    emit rxLampChanged(false);
    emit txLampChanged(false);
    reader_.clearBuffer();
    // Everything read from the lost controller is dropped before listeners hear of the loss, and
    // retries start afterwards.
    reader_.state.forgetReadings();
    endSession();
    emit connectionLost();
    keepTrying();
}

void ControllerLink::keepTrying()
{
    // Without a port to retry, a lost controller waits for the next Connect.
    if (retryPort_ && !connected_)
        tmrRetry_.start();
}

void ControllerLink::retryTick()
{
    // A scan or an exchange has the port now: try again at the next tick.
    if (connected_ || scanning_ || waiting_ || !retryPort_)
        return;
    const PortName port = *retryPort_;
    if (!probeNamed(port))
        return;
    // The port that was lost keeps the name it was shown with.
    foundOn(connectedPort_.value_or(port));
    emit reconnected();
}

void ControllerLink::startPolling(bool monitorMode)
{
    monitorMode_ = monitorMode;
    PollPhase = 0;
    tmrScan_.start();
}

void ControllerLink::stopPolling()
{
    tmrScan_.stop();
}

AckResult ControllerLink::SendAndWait(const QByteArray& command)
{
    // A lease holds the line: nothing is sent and every flag of the result is false.
    if (isLeased())
        return {};
    return exchange(command);
}

AckResult ControllerLink::SendAndWait(const QByteArray& command, const ControllerSession& session)
{
    // Checked right before writing: a wait or a modal window may have run a reconnect since.
    if (!isCurrent(session))
        return {.otherController = true};
    return SendAndWait(command);
}

AckResult ControllerLink::exchange(const QByteArray& command)
{
    // An exchange inside another wait sends nothing and reports nothing, not even notConnected.
    if (waiting_)
        return {};
    if (!cm_.portOpen())
        return {.notConnected = true};
    // The flags are cleared before writing so only acknowledgements handled during this wait
    // count; with neither set after WaitAckMs, AckNotices tells nothing.
    PendingCommand = command;
    reader_.state.AckOK = false;
    reader_.state.AckFail = false;
    cm_.output(command);
    WaitTick(WaitAckMs);
    return {.sent = true, .ok = reader_.state.AckOK, .fail = reader_.state.AckFail};
}

bool ControllerLink::RequestParameters()
{
    if (waiting_ || isLeased())
        return false;
    cm_.output(Commands::RequestParameters());
    reader_.state.ParamsReceived = false;
    WaitTick(WaitAckMs);
    return reader_.state.ParamsReceived;
}

bool ControllerLink::SendStep(const QByteArray& command, const ControllerSession& session)
{
    // Writes without waiting for an acknowledgement.
    if (!isCurrent(session) || isLeased())
        return false;
    PendingCommand = command;
    cm_.output(PendingCommand);
    return true;
}

bool ControllerLink::write(QByteArrayView command)
{
    if (isLeased())
        return false;
    cm_.output(command);
    return true;
}

bool ControllerLink::write(QByteArrayView command, const ControllerSession& session)
{
    return isCurrent(session) && write(command);
}

bool ControllerLink::WaitTick(int intervalMs)
{
    // Waits do not nest: a second call returns false at once.
    if (waiting_)
        return false;
    waiting_ = true;
    emit waitingChanged(true);
    tmrWait_.setInterval(intervalMs);
    WaitDone = false;
    tmrWait_.start();
    // Events, onComm and the timers included, run here until tmrWait_ fires; the interval then
    // goes back to WaitShortMs, which askIdentity reads for its wait.
    while (!WaitDone)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    tmrWait_.setInterval(WaitShortMs);
    waiting_ = false;
    emit waitingChanged(false);
    return true;
}

void ControllerLink::lightTxLamp()
{
    emit txLampChanged(true);
    // The lamp goes out LampMs after the first write of a run, not the last: a running timer is
    // not restarted.
    if (!tmrTx_.isActive())
        tmrTx_.start();
}

void ControllerLink::pollTick()
{
    if (isLeased())
        return;
    const PollStep step = NextPollQuery(PollPhase, monitorMode_);
    // A step without a query still lights the lamp and advances the phase.
    if (!step.query.isEmpty())
        cm_.output(step.query);
    lightTxLamp();
    PollPhase = step.nextPhase;
}

void ControllerLink::onComm(CommEvent event)
{
    if (event == CommEvent::Lost) {
        // A port lost while it was only being tried just fails the try.
        if (connected_)
            loseController();
        return;
    }
    if (event != CommEvent::Received)
        return;
    QByteArray received = cm_.input();
    if (awaitingIdentity_) {
        // Noise or a reply cut in half may wait in the port: the identity reply starts at '@'.
        const qsizetype at = received.indexOf('@');
        // No '@' yet: the whole chunk is dropped and the wait for the identity goes on.
        if (at < 0)
            return;
        received.remove(0, at);
        awaitingIdentity_ = false;
    }
    if (!reader_.AppendReceived(received))
        return;
    // One chunk may complete several replies; each one handled lights the receive lamp again.
    while (reader_.HandleReply()) {
        emit rxLampChanged(true);
        if (!tmrRx_.isActive())
            tmrRx_.start();
    }
}
