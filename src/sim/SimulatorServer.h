#pragma once

#include "CommandFramer.h"
#include "ControllerModel.h"
#include "PacedWriter.h"
#include "PseudoTerminal.h"

#include <QElapsedTimer>
#include <QObject>

#include <deque>

// How fast the replies come: at the pace of a 9600-baud line in the packets of a USB serial port,
// at that pace byte by byte, or as fast as the pseudo-terminal takes them.
enum class SimPace { Real, Bytes, Fast };

// Serves the simulated controller on a pseudo-terminal.
class SimulatorServer : public QObject
{
    Q_OBJECT
public:
    static constexpr int UsbPacketMs = 8;

    explicit SimulatorServer(SimPace pace = SimPace::Real, QObject* parent = nullptr);

    bool start();
    QString devicePath() const { return terminal_.devicePath(); }
    ControllerModel& model() { return model_; }
    // The most "?C" queries that were outstanding when a command came in (see commandReceived).
    int maxOutstandingQueries() const { return maxOutstandingQueries_; }

signals:
    // A command line was complete at tMs of the server's clock (ms since start()). outstandingQueries
    // counts the "?C" queries whose reply was not yet all handed to the line, this one included.
    void commandReceived(qint64 tMs, const QByteArray& command, int outstandingQueries);

private:
    void onReceived(const QByteArray& bytes);
    int outstandingQueries();

    PseudoTerminal terminal_;
    ControllerModel model_;
    PacedWriter writer_;
    QElapsedTimer clock_;
    qint64 lastMs_ = 0;
    CommandFramer framer_;
    std::deque<qint64> queryReplyEnds_; // where each outstanding "?C" reply ends in the written stream
    int maxOutstandingQueries_ = 0;
};
