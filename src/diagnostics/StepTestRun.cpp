/*
 * Runs a step-response test over a StepTestChannel and words how a test ended for the screen, the
 * records and the log. start takes remote control through two blocking exchanges. It then moves
 * the actuator to the start position by streaming the set point on a timer, while polling control
 * status with one query outstanding at a time. Each status reply becomes a time-stamped sample.
 * Once the position has held within tolerance for the settle time, the planned moves run in turn,
 * each for holdS, and its figures are computed from all samples so far. finish stops the timers,
 * leaves remote control when it was taken, and emits finished.
 */
#include "StepTestRun.h"

#include "Commands.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// A text of this file marked with QT_TRANSLATE_NOOP, in the wording asked for.
QString worded(Wording wording, const char* source)
{
    // Wording::English returns the source text untranslated; any other wording looks it up in the
    // "StepTestRun" context.
    return wording == Wording::English ? QString::fromUtf8(source)
                                       : QCoreApplication::translate("StepTestRun", source);
}

} // namespace

QString OutcomeMessage(StepTestOutcome outcome, Wording wording)
{
    switch (outcome) {
    case StepTestOutcome::Completed:
        return worded(wording, QT_TRANSLATE_NOOP("StepTestRun", "The test is complete."));
    case StepTestOutcome::Stopped:
        return worded(wording, QT_TRANSLATE_NOOP("StepTestRun", "The test was stopped."));
    case StepTestOutcome::NotConnected:
        return worded(wording, QT_TRANSLATE_NOOP("StepTestRun", "The controller is not connected."));
    case StepTestOutcome::RemoteRefused:
        return worded(wording, QT_TRANSLATE_NOOP("StepTestRun", "The controller refused remote control."));
    case StepTestOutcome::RemoteNotAnswered:
        return worded(wording,
                      QT_TRANSLATE_NOOP("StepTestRun",
                                        "The controller did not answer the request for remote control."));
    case StepTestOutcome::StartNotReached:
        return worded(wording,
                      QT_TRANSLATE_NOOP("StepTestRun", "The actuator did not reach the start position"));
    case StepTestOutcome::ControllerLost:
        return worded(wording, QT_TRANSLATE_NOOP("StepTestRun", "The controller was lost during the test."));
    }
    return {};
}

QString EndSummary(const StepTestEnd& end, Wording wording)
{
    // Counted by the steps done when the user stopped: those are what the figures hold; a lost
    // controller names the step it was lost in.
    enum class When { Before, During, After };
    // For example, with 5 steps planned and 2 done: Stopped reads "after step 2 of 5" even while
    // step 3 runs. ControllerLost during that step reads "during step 3 of 5". Stopped with none
    // done but a step under way reads "during step 1 of 5".
    const When when = end.outcome == StepTestOutcome::Stopped ? (end.stepsDone > 0  ? When::After
                                                                 : end.stepUnderWay ? When::During
                                                                                    : When::Before)
                                                              : (end.stepUnderWay    ? When::During
                                                                 : end.stepsDone > 0 ? When::After
                                                                                     : When::Before);
    // The Before texts take only the planned count; During names the step after the last one done.
    const auto counted = [&](const char* before, const char* during, const char* after) {
        switch (when) {
        case When::Before:
            return worded(wording, before).arg(end.stepsPlanned);
        case When::During:
            return worded(wording, during).arg(end.stepsDone + 1).arg(end.stepsPlanned);
        case When::After:
            break;
        }
        return worded(wording, after).arg(end.stepsDone).arg(end.stepsPlanned);
    };
    switch (end.outcome) {
    case StepTestOutcome::Completed:
        //: How a step test ended: all its steps were done
        return worded(wording, QT_TRANSLATE_NOOP("StepTestRun", "Complete"));
    case StepTestOutcome::Stopped:
        return counted(QT_TRANSLATE_NOOP("StepTestRun", "Stopped by the user before step 1 of %1"),
                       QT_TRANSLATE_NOOP("StepTestRun", "Stopped by the user during step %1 of %2"),
                       QT_TRANSLATE_NOOP("StepTestRun", "Stopped by the user after step %1 of %2"));
    case StepTestOutcome::ControllerLost:
        return counted(QT_TRANSLATE_NOOP("StepTestRun", "Controller lost before step 1 of %1"),
                       QT_TRANSLATE_NOOP("StepTestRun", "Controller lost during step %1 of %2"),
                       QT_TRANSLATE_NOOP("StepTestRun", "Controller lost after step %1 of %2"));
    case StepTestOutcome::StartNotReached:
        return worded(wording, QT_TRANSLATE_NOOP("StepTestRun", "Start position not reached"));
    case StepTestOutcome::NotConnected:
        return worded(wording,
                      QT_TRANSLATE_NOOP("StepTestRun", "Not started: the controller is not connected"));
    case StepTestOutcome::RemoteRefused:
        return worded(wording, QT_TRANSLATE_NOOP("StepTestRun", "Not started: remote control refused"));
    case StepTestOutcome::RemoteNotAnswered:
        return worded(wording, QT_TRANSLATE_NOOP("StepTestRun", "Not started: remote control not answered"));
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
    // RemoteRefused and StartNotReached fall here and give Fail.
    default:
        return ServiceOutcome::Fail;
    }
}

QString StepTestLogDetail(StepTestOutcome outcome, const QString& saved)
{
    QString detail = OutcomeMessage(outcome, Wording::English);
    if (saved.isEmpty())
        return detail;
    // "The test was stopped." plus a saved text gives "The test was stopped; " followed by that
    // text.
    if (detail.endsWith(QLatin1Char('.')))
        detail.chop(1);
    return detail + QStringLiteral("; ") + saved;
}

