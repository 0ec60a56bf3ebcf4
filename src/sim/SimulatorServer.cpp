/*
 * Serves the controller model over a pseudo-terminal. Incoming bytes are framed into command
 * lines, and the model is advanced by the server time elapsed before it answers each line. Replies
 * go out through a paced writer, and each "?C" reply's end offset is queued so that outstanding
 * queries can be counted per command.
 */
#include "SimulatorServer.h"

#include "SimulatedPort.h"

#include <algorithm>

namespace {
constexpr double FastMsPerCharacter = 1e-6;
constexpr QByteArrayView ControlStatusQuery = "?C";
} // namespace

// Real pace adds USB packet timing on top of the line speed. Bytes keeps the line speed without
// packets. Fast writes at a near-zero time per character.
SimulatorServer::SimulatorServer(SimPace pace, QObject* parent)
    : QObject(parent), writer_([this](QByteArrayView bytes) { return terminal_.write(bytes); },
                               pace == SimPace::Fast ? FastMsPerCharacter : SimulatedPort::MsPerCharacter,
                               pace == SimPace::Real ? UsbPacketMs : 0)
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
        const bool query = line.text == ControlStatusQuery;
        // The incoming query counts itself, before its reply exists.
        const int outstanding = outstandingQueries() + (query ? 1 : 0);
        maxOutstandingQueries_ = std::max(maxOutstandingQueries_, outstanding);
        const QByteArray reply = model_.handle(line.text);
        if (!reply.isEmpty()) {
            writer_.enqueue(reply);
            if (query)
                queryReplyEnds_.push_back(writer_.enqueued());
        }
        emit commandReceived(now, line.text, outstanding);
    }
}

int SimulatorServer::outstandingQueries()
{
    // A reply counts as answered once the writer has handed over every byte up to its end offset.
    while (!queryReplyEnds_.empty() && queryReplyEnds_.front() <= writer_.handedOver())
        queryReplyEnds_.pop_front();
    return int(queryReplyEnds_.size());
}
