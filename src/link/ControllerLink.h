#pragma once

#include "AckNotices.h"
#include "ControllerSession.h"
#include "PortNaming.h"
#include "ReplyReader.h"
#include "SerialPort.h"

#include <QObject>
#include <QTimer>

#include <array>
#include <memory>
#include <optional>

class ControllerLink;

// The line to one controller for one user alone, such as a step test that streams its own set
// points: while a lease of the present session is held, the link writes nothing else (no polling,
// no remote set point, no exchange of another window). It ends with the session: once the
// controller is lost it writes nothing, even when the controller or another one answers again.
class LineLease
{
public:
    ~LineLease();
    LineLease(const LineLease&) = delete;
    LineLease& operator=(const LineLease&) = delete;

    const ControllerSession& session() const { return session_; }
    // Still the session it was taken in, with the port open.
    bool isCurrent() const;
    // False, with nothing written, once the session is over.
    bool write(QByteArrayView command);
    AckResult exchange(const QByteArray& command);

private:
    friend class ControllerLink;
    LineLease(ControllerLink& link, ControllerSession session) : link_(link), session_(std::move(session)) {}

    ControllerLink& link_;
    ControllerSession session_;
};

// Where the port scan looks for the controller.
struct PortChoice
{
    std::optional<PortName> only;  // the port named on the command line: no other is tried
    std::optional<PortName> first; // the port it last answered on: tried before all the others
};

// A port tried by its name that gave no controller, and why; None when it opened but nothing
// answered.
struct PortFailure
{
    PortName port;
    OpenFailure reason = OpenFailure::None;
};

// The controller link of the main window: the port scan, polling, the traffic lamps, the
// acknowledged exchange, and finding the controller again after its port was lost (polling stops,
// the readings go back to "---" and the port is reopened quietly every RetryMs). Everything runs
// on the GUI thread; waits run the event loop.
class ControllerLink : public QObject
{
    Q_OBJECT
public:
    static constexpr int LastPort = 255;
    static constexpr int WaitShortMs = 50;
    static constexpr int WaitAckMs = 200;
    static constexpr int PollIntervalMs = 100;
    static constexpr int LampMs = 50;
    static constexpr int RetryMs = 2000;

    explicit ControllerLink(SerialPort& cm, QObject* parent = nullptr);

    // What the replies have told so far. Only the link and its reader change it.
    const ControllerState& state() const { return reader_.state; }
    const ReplyReader& reader() const { return reader_; }
    // Back to the state before the first reply: readings "---", no identity, every flag cleared.
    void resetState() { reader_.state = ControllerState{}; }

    void setPortChoice(const PortChoice& choice) { choice_ = choice; }

    // The port scan: leaves the controller's port open and returns true, or returns false. It
    // tries the chosen ports first (or only); when it finds nothing it keeps trying the port it
    // was given or last lost, every RetryMs.
    bool Connect();
    bool isConnected() const { return connected_; }
    // False once the device went away: whatever is written then goes nowhere.
    bool portOpen() const { return cm_.portOpen(); }
    bool isScanning() const { return scanning_; }
    // The port the controller answers on, named as it is remembered: by its device where the port
    // knows one, else by its number.
    std::optional<PortName> connectedPort() const { return connectedPort_; }
    // The port named on the command line or remembered, or tried again after a loss, when its last
    // try gave no controller; nothing while connected or when the scan had no port by name.
    std::optional<PortFailure> namedPortFailure() const { return namedFailure_; }

    // The controller on the line now, for a window to keep by value. A new session begins when the
    // controller is lost and again when one is found.
    ControllerSession session() const;
    bool isCurrent(const ControllerSession& session) const { return session.id == sessionId_; }

    // The line for one user alone while the session lasts; nothing while another lease is held.
    std::unique_ptr<LineLease> leaseLine();
    // A lease of the present session is held: the link's own writes are refused.
    bool isLeased() const;

    // Opens port, asks for the identity and waits one tick: true, with the port left open, when
    // the controller answered. Bytes before the reply's '@' are dropped.
    bool Probe(const PortName& port);
    // Asks the connected controller for its identity again and waits one tick for the reply.
    void RequestIdentity();

    // Polling with "?C"/"?A" every 100 ms; monitor mode asks "?C" only.
    void startPolling(bool monitorMode);
    void stopPolling();
    bool isPolling() const { return tmrScan_.isActive(); }

