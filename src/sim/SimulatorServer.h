#pragma once

#include "CommandFramer.h"
#include "ControllerModel.h"
#include "PacedWriter.h"
#include "PseudoTerminal.h"

#include <QElapsedTimer>
#include <QObject>

// Serves the simulated controller on a pseudo-terminal at the pace of a 9600-baud line.
class SimulatorServer : public QObject
{
    Q_OBJECT
public:
    explicit SimulatorServer(QObject* parent = nullptr);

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
