#pragma once

#include "StepTestChannel.h"

#include <QElapsedTimer>
#include <QList>
#include <QTimer>

#include <cmath>
#include <functional>

// A controller whose piston follows the remote set point as a first-order lag with dead time, and
// answers each "?C" after the line time of a "C" reply.
class PlantChannel : public StepTestChannel
{
public:
    static constexpr int ReplyMs = 23;
    double deadS = 0.1;
    double tauS = 0.1;
    AckResult remoteAck{.sent = true, .ok = true};
    bool open = true;
    bool answer = true;
    QList<QByteArray> written;
    QList<QByteArray> exchanged;
    std::function<void(const QByteArray&)> duringExchange; // runs while an exchange waits

    PlantChannel() { clock_.start(); }

    bool isOpen() const override { return open; }
    void write(const QByteArray& command) override
    {
        written.append(command);
        if (command.startsWith("%RS")) {
            const double target = command.mid(3, 4).toInt() / 10.0;
            if (target != lastTarget_) {
                settleFrom_ = position();
                lastTarget_ = target;
                changedAt_ = seconds();
            }
        } else if (command == "?C\r" && answer) {
            QTimer::singleShot(ReplyMs, this, [this] { emit controlStatus(lastTarget_, position()); });
        }
    }
    AckResult exchange(const QByteArray& command) override
    {
        exchanged.append(command);
        if (duringExchange)
            duringExchange(command);
        return command == "%R1\r" ? remoteAck : AckResult{.sent = true, .ok = true};
    }
    void vanish()
    {
        open = false;
        emit lost();
    }
    double position() const
    {
        const double s = seconds() - changedAt_ - deadS;
        return s <= 0 ? settleFrom_ : lastTarget_ + (settleFrom_ - lastTarget_) * std::exp(-s / tauS);
    }

private:
    double seconds() const { return clock_.elapsed() / 1000.0; }
    QElapsedTimer clock_;
    double settleFrom_ = 30.0;
    double lastTarget_ = 30.0;
    double changedAt_ = -100.0;
};
