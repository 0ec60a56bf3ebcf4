#include "StepTestRun.h"

#include "Commands.h"

#include <algorithm>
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

QString EndSummary(const StepTestEnd& end)
{
    const QString of = QStringLiteral(" of %1").arg(end.stepsPlanned);
    const QString after = QStringLiteral("after step %1").arg(end.stepsDone) + of;
    const QString during = QStringLiteral("during step %1").arg(end.stepsDone + 1) + of;
    const QString before = QStringLiteral("before step 1") + of;
    switch (end.outcome) {
    case StepTestOutcome::Completed:
        return QStringLiteral("Complete");
    case StepTestOutcome::Stopped:
        // Counted by the steps done: those are what the figures hold.
        return QStringLiteral("Stopped by the user ") + (end.stepsDone > 0  ? after
                                                         : end.stepUnderWay ? during
                                                                            : before);
    case StepTestOutcome::ControllerLost:
        return QStringLiteral("Controller lost ") + (end.stepUnderWay    ? during
                                                     : end.stepsDone > 0 ? after
                                                                         : before);
    case StepTestOutcome::StartNotReached:
        return QStringLiteral("Start position not reached");
    case StepTestOutcome::NotConnected:
        return QStringLiteral("Not started: the controller is not connected");
    case StepTestOutcome::RemoteRefused:
        return QStringLiteral("Not started: remote control refused");
    case StepTestOutcome::RemoteNotAnswered:
        return QStringLiteral("Not started: remote control not answered");
    }
    return {};
}

ServiceOutcome StepTestLogOutcome(StepTestOutcome outcome)
{
    switch (outcome) {
    case StepTestOutcome::Completed:
        return ServiceOutcome::Ok;
    case StepTestOutcome::Stopped:
        return ServiceOutcome::Stopped;
    case StepTestOutcome::ControllerLost:
        return ServiceOutcome::Lost;
    case StepTestOutcome::NotConnected:
        return ServiceOutcome::NotSent;
    case StepTestOutcome::RemoteNotAnswered:
        return ServiceOutcome::NoAnswer;
    default:
        return ServiceOutcome::Fail;
    }
}

QString StepTestLogDetail(StepTestOutcome outcome, const QString& saved)
{
    QString detail = OutcomeMessage(outcome);
    if (saved.isEmpty())
        return detail;
    if (detail.endsWith(QLatin1Char('.')))
        detail.chop(1);
    return detail + QStringLiteral("; ") + saved;
}

QString StepTestDescription(const StepTestSettings& s)
{
    if (!s.sequencePct.empty()) {
        QStringList points;
        for (const double p : s.sequencePct)
            points << QString::number(p, 'f', 1);
        return QStringLiteral("step test sequence %1 %, hold %2 s")
            .arg(points.join(QLatin1Char(',')), QString::number(s.holdS, 'f', 1));
    }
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
    tmrSecondAnswer_.setInterval(SecondAnswerMs);
    tmrSecondAnswer_.setSingleShot(true);
    connect(&tmrStream_, &QTimer::timeout, this, &StepTestRun::streamSetPoint);
    connect(&tmrQuery_, &QTimer::timeout, this, &StepTestRun::retryQuery);
    // The second answer did not come: the query it answered was lost after all.
    connect(&tmrSecondAnswer_, &QTimer::timeout, this, [this] {
        unanswered_ = 0;
        query();
    });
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
    targetTenths_ = ToTenths(StartPosition(settings_));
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
    if (!isRunning() || unanswered_ > 0)
        return;
    channel_.write(Commands::PollControl());
    unanswered_ = 1;
    tmrQuery_.start(); // asked again when no answer comes
}

