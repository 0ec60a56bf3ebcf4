#pragma once

#include "ServiceLog.h"
#include "StepFigures.h"
#include "StepTestChannel.h"
#include "StepTestSettings.h"
#include "Wording.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <vector>

// How a run ended.
enum class StepTestOutcome {
    Completed,
    Stopped,           // the user stopped it
    NotConnected,      // the port was closed before anything was sent
    RemoteRefused,     // "%R1" was answered FAIL
    RemoteNotAnswered, // "%R1" had no answer
    StartNotReached,   // the actuator did not come within the tolerance of Start in time
    ControllerLost,    // the port went away during the run
};

// "The test is complete.", "The controller refused remote control.", ...: the message of a run's
// end, in the windows' language or, for the records, in English.
QString OutcomeMessage(StepTestOutcome outcome, Wording wording = Wording::Translated);

// How far a run got: what the report, the service log and the test bench tell of its end.
struct StepTestEnd
{
    StepTestOutcome outcome = StepTestOutcome::Completed;
    int stepsDone = 0;
    int stepsPlanned = 0;
    bool stepUnderWay = false; // the step after the ones done had begun
};

// "Complete", "Stopped by the user after step 1 of 6", "Controller lost during step 3 of 6",
// "Start position not reached", ...; English for the records.
QString EndSummary(const StepTestEnd& end, Wording wording = Wording::Translated);

// How the service log counts a test's end: OK for a completed test, "stopped" for a stop by the user,
// "lost" for a lost controller, "not sent" when nothing could be sent, "none" when remote control
// had no answer, FAIL otherwise.
ServiceOutcome StepTestLogOutcome(StepTestOutcome outcome);

// The service log's detail of a test: how it ended and, when given, where it was saved or why not
// ("The test is complete; saved in /srv/pump 7").
QString StepTestLogDetail(StepTestOutcome outcome, const QString& saved);

// How the service log names a test: "step test 0.0-100.0 % by 25.0 %, hold 8.0 s, round trip".
QString StepTestDescription(const StepTestSettings& settings);

// The step-response test: takes remote control, streams the set point every 100 ms, asks for the
// position again as soon as each answer arrives, steps through the planned moves and computes the
// figures of each step when its hold is over. Runs on the event loop.
class StepTestRun : public QObject
{
    Q_OBJECT
public:
    static constexpr int StreamIntervalMs = 100;
    // A "?C" unanswered this long is taken as lost and asked again.
    static constexpr int QueryRetryMs = 100;
    // After a retry the lost query's answer may still come, beside the retry's own: the next query
    // waits for the second answer this long, so that one query is on the line at a time.
    static constexpr int SecondAnswerMs = 50;
    // The line: 10 bits a character at 9600 baud. A "C" reply is 22 characters, carriage return
    // included; the controller measured when the query arrived, one reply's transmission earlier.
    static constexpr double MsPerCharacter = 10.0 * 1000.0 / 9600.0;
    static constexpr int ControlStatusReplyCharacters = 22;

    StepTestRun(StepTestChannel& channel, StepTestSettings settings, QObject* parent = nullptr);

    // Enters remote control and starts; false (with finished emitted) when that failed.
    bool start();
    // Ends the run early; the figures gathered so far stay. While remote control is being entered,
    // the run ends as soon as it is.
    void stop();
    bool isRunning() const { return phase_ != Phase::Idle && phase_ != Phase::Done; }

    const StepTestSettings& settings() const { return settings_; }
    const std::vector<StepMove>& moves() const { return moves_; }
    const std::vector<ResponseSample>& samples() const { return samples_; }
    const std::vector<StepFigures>& figures() const { return figures_; }
    // The remote set point being streamed, in tenths.
    int targetTenths() const { return targetTenths_; }
    // How the run ended and whether "%C1" was acknowledged (only meaningful once finished).
    StepTestOutcome outcome() const { return outcome_; }
    StepTestEnd end() const { return {outcome_, int(figures_.size()), int(moves_.size()), stepUnderWay_}; }
    const AckResult& leaveAck() const { return leaveAck_; }

signals:
    void sampled(const ResponseSample& sample);
    void stepStarted(int index);
    void stepFinished(int index, const StepFigures& figures);
    void finished(StepTestOutcome outcome);

private:
    enum class Phase { Idle, Entering, ToStart, Step, Done };

    void onControlStatus(double spPct, double pvPct);
    // Asks for the next sample once no query is outstanding.
    void query();
    void retryQuery();
    // Follows PV while moving to the start: settled within the tolerance for the settling time?
    bool settledAtStart(const ResponseSample& sample);
    void streamSetPoint();
    void beginStep(std::size_t index);
    void finishStep();
    void finish(StepTestOutcome outcome);
    qint64 now() const { return clock_.elapsed(); }
    // Whether PV stayed within tolerance of target, changing less than the tolerance, over the
    // settling time up to the last sample.
    bool settledOver(double targetPct) const;

    StepTestChannel& channel_;
    StepTestSettings settings_;
    std::vector<StepMove> moves_;
    std::vector<ResponseSample> samples_;
    std::vector<StepFigures> figures_;
    Phase phase_ = Phase::Idle;
    std::size_t step_ = 0;
    qint64 stepZeroMs_ = 0;
    qint64 startDeadlineMs_ = 0;
    int targetTenths_ = 0;
    // Queries written and not answered yet: one, or two just after a retry.
    int unanswered_ = 0;
    bool startsUnsettled_ = false;
    bool stepUnderWay_ = false;
    bool stopAfterEntering_ = false;
    StepTestOutcome outcome_ = StepTestOutcome::Completed;
    AckResult leaveAck_;
    QElapsedTimer clock_;
    QTimer tmrStream_;
    QTimer tmrQuery_;
    QTimer tmrSecondAnswer_;
};
