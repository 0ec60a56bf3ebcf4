#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

// Hands bytes to a sink no faster than a serial line would carry them. Like a USB serial port, it
// hands them over in packets: what is due goes out at most every packetMs, and the last byte of a
// burst exactly when it is due, so a reply ends when the line would have carried it. A packetMs of
// 0 hands over every byte on its own.
class PacedWriter : public QObject
{
    Q_OBJECT
public:
    // sink takes what it can and returns how many bytes it took.
    using Sink = std::function<qsizetype(QByteArrayView)>;

    PacedWriter(Sink sink, double msPerCharacter, int packetMs, QObject* parent = nullptr);

    void enqueue(const QByteArray& bytes);
    qsizetype pending() const { return queue_.size(); }
    // Bytes enqueued and bytes the sink has taken since the writer was made: a reply whose last
    // byte lies at or before handedOver() is out on the line.
    qint64 enqueued() const { return handedOver_ + queue_.size(); }
    qint64 handedOver() const { return handedOver_; }

private:
    void tick();

    Sink sink_;
    double msPerCharacter_;
    int packetMs_;
    double lastPacketMs_ = 0.0;
    QByteArray queue_;
    QTimer timer_;
    QElapsedTimer burst_;
    qint64 sentInBurst_ = 0;
    qint64 handedOver_ = 0;
};
