#pragma once

#include "StepTestChannel.h"

#include <QElapsedTimer>
#include <QList>
#include <QTimer>

#include <cmath>
#include <functional>

// A controller whose piston follows the remote set point as a first-order lag with dead time. A set
// point takes effect once its command is through the line; each "?C" is answered with the position
// when it arrived, a "C" reply's line time later. It counts the queries it has not answered yet.
class PlantChannel : public StepTestChannel
{
public:
    static constexpr int ReplyMs = 23;
    static constexpr double MsPerCharacter = 10.0 * 1000.0 / 9600.0;
    double deadS = 0.1;
    double tauS = 0.1;
    AckResult remoteAck{.sent = true, .ok = true};
    bool open = true;
    bool answer = true;
    QList<QByteArray> written;
    QList<QByteArray> exchanged;
    QList<int> unansweredAtQuery; // "?C" not answered yet, this one included, at each "?C"
    QList<int> lateQueries;       // these "?C" (counted from 1) are answered lateMs after them
    int lateMs = 150;
    std::function<void(const QByteArray&)> duringExchange; // runs while an exchange waits

    PlantChannel() { clock_.start(); }

    bool isOpen() const override { return open; }
    void write(const QByteArray& command) override
    {
        written.append(command);
        if (command.startsWith("%RS")) {
            const double target = command.mid(3, 4).toInt() / 10.0;
            if (target != lastTarget_) {
                const double takesEffect = seconds() + command.size() * MsPerCharacter / 1000.0;
                settleFrom_ = positionAt(takesEffect);
                lastTarget_ = target;
                changedAt_ = takesEffect;
            }
        } else if (command == "?C\r" && answer) {
            unansweredAtQuery.append(++unanswered_);
            const double sp = lastTarget_;
            const double pv = position();
            const bool late = lateQueries.contains(int(unansweredAtQuery.size()));
            QTimer::singleShot(late ? lateMs : ReplyMs, this, [this, sp, pv] {
                --unanswered_;
                emit controlStatus(sp, pv);
            });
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
    double position() const { return positionAt(seconds()); }
    double positionAt(double t) const
    {
        const double s = t - changedAt_ - deadS;
        return s <= 0 ? settleFrom_ : lastTarget_ + (settleFrom_ - lastTarget_) * std::exp(-s / tauS);
    }

private:
    double seconds() const { return clock_.elapsed() / 1000.0; }
    QElapsedTimer clock_;
    double settleFrom_ = 30.0;
    double lastTarget_ = 30.0;
    double changedAt_ = -100.0;
    int unanswered_ = 0;
};
