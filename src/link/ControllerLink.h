#pragma once

#include "Notice.h"
#include "ReplyReader.h"
#include "SerialPort.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <array>

struct AckResult
{
    bool sent = false;         // false: nothing was written (see notConnected)
    bool notConnected = false; // the port was closed (cable pulled): nothing written
    bool ok = false;           // AckOK at the end of the wait
    bool fail = false;         // AckFail at the end of the wait
};

// "The controller is not connected." under the title of the action that could not write.
Notice NotConnectedNotice(const QString& title);

// What to tell after an exchange: success first, then failure; both when both came, nothing when
// neither did. A closed port tells so under the failure's title.
QList<Notice> AckNotices(const AckResult& ack, const Notice& success, const Notice& failure);

// The controller link of the main window: the port scan, polling, the traffic lamps and the
// acknowledged exchange. Everything runs on the GUI thread; waits run the event loop.
class ControllerLink : public QObject
{
    Q_OBJECT
public:
    static constexpr int LastPort = 255;
    static constexpr int WaitShortMs = 50;
    static constexpr int WaitAckMs = 200;
    static constexpr int PollIntervalMs = 100;
    static constexpr int LampMs = 50;

    explicit ControllerLink(SerialPort& cm, QObject* parent = nullptr);

    SerialPort& cm() { return cm_; }
    ReplyReader& reader() { return reader_; }
    const ControllerState& state() const { return reader_.state; }
    ControllerState& state() { return reader_.state; }

    // The port scan: leaves the controller's port open and returns true, or returns false.
    bool Connect();
    bool isConnected() const { return connected_; }
    // False once the device went away: whatever is written then goes nowhere.
    bool portOpen() const { return cm_.portOpen(); }

    // Polling with "?C"/"?A" every 100 ms; monitor mode asks "?C" only.
    void startPolling(bool monitorMode);
    void stopPolling();
    bool isPolling() const { return tmrScan_.isActive(); }

    // Writes command (with its carriage return) as an acknowledged exchange: clears the flags,
    // writes, waits 200 ms while the event loop runs and returns the flags. While another wait
    // runs nothing is written, so one command's reply is never taken for another's; on a closed
    // port nothing is written and nothing awaited.
    AckResult SendAndWait(const QByteArray& command);

    // One tick of tmrWait at intervalMs, running the event loop meanwhile; false (at once) when
    // another wait is still running. waitingChanged tells its start and end.
    bool WaitTick(int intervalMs);
    bool isWaiting() const { return waiting_; }

    void write(QByteArrayView command) { cm_.output(command); }
    void lightTxLamp();

    QByteArray PendingCommand;
    int PollPhase = 0;
    bool WaitDone = false;
    std::array<bool, 261> PortAvailable{};

    const QTimer& tmrWait() const { return tmrWait_; }
    const QTimer& tmrScan() const { return tmrScan_; }

signals:
    void scanningPort(int port);
    void identityReceived(const DeviceIdentity& identity);
    void rxLampChanged(bool lit);
    void txLampChanged(bool lit);
    void connectionLost();
    // A wait starts (true) or ends (false): windows lock the buttons that would start another
    // exchange meanwhile, as its click would find this one's flags.
    void waitingChanged(bool waiting);

private:
    void onComm(CommEvent event);
    void pollTick();

    SerialPort& cm_;
    ReplyReader reader_;
    QTimer tmrScan_;
    QTimer tmrWait_;
    QTimer tmrRx_;
    QTimer tmrTx_;
    bool monitorMode_ = false;
    bool waiting_ = false;
    bool connected_ = false;
};
