#include "SimulatorServer.h"

#include "SimulatedPort.h"

SimulatorServer::SimulatorServer(QObject* parent)
    : QObject(parent),
      writer_([this](QByteArrayView bytes) { return terminal_.write(bytes); }, SimulatedPort::MsPerCharacter)
{
    connect(&terminal_, &PseudoTerminal::received, this, &SimulatorServer::onReceived);
}

bool SimulatorServer::start()
{
    clock_.start();
    return terminal_.open();
}

void SimulatorServer::onReceived(const QByteArray& bytes)
{
    for (const ReceivedCommand& line : framer_.feed(bytes)) {
        const qint64 now = clock_.elapsed();
        model_.advance(now - lastMs_);
        lastMs_ = now;
        const QByteArray reply = model_.handle(line.text);
        if (!reply.isEmpty())
            writer_.enqueue(reply);
    }
}
