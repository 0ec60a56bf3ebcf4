#pragma once

#include "CommandFramer.h"
#include "ControllerModel.h"
#include "SerialPort.h"

#include <QElapsedTimer>

#include <functional>

// Ways the simulated controller misbehaves, for tests and training.
struct SimFaults
{
    bool noReply = false;     // swallow every reply
    bool answerFail = false;  // "FAIL" in place of every "OK"
    bool garble = false;      // the first character of each reply is replaced by '~'
    int splitEvery = 0;       // deliver replies in reads of this many characters (0: whole)
    bool joinReplies = false; // hold a reply back and deliver it together with the next one
    int extraDelayMs = 0;     // added to the reply time of the line
};

// The simulated controller behind the port interface, on one port number. Replies arrive after
// the time the 9600-baud line needs for the command and the reply (about 1.04 ms a character).
class SimulatedPort : public SerialPort
{
    Q_OBJECT
public:
    static constexpr double MsPerCharacter = 10.0 / 9.6; // 10 bits a character at 9600 baud

    explicit SimulatedPort(int portNumber, QObject* parent = nullptr);

    ControllerModel& model() { return model_; }
    SimFaults faults;

    // The clock the model runs on, in ms; real time unless a test sets its own.
    void setClock(std::function<std::int64_t()> clock);

    // The device disappears: the port closes itself, reports it, and cannot be opened again.
    void vanish();
    // The device is back (plugged in again): it can be opened again.
    void reappear() { vanished_ = false; }

    void setCommPort(int port) override;
    int commPort() const override { return commPort_; }
    bool setPortOpen(bool open) override;
    bool portOpen() const override { return open_; }
    OpenFailure openFailure() const override { return failure_; }
    void output(QByteArrayView text) override;
    QByteArray input() override;

private:
    void catchUp();
    void respond(const QByteArray& reply, qsizetype commandLength);
    void deliver(const QByteArray& chunk, double dueAtMs);

    ControllerModel model_;
    int portNumber_;
    int commPort_ = 1;
    bool open_ = false;
    bool vanished_ = false;
    OpenFailure failure_ = OpenFailure::None; // another port number, or vanished: absent
    CommandFramer framer_;
    QByteArray received_;
    QByteArray heldBack_;
    std::function<std::int64_t()> clock_;
    QElapsedTimer realTime_;
    std::int64_t lastClockMs_ = 0;
    double lineFreeAtMs_ = 0.0;   // real time at which the last queued reply is out
    unsigned openGeneration_ = 0; // replies of an earlier opening are dropped
};
