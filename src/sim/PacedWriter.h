#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

// Hands bytes to a sink no faster than a serial line would carry them.
class PacedWriter : public QObject
{
    Q_OBJECT
public:
    // sink takes what it can and returns how many bytes it took.
    using Sink = std::function<qsizetype(QByteArrayView)>;

    PacedWriter(Sink sink, double msPerCharacter, QObject* parent = nullptr);

    void enqueue(const QByteArray& bytes);
    qsizetype pending() const { return queue_.size(); }

private:
    void tick();

    Sink sink_;
    double msPerCharacter_;
    QByteArray queue_;
    QTimer timer_;
    QElapsedTimer burst_;
    qint64 sentInBurst_ = 0;
};