    // Writes command (with its carriage return) as an acknowledged exchange: clears the flags,
    // writes, waits 200 ms while the event loop runs and returns the flags. While another wait
    // runs nothing is written, so one command's reply is never taken for another's; on a closed
    // port nothing is written and nothing awaited.
    AckResult SendAndWait(const QByteArray& command);
    // The same for values read from the controller of session: nothing is written, and
    // otherController is set, when that controller was lost since.
    AckResult SendAndWait(const QByteArray& command, const ControllerSession& session);

    // Writes "?P" and waits 200 ms as an acknowledged exchange does, but the acknowledgement
    // flags and PendingCommand are left alone. True when a "P" reply came meanwhile, whether it
    // could be decoded or not; false at once, with nothing written, while another wait runs.
    bool RequestParameters();

    // A step of output calibration for the controller of session: written at once, nothing
    // awaited, kept as PendingCommand. False, with nothing written, once that controller was lost.
    bool SendStep(const QByteArray& command, const ControllerSession& session);

    bool isWaiting() const { return waiting_; }

    // Writes command as it is; nothing is awaited or kept. False, with nothing written, while the
    // line is leased.
    bool write(QByteArrayView command);
    // The same for the controller of session only.
    bool write(QByteArrayView command, const ControllerSession& session);
    void lightTxLamp();

    const QByteArray& pendingCommand() const { return PendingCommand; }
    // Whether port n could be opened in the first pass of the last full scan.
    bool portAvailable(int n) const;

    const QTimer& tmrWait() const { return tmrWait_; }
    const QTimer& tmrScan() const { return tmrScan_; }
    // Reopens the lost port quietly until the controller answers again.
    const QTimer& tmrRetry() const { return tmrRetry_; }

signals:
    void scanningPort(int port);
    // One signal per kind of decoded reply, sent once the reply is applied to state(). Listeners
    // must not wait (run the event loop): the reply is still being handled.
    void identityReceived(const DeviceIdentity& identity);
    void controlStatusReceived(float sp, float pv);   // SP and PV in percent, on every "C" reply
    void levelReceived(float level);                  // percent, on every "A" reply
    void parametersReceived(const QByteArray& reply); // the whole "P" reply, carriage return included
    void acknowledgementReceived(Ack ack);
    void rxLampChanged(bool lit);
    void txLampChanged(bool lit);
    void connectionLost();
    // The session windows keep has ended: the controller was lost, or a scan starts anew.
    void sessionEnded();
    // A wait starts (true) or ends (false): windows lock the buttons that would start another
    // exchange meanwhile, as its click would find this one's flags.
    void waitingChanged(bool waiting);
    // The port opened again after a loss (or a scan that found nothing) and the controller
    // answered it; polling is off until the panel resumes it.
    void reconnected();
    // The controller answered on port; named by its device path where the port knows it, since
    // the system's numbering may change between runs.
    void controllerFound(const PortName& port);

private:
    friend class LineLease;
    void beginSession();
    void endSession();
    AckResult exchange(const QByteArray& command);
    // One tick of tmrWait at intervalMs, running the event loop meanwhile; false (at once) when
    // another wait is still running. waitingChanged tells its start and end.
    bool WaitTick(int intervalMs);
    void onComm(CommEvent event);
    void pollTick();
    std::optional<PortName> scanAllPorts();
    bool selectPort(const PortName& port);
    bool probeNamed(const PortName& port);
    bool askIdentity();
    void foundOn(const PortName& port);
    void loseController();
    void keepTrying();
    void retryTick();

    SerialPort& cm_;
    ReplyReader reader_;
    // The command last sent by an acknowledged exchange or an output calibration step, carriage
    // return included. Nothing in the program acts on it: the controller's documentation keeps it
    // as the trace of the last exchange, and tests read it to see what an exchange wrote.
    QByteArray PendingCommand;
    int PollPhase = 0; // 0: the next polling tick asks "?C", 1: it asks "?A"
    bool WaitDone = false;
    std::array<bool, 261> PortAvailable{};
    QTimer tmrScan_;
    QTimer tmrWait_;
    QTimer tmrRx_;
    QTimer tmrTx_;
    QTimer tmrRetry_;
    PortChoice choice_;
    std::optional<PortName> connectedPort_;
    std::optional<PortName> retryPort_;
    std::optional<PortFailure> namedFailure_;
    bool monitorMode_ = false;
    bool waiting_ = false;
    bool connected_ = false;
    bool scanning_ = false;
    bool awaitingIdentity_ = false; // drop what comes before the identity reply's '@'
    quint64 sessionId_ = 1;         // counts every finding and every loss
    LineLease* lease_ = nullptr;
};
