#pragma once

#include "CommandFramer.h"
#include "ControllerModel.h"
#include "PacedWriter.h"
#include "PseudoTerminal.h"

#include <QElapsedTimer>
#include <QObject>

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

private:
    void onReceived(const QByteArray& bytes);

    PseudoTerminal terminal_;
    ControllerModel model_;
    PacedWriter writer_;
    QElapsedTimer clock_;
    qint64 lastMs_ = 0;
    CommandFramer framer_;
};
