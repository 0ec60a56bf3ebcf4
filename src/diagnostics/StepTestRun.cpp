#include "StepTestRun.h"

#include "Commands.h"

#include <cmath>

QString OutcomeMessage(StepTestOutcome outcome)
{
    switch (outcome) {
    case StepTestOutcome::Completed:
        return QStringLiteral("The test is complete.");
    case StepTestOutcome::Stopped:
        return QStringLiteral("The test was stopped.");
    case StepTestOutcome::NotConnected:
        return QStringLiteral("The controller is not connected.");
    case StepTestOutcome::RemoteRefused:
        return QStringLiteral("The controller refused remote control.");
    case StepTestOutcome::RemoteNotAnswered:
        return QStringLiteral("The controller did not answer the request for remote control.");
    case StepTestOutcome::StartNotReached:
        return QStringLiteral("The actuator did not reach the start position");
    case StepTestOutcome::ControllerLost:
        return QStringLiteral("The controller was lost during the test.");
    }
    return {};
}

ServiceOutcome StepTestLogOutcome(StepTestOutcome outcome)
{
    switch (outcome) {
    case StepTestOutcome::Completed:
        return ServiceOutcome::Ok;
    case StepTestOutcome::NotConnected:
        return ServiceOutcome::NotSent;
    case StepTestOutcome::RemoteNotAnswered:
        return ServiceOutcome::NoAnswer;
    default:
        return ServiceOutcome::Fail;
    }
}

QString StepTestDescription(const StepTestSettings& s)
{
    return QStringLiteral("step test %1-%2 % by %3 %, hold %4 s%5")
        .arg(QString::number(s.startPct, 'f', 1), QString::number(s.endPct, 'f', 1),
             QString::number(s.stepPct, 'f', 1), QString::number(s.holdS, 'f', 1),
             s.roundTrip ? QStringLiteral(", round trip") : QString());
}

StepTestRun::StepTestRun(StepTestChannel& channel, StepTestSettings settings, QObject* parent)
    : QObject(parent), channel_(channel), settings_(settings), moves_(PlanSteps(settings))
{
    tmrStream_.setInterval(StreamIntervalMs);
    tmrQuery_.setInterval(QueryRetryMs);
    tmrQuery_.setSingleShot(true);
    connect(&tmrStream_, &QTimer::timeout, this, &StepTestRun::streamSetPoint);
    connect(&tmrQuery_, &QTimer::timeout, this, &StepTestRun::query);
    connect(&channel_, &StepTestChannel::controlStatus, this, &StepTestRun::onControlStatus);
    connect(&channel_, &StepTestChannel::lost, this, [this] {
        if (isRunning())
            finish(StepTestOutcome::ControllerLost);
    });
}

bool StepTestRun::start()
{
    if (phase_ != Phase::Idle)
        return false;
    if (!channel_.isOpen()) {
        finish(StepTestOutcome::NotConnected);
        return false;
    }
    // As the remote control button does: "%C0" has no answer of its own, "%R1" is acknowledged.
    phase_ = Phase::Entering;
    channel_.exchange(Commands::RemoteEnterControl());
    const AckResult ack = channel_.exchange(Commands::RemoteRequest());
    if (phase_ != Phase::Entering) // the controller was lost during the exchanges: finish has told
        return false;
    if (!ack.ok || ack.fail) {
        phase_ = Phase::Done;
        outcome_ = ack.fail ? StepTestOutcome::RemoteRefused : StepTestOutcome::RemoteNotAnswered;
        emit finished(outcome_);
        return false;
    }
    phase_ = Phase::ToStart;
    if (stopAfterEntering_) {
        finish(StepTestOutcome::Stopped);
        return false;
    }
    clock_.start();
    targetTenths_ = ToTenths(settings_.startPct);
    startDeadlineMs_ = qint64(std::llround(settings_.startTimeoutS * 1000.0));
    streamSetPoint();
    tmrStream_.start();
    query();
    return true;
}

void StepTestRun::stop()
{
    // The exchanges of entering are under way: "%C1" can only follow them.
    if (phase_ == Phase::Entering)
        stopAfterEntering_ = true;
    else if (isRunning())
        finish(StepTestOutcome::Stopped);
}

void StepTestRun::query()
{
    if (!isRunning())
        return;
    channel_.write(Commands::PollControl());
    tmrQuery_.start(); // asked again when no answer comes
}

void StepTestRun::streamSetPoint()
{
    if (const auto command = Commands::RemoteSetPointCommand(Commands::RemoteSetPointDigits(targetTenths_)))
        channel_.write(*command);
}

void StepTestRun::onControlStatus(double spPct, double pvPct)
{
    // Sampling starts with the clock, once remote control is taken.
    if (phase_ != Phase::ToStart && phase_ != Phase::Step)
        return;
    const ResponseSample sample{now(), spPct, pvPct};
    samples_.push_back(sample);
    emit sampled(sample);
    if (phase_ == Phase::ToStart) {
        if (std::abs(pvPct - settings_.startPct) <= settings_.startTolerancePct)
            beginStep(0);
        else if (sample.tMs >= startDeadlineMs_)
            finish(StepTestOutcome::StartNotReached);
    } else if (phase_ == Phase::Step &&
               sample.tMs >= stepZeroMs_ + qint64(std::llround(settings_.holdS * 1000.0))) {
        finishStep();
    }
    query();
}

void StepTestRun::beginStep(std::size_t index)
{
    if (index >= moves_.size()) {
        finish(StepTestOutcome::Completed);
        return;
    }
    phase_ = Phase::Step;
    step_ = index;
    targetTenths_ = moves_[index].toTenths;
    // Time zero is the write of the new set point; the stream goes on 100 ms after it.
    stepZeroMs_ = now();
    streamSetPoint();
    tmrStream_.start();
    emit stepStarted(int(index));
}

void StepTestRun::finishStep()
{
    const qint64 holdMs = qint64(std::llround(settings_.holdS * 1000.0));
    figures_.push_back(ComputeStepFigures(moves_[step_], stepZeroMs_, holdMs, samples_));
    emit stepFinished(int(step_), figures_.back());
    beginStep(step_ + 1);
}

void StepTestRun::finish(StepTestOutcome outcome)
{
    const bool tookRemoteControl =
        phase_ == Phase::Entering || phase_ == Phase::ToStart || phase_ == Phase::Step;
    phase_ = Phase::Done;
    outcome_ = outcome;
    tmrStream_.stop();
    tmrQuery_.stop();
    if (tookRemoteControl && channel_.isOpen())
        leaveAck_ = channel_.exchange(Commands::RemoteLeave());
    emit finished(outcome);
}