void StepTestRun::retryQuery()
{
    if (!isRunning())
        return;
    // The retry takes the lost query's place; should that one's answer still come, the next
    // query waits for both (see onControlStatus).
    channel_.write(Commands::PollControl());
    unanswered_ = 2;
    tmrQuery_.start();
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
    // Each answer ends one query; the next goes out when none is left unanswered.
    tmrQuery_.stop();
    unanswered_ = std::max(0, unanswered_ - 1);
    if (unanswered_ > 0)
        tmrSecondAnswer_.start();
    else
        tmrSecondAnswer_.stop();
    const qint64 lineMs = std::llround(ControlStatusReplyCharacters * MsPerCharacter);
    const int step = phase_ == Phase::Step ? int(step_) + 1 : 0;
    const ResponseSample sample{now() - lineMs, spPct, pvPct, step};
    samples_.push_back(sample);
    emit sampled(sample);
    if (phase_ == Phase::ToStart) {
        if (settledAtStart(sample))
            beginStep(0);
        else if (now() >= startDeadlineMs_)
            finish(StepTestOutcome::StartNotReached);
    } else if (phase_ == Phase::Step &&
               sample.tMs >= stepZeroMs_ + qint64(std::llround(settings_.holdS * 1000.0))) {
        finishStep();
    }
    query();
}

bool StepTestRun::settledAtStart(const ResponseSample& sample)
{
    const double start = StartPosition(settings_);
    if (std::abs(sample.pvPct - start) > settings_.startTolerancePct)
        return false;
    // The first sample within the tolerance may come while the actuator still moves.
    return sample.tMs >= qint64(std::llround(settings_.settleS * 1000.0)) && settledOver(start);
}

bool StepTestRun::settledOver(double targetPct) const
{
    if (samples_.empty())
        return false;
    const qint64 since = samples_.back().tMs - qint64(std::llround(settings_.settleS * 1000.0));
    double low = samples_.back().pvPct;
    double high = low;
    bool covered = false;
    for (auto s = samples_.rbegin(); s != samples_.rend(); ++s) {
        if (std::abs(s->pvPct - targetPct) > settings_.startTolerancePct)
            return false;
        low = std::min(low, s->pvPct);
        high = std::max(high, s->pvPct);
        if (high - low > settings_.startTolerancePct)
            return false;
        if (s->tMs <= since) {
            covered = true;
            break;
        }
    }
    return covered;
}

void StepTestRun::beginStep(std::size_t index)
{
    if (index >= moves_.size()) {
        finish(StepTestOutcome::Completed);
        return;
    }
    // A step of a round trip follows the hold of the one before: it says when that was too short.
    startsUnsettled_ = index > 0 && !settledOver(moves_[index].fromTenths / 10.0);
    phase_ = Phase::Step;
    step_ = index;
    targetTenths_ = moves_[index].toTenths;
    // Time zero is the end of the new set point's command on the line (the controller takes it
    // then); the stream goes on 100 ms after it.
    const auto command = Commands::RemoteSetPointCommand(Commands::RemoteSetPointDigits(targetTenths_));
    stepZeroMs_ = now() + std::llround(double(command ? command->size() : 0) * MsPerCharacter);
    streamSetPoint();
    tmrStream_.start();
    emit stepStarted(int(index));
}

void StepTestRun::finishStep()
{
    const qint64 holdMs = qint64(std::llround(settings_.holdS * 1000.0));
    figures_.push_back(ComputeStepFigures(moves_[step_], stepZeroMs_, holdMs, samples_));
    figures_.back().startedUnsettled = startsUnsettled_;
    emit stepFinished(int(step_), figures_.back());
    beginStep(step_ + 1);
}

void StepTestRun::finish(StepTestOutcome outcome)
{
    const bool tookRemoteControl =
        phase_ == Phase::Entering || phase_ == Phase::ToStart || phase_ == Phase::Step;
    stepUnderWay_ = phase_ == Phase::Step && figures_.size() == step_;
    phase_ = Phase::Done;
    outcome_ = outcome;
    tmrStream_.stop();
    tmrQuery_.stop();
    tmrSecondAnswer_.stop();
    if (tookRemoteControl && channel_.isOpen())
        leaveAck_ = channel_.exchange(Commands::RemoteLeave());
    emit finished(outcome);
}