QString StepTestDescription(const StepTestSettings& s)
{
    // A non-empty sequence takes precedence, and the start, end, step and round-trip settings are
    // then left out of the text.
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

// moves_ is planned once from the settings; changing settings_ later does not re-plan it.
StepTestRun::StepTestRun(StepTestChannel& channel, StepTestSettings settings, QObject* parent)
    : QObject(parent), channel_(channel), settings_(settings), moves_(PlanSteps(settings))
{
    tmrStream_.setInterval(StreamIntervalMs);
    tmrQuery_.setInterval(QueryRetryMs);
    // Single-shot: query and retryQuery restart it for each poll they send.
    tmrQuery_.setSingleShot(true);
    tmrSecondAnswer_.setInterval(SecondAnswerMs);
    tmrSecondAnswer_.setSingleShot(true);
    connect(&tmrStream_, &QTimer::timeout, this, &StepTestRun::streamSetPoint);
    connect(&tmrQuery_, &QTimer::timeout, this, &StepTestRun::retryQuery);
    // The second answer did not come: the query it answered was lost after all.
    connect(&tmrSecondAnswer_, &QTimer::timeout, this, [this] {
        // Clearing the count lets query() send again.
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
    // finish from Idle records the outcome and emits finished. It sends no leave command because
    // remote control was never taken.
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
    // A refusal gives RemoteRefused; no answer gives RemoteNotAnswered. finished is emitted
    // directly, so no leave command is sent.
    if (!ack.ok || ack.fail) {
        phase_ = Phase::Done;
        outcome_ = ack.fail ? StepTestOutcome::RemoteRefused : StepTestOutcome::RemoteNotAnswered;
        emit finished(outcome_);
        return false;
    }
    phase_ = Phase::ToStart;
    // A stop asked for during the exchanges is honoured here. The phase is already ToStart, so
    // finish leaves remote control.
    if (stopAfterEntering_) {
        finish(StepTestOutcome::Stopped);
        return false;
    }
    // Sample times count from here, and the start deadline and settleS are measured on the same
    // clock.
    clock_.start();
    targetTenths_ = ToTenths(StartPosition(settings_));
    startDeadlineMs_ = qint64(std::llround(settings_.startTimeoutS * 1000.0));
    // The set point is sent at once; the timer then repeats it every StreamIntervalMs.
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
    // While unanswered_ is above zero a reply is awaited, so at most one new poll goes out at a
    // time.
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
    // Both the lost query and the retry may still be answered. The first answer lowers the count
    // to 1 and arms tmrSecondAnswer_; if the second answer never comes, that timer clears the
    // count and polls again.
    unanswered_ = 2;
    tmrQuery_.start();
}

void StepTestRun::streamSetPoint()
{
    // Nothing is written when no command can be formed for targetTenths_.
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
    // max keeps the count at 0 when a reply arrives that no query is waiting for.
    unanswered_ = std::max(0, unanswered_ - 1);
    if (unanswered_ > 0)
        tmrSecondAnswer_.start();
    else
        tmrSecondAnswer_.stop();
    // Subtracting the reply's transmission time stamps the sample when the reply started on the
    // line, not when it was received.
    const qint64 lineMs = std::llround(ControlStatusReplyCharacters * MsPerCharacter);
    // Steps are counted from 1 in samples; 0 marks the move to the start, as in samples.csv.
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
        // The step ends with the first sample at or after stepZeroMs_ + hold. With a hold of 30 s
        // and a zero of 12 000 ms, that is the first sample at 42 000 ms or later.
        finishStep();
    }
    query();
}

// A sample passes only when it is within tolerance of the start, the clock has run for at least
// settleS so a whole window can exist, and settledOver confirms the window.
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
    // The walk goes from the newest sample back. With settleS 5 s and the last sample at 20 000
    // ms, since is 15 000. Every sample back to the first one at or before 15 000 must lie within
    // the tolerance of the target, and their spread must not exceed it. A history shorter than the
    // window gives false.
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
    // The zero is the time now plus the command's length times MsPerCharacter. A missing command
    // adds nothing.
    stepZeroMs_ = now() + std::llround(double(command ? command->size() : 0) * MsPerCharacter);
    streamSetPoint();
    tmrStream_.start();
    emit stepStarted(int(index));
}

void StepTestRun::finishStep()
{
    const qint64 holdMs = qint64(std::llround(settings_.holdS * 1000.0));
    // All samples so far are passed; the move, the zero and the hold pick out those of this step.
    figures_.push_back(ComputeStepFigures(moves_[step_], stepZeroMs_, holdMs, samples_));
    figures_.back().startedUnsettled = startsUnsettled_;
    emit stepFinished(int(step_), figures_.back());
    // After the last move, beginStep finishes the test as Completed.
    beginStep(step_ + 1);
}

void StepTestRun::finish(StepTestOutcome outcome)
{
    // This is read before phase_ becomes Done. Entering counts as taken, because finish can come
    // during the exchanges.
    const bool tookRemoteControl =
        phase_ == Phase::Entering || phase_ == Phase::ToStart || phase_ == Phase::Step;
    // A step is under way when it is in the Step phase and its figures have not yet been pushed,
    // that is, when figures_.size() equals step_.
    stepUnderWay_ = phase_ == Phase::Step && figures_.size() == step_;
    phase_ = Phase::Done;
    outcome_ = outcome;
    tmrStream_.stop();
    tmrQuery_.stop();
    tmrSecondAnswer_.stop();
    // The leave command goes out only when remote control was taken and the link is still open;
    // its acknowledgement is kept in leaveAck_.
    if (tookRemoteControl && channel_.isOpen())
        leaveAck_ = channel_.exchange(Commands::RemoteLeave());
    emit finished(outcome);
}
