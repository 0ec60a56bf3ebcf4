/*
 * enqueue() appends bytes and, if the writer is idle, starts a new burst clock and a 1 ms precise
 * timer. Each tick() works out how many bytes the elapsed burst time allows and hands them to the
 * sink in packets. When the queue empties, the timer stops, so the next enqueue starts a fresh
 * burst.
 */
#include "PacedWriter.h"

#include <algorithm>

PacedWriter::PacedWriter(Sink sink, double msPerCharacter, int packetMs, QObject* parent)
    : QObject(parent), sink_(std::move(sink)), msPerCharacter_(msPerCharacter), packetMs_(packetMs)
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(1);
    connect(&timer_, &QTimer::timeout, this, &PacedWriter::tick);
}

void PacedWriter::enqueue(const QByteArray& bytes)
{
    queue_.append(bytes);
    if (!timer_.isActive()) {
        burst_.start();
        sentInBurst_ = 0;
        lastPacketMs_ = 0.0;
        timer_.start();
    }
}

void PacedWriter::tick()
{
    const double elapsedMs = double(burst_.nsecsElapsed()) / 1e6;
    // For example, with 1.04 ms per character, 10.5 ms elapsed and 4 bytes already sent, 10 - 4 =
    // 6 bytes are due.
    const qint64 due = qint64(elapsedMs / msPerCharacter_) - sentInBurst_;
    const bool burstEnds = due >= queue_.size();
    if (due > 0 && (burstEnds || elapsedMs - lastPacketMs_ >= packetMs_)) {
        lastPacketMs_ = elapsedMs;
        const qsizetype count = std::min<qsizetype>(due, queue_.size());
        // The sink may take fewer bytes. The rest stays queued and counts as due again on the next
        // tick.
        const qsizetype taken = sink_(QByteArrayView(queue_.constData(), count));
        queue_.remove(0, taken);
        sentInBurst_ += taken;
        handedOver_ += taken;
    }
    if (queue_.isEmpty())
        timer_.stop();
}
