/*
 * Drives StepTestRun against the simulated PlantChannel and checks what went over the line, the
 * outcome and the step figures. Each test builds a plant, changes only the plant fields or
 * settings it needs, starts a run and either waits for a signal or ends the run from inside a
 * callback. exchanged holds the commands that wait for an answer and written holds the writes that
 * do not, so a test can show that nothing more is sent after an end. A first-order plant with dead
 * time gives figures a test can work out in advance.
 */
#include "PlantChannel.h"
#include "StepTestRun.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>

// The figures come within one sampling interval of the plant's on a quiet machine (measured by
// tools/measure-steptest); a test holds them to a margin a loaded machine keeps, still below the faults
// of a late set point or an unsettled start.
constexpr double LoadMarginS = 0.1;

namespace {

// Goes from 20 % to 40 % and, with roundTrip, back again, so a completed run has two moves and two
// sets of figures.
StepTestSettings quickTest()
{
    StepTestSettings s;
    s.startPct = 20.0;
    s.endPct = 40.0;
    s.stepPct = 20.0;
    s.holdS = 1.5;
    s.roundTrip = true;
    return s;
}

} // namespace

class TestStepTestRun : public QObject
{
    Q_OBJECT
private slots:
    void roundTripAgainstAFirstOrderPlant();
    void refusedRemoteControlSendsNothingElse_data();
    void refusedRemoteControlSendsNothingElse();
    void stopInTheMiddleLeavesRemoteControl();
    void lossInTheMiddleSendsNothingMore();
    void endedWhileEnteringRemoteControl_data();
    void endedWhileEnteringRemoteControl();
    void startNotReached();
    void unansweredQueryIsRepeated();
    void aPauseNeverStartsASecondQueryStream();
    void firstStepWaitsUntilTheActuatorRests();
    void figuresMatchTheExactPlant_data();
    void figuresMatchTheExactPlant();
};

void TestStepTestRun::roundTripAgainstAFirstOrderPlant()
{
    PlantChannel plant;
    // The plant is passed by reference to the run, so it must outlive the run; both are locals
    // here.
    StepTestRun run(plant, quickTest());
    QSignalSpy finished(&run, &StepTestRun::finished);
    QVERIFY(run.start());
    QVERIFY(finished.wait(10000));
    QCOMPARE(run.outcome(), StepTestOutcome::Completed);
    // Only three exchanges happen in a whole run: the two before the first step and "%C1" at the
    // end. Set points and queries go to written instead.
    QCOMPARE(plant.exchanged, (QList<QByteArray>{"%C0\r", "%R1\r", "%C1\r"}));
    QCOMPARE(run.figures().size(), std::size_t(2));
    for (const StepFigures& f : run.figures()) {
        // Dead time plus tau, within two samples' time.
        QVERIFY2(f.t63S && std::abs(*f.t63S - 0.2) < 0.06, qPrintable(QString::number(f.t63S.value_or(-1))));
        QVERIFY(f.finalErrorPct && std::abs(*f.finalErrorPct) < 0.5);
    }
    // The second move is the return trip to 20.0 %, which is 200 in tenths.
    QCOMPARE(run.figures()[1].move.toTenths, 200);
    // The 40 % set point has to show up in written at least twice, not just once.
    QVERIFY(plant.written.count(QByteArray("%RS0400\r")) >= 2);
    // One query on the line at a time, the next asked when the answer is in.
    QCOMPARE(*std::max_element(plant.unansweredAtQuery.begin(), plant.unansweredAtQuery.end()), 1);
}

void TestStepTestRun::refusedRemoteControlSendsNothingElse_data()
{
    QTest::addColumn<bool>("fail");
    QTest::addColumn<int>("outcome");
    // Both rows give a reply to "%R1" without ok. Only the fail flag decides whether the outcome
    // is a refusal or no answer.
    QTest::newRow("FAIL") << true << int(StepTestOutcome::RemoteRefused);
    QTest::newRow("no answer") << false << int(StepTestOutcome::RemoteNotAnswered);
}

void TestStepTestRun::refusedRemoteControlSendsNothingElse()
{
    QFETCH(bool, fail);
    QFETCH(int, outcome);
    PlantChannel plant;
    plant.remoteAck = {.sent = true, .ok = false, .fail = fail};
    StepTestRun run(plant, quickTest());
    QSignalSpy finished(&run, &StepTestRun::finished);
    // start() returns false and emits finished once before it returns, so no wait is needed.
    QVERIFY(!run.start());
    QCOMPARE(finished.size(), 1);
    QCOMPARE(int(run.outcome()), outcome);
    QCOMPARE(plant.exchanged, (QList<QByteArray>{"%C0\r", "%R1\r"}));
    // Waiting 250 ms gives any query or set point timer a chance to fire. written has to stay
    // empty after that.
    QTest::qWait(250);
    QVERIFY(plant.written.isEmpty());
}

void TestStepTestRun::stopInTheMiddleLeavesRemoteControl()
{
    PlantChannel plant;
    StepTestRun run(plant, quickTest());
    QSignalSpy stepStarted(&run, &StepTestRun::stepStarted);
    QVERIFY(run.start());
    QVERIFY(stepStarted.wait(5000));
    // stop() acts at once: the outcome and the closing "%C1" exchange are both there when it
    // returns.
    run.stop();
    QCOMPARE(run.outcome(), StepTestOutcome::Stopped);
    QCOMPARE(plant.exchanged.last(), QByteArray("%C1\r"));
    const auto writes = plant.written.size();
    QTest::qWait(250);
    QCOMPARE(plant.written.size(), writes);
    // Step 1 has not finished, so there are no figures, but the samples taken so far are kept.
    QVERIFY(run.figures().empty());
    QVERIFY(!run.samples().empty());
    QCOMPARE(EndSummary(run.end()),
             QString("Stopped by the user during step 1 of %1").arg(run.moves().size()));
}

void TestStepTestRun::lossInTheMiddleSendsNothingMore()
{
    PlantChannel plant;
    StepTestRun run(plant, quickTest());
    QSignalSpy stepFinished(&run, &StepTestRun::stepFinished);
    QVERIFY(run.start());
    QVERIFY(stepFinished.wait(5000));
    // The plant is lost right after step 1 finishes. The outcome is already ControllerLost when
    // vanish() returns.
    plant.vanish();
    QCOMPARE(run.outcome(), StepTestOutcome::ControllerLost);
    QCOMPARE(plant.exchanged.last(), QByteArray("%R1\r")); // no "%C1" on a closed port
    // Step 1's figures stay, and the summary counts the interrupted step as step 2.
    QCOMPARE(run.figures().size(), std::size_t(1));
    QCOMPARE(EndSummary(run.end()), QString("Controller lost during step 2 of %1").arg(run.moves().size()));
}

void TestStepTestRun::endedWhileEnteringRemoteControl_data()
{
    QTest::addColumn<bool>("vanish");
    QTest::addColumn<QList<QByteArray>>("exchanged");
    QTest::addColumn<int>("outcome");
    // A stop waits for "%R1" to be answered, then leaves remote control again.
    QTest::newRow("stopped") << false << QList<QByteArray>{"%C0\r", "%R1\r", "%C1\r"}
                             << int(StepTestOutcome::Stopped);
    QTest::newRow("lost") << true << QList<QByteArray>{"%C0\r", "%R1\r"}
                          << int(StepTestOutcome::ControllerLost);
}

void TestStepTestRun::endedWhileEnteringRemoteControl()
{
    QFETCH(bool, vanish);
    QFETCH(QList<QByteArray>, exchanged);
    QFETCH(int, outcome);
    PlantChannel plant;
    StepTestRun run(plant, quickTest());
    // The hook runs while the plant is handling "%R1", so the end arrives before start() has seen
    // the answer.
    plant.duringExchange = [&](const QByteArray& command) {
        if (command == "%R1\r")
            vanish ? plant.vanish() : run.stop();
    };
    QSignalSpy finished(&run, &StepTestRun::finished);
    // Ending the run inside the exchange makes start() return false, just like a refusal does.
    QVERIFY(!run.start());
    QCOMPARE(finished.size(), 1);
    QCOMPARE(int(run.outcome()), outcome);
    QCOMPARE(plant.exchanged, exchanged);
    QTest::qWait(250);
    QVERIFY(plant.written.isEmpty());
    // No sample is taken because the run never got past entering remote control.
    QVERIFY(run.samples().empty());
}

void TestStepTestRun::startNotReached()
{
    PlantChannel plant;
    // With tau at 100 s, PV cannot get within tolerance of 20 % inside the 1 s start timeout.
    plant.tauS = 100.0; // far too slow
    StepTestSettings s = quickTest();
    s.startTimeoutS = 1.0;
    StepTestRun run(plant, s);
    QSignalSpy finished(&run, &StepTestRun::finished);
    QVERIFY(run.start());
    QVERIFY(finished.wait(5000));
    QCOMPARE(run.outcome(), StepTestOutcome::StartNotReached);
    QCOMPARE(OutcomeMessage(run.outcome()), QString("The actuator did not reach the start position"));
    // When the start position is not reached, the run still leaves remote control with "%C1".
    QCOMPARE(plant.exchanged.last(), QByteArray("%C1\r"));
}

void TestStepTestRun::unansweredQueryIsRepeated()
{
    PlantChannel plant;
    // The plant takes queries but never answers them, so every further "?C" comes from a repeat.
    plant.answer = false;
    StepTestRun run(plant, quickTest());
    QVERIFY(run.start());
    QTest::qWait(450);
    run.stop();
    const auto queries = plant.written.count(QByteArray("?C\r"));
    QVERIFY2(queries >= 2, qPrintable(QString::number(queries)));
}

void TestStepTestRun::aPauseNeverStartsASecondQueryStream()
{
    PlantChannel plant;
    StepTestSettings s = quickTest();
    s.settleS = 0.0;
    s.roundTrip = false;
    // Two answers come after the retry (as after a pause of the program): the retry's own and
    // the late one.
    plant.lateQueries = {5, 20};
    StepTestRun run(plant, s);
    QSignalSpy finished(&run, &StepTestRun::finished);
    QVERIFY(run.start());
    QVERIFY(finished.wait(10000));
    QCOMPARE(run.outcome(), StepTestOutcome::Completed);
    const QList<int>& counts = plant.unansweredAtQuery;
    // Two queries on the line only when a retry took a lost one's place, and one again right after.
    QVERIFY(counts.count(2) <= 2);
    QVERIFY(counts.size() > 10);
    const QList<int> last = counts.mid(counts.size() - 10);
    // By the end of the run, every query goes out with only itself outstanding.
    QCOMPARE(last, QList<int>(10, 1));
}

void TestStepTestRun::firstStepWaitsUntilTheActuatorRests()
{
    // From 60 % down to a 0 -> 2 % test: PV passes within the tolerance of 0 % while still falling.
    PlantChannel plant;
    plant.deadS = 0.05;
    plant.tauS = 0.4;
    // The plant is sent to 60 % first, and 100 ms later it is still falling when the run starts.
    plant.write("%RS0600\r");
    QTest::qWait(100);
    StepTestSettings s;
    s.startPct = 0.0;
    s.endPct = 2.0;
    s.stepPct = 2.0;
    s.holdS = 2.0;
    s.roundTrip = false;
    s.startTolerancePct = 1.0;
    s.settleS = 1.0;
    StepTestRun run(plant, s);
    QSignalSpy started(&run, &StepTestRun::stepStarted);
    QSignalSpy finished(&run, &StepTestRun::finished);
    QVERIFY(run.start());
    QVERIFY(finished.wait(20000));
    QCOMPARE(run.outcome(), StepTestOutcome::Completed);
    // Over the settling time before step 1 PV stayed within the tolerance and moved less than it.
    const auto& samples = run.samples();
    // The first sample with a set point of 2.0 marks step 1. The sample before it gives the time
    // of the step.
    const auto first = std::find_if(samples.begin(), samples.end(),
                                    [](const ResponseSample& x) { return std::abs(x.spPct - 2.0) < 1e-9; });
    QVERIFY(first != samples.begin() && first != samples.end());
    const qint64 stepAt = std::prev(first)->tMs;
    double low = 100.0, high = -100.0;
    for (auto it = samples.begin(); it != first; ++it) {
        // Only the last 1000 ms before the step is checked, which matches settleS = 1.0.
        if (it->tMs < stepAt - 1000)
            continue;
        low = std::min(low, it->pvPct);
        high = std::max(high, it->pvPct);
    }
    // A high of 1.0 means PV was within startTolerancePct. A spread of 1.0 means it moved less
    // than that tolerance during settling.
    QVERIFY2(high <= 1.0 && high - low <= 1.0, qPrintable(QString("%1 %2").arg(low).arg(high)));
    // The figures are the plant's: dead time 0.05 + 0.4 x 0.0202 s, T63 0.05 + 0.4 s.
    const StepFigures& f = run.figures().front();
    // 0.0202 is -ln(0.98), the fraction of tau a first-order plant needs to move 2 %, so the dead
    // time is 0.05 + 0.4 × 0.0202 ≈ 0.058 s.
    QVERIFY2(f.deadTimeS && std::abs(*f.deadTimeS - 0.058) < LoadMarginS,
             qPrintable(QString::number(f.deadTimeS.value_or(-1))));
    QVERIFY2(f.t63S && std::abs(*f.t63S - 0.45) < LoadMarginS,
             qPrintable(QString::number(f.t63S.value_or(-1))));
    // The 0.1 % resolution is 0.1 / 2.0 = 5 % of this 2 % step, so a note is written.
    QCOMPARE(f.resolutionNote, QString("step of 2.0 %: resolution 0.1 % = 5 % of the step"));
}

void TestStepTestRun::figuresMatchTheExactPlant_data()
{
    QTest::addColumn<double>("stepPct");
    QTest::newRow("25 %") << 25.0;
    QTest::newRow("60 %") << 60.0;
}

void TestStepTestRun::figuresMatchTheExactPlant()
{
    // Dead 300 ms, tau 800 ms: dead time (2 %) 0.316 s, T63 1.100 s, T86 1.900 s. Every figure
    // within one sampling interval, up and down.
    QFETCH(double, stepPct);
    PlantChannel plant;
    plant.deadS = 0.3;
    plant.tauS = 0.8;
    // Starting the plant at 20 % means the run begins at its start position.
    plant.write("%RS0200\r");
    StepTestSettings s;
    s.startPct = 20.0;
    s.endPct = 20.0 + stepPct;
    s.stepPct = stepPct;
    s.holdS = 4.0;
    s.roundTrip = true;
    // These numbers follow the same first-order rule as above: 0.3 + 0.8 × 0.0202 ≈ 0.316 s, 0.3 +
    // 0.8 = 1.1 s, and 0.3 + 2 × 0.8 = 1.9 s, because 1 − e⁻² ≈ 0.865.
    s.settleS = 0.5;
    StepTestRun run(plant, s);
    QSignalSpy finished(&run, &StepTestRun::finished);
    QVERIFY(run.start());
    QVERIFY(finished.wait(30000));
    QCOMPARE(run.outcome(), StepTestOutcome::Completed);
    QCOMPARE(run.figures().size(), std::size_t(2));
    // With roundTrip, one figure set is for the step up and the other is for the step back down.
    for (const StepFigures& f : run.figures()) {
        QVERIFY2(f.deadTimeS && std::abs(*f.deadTimeS - 0.316) <= LoadMarginS,
                 qPrintable(QString::number(f.deadTimeS.value_or(-1))));
        QVERIFY2(f.t63S && std::abs(*f.t63S - 1.1) <= LoadMarginS,
                 qPrintable(QString::number(f.t63S.value_or(-1))));
        QVERIFY2(f.t86S && std::abs(*f.t86S - 1.9) <= LoadMarginS,
                 qPrintable(QString::number(f.t86S.value_or(-1))));
        // For 25 % and 60 % steps, 0.1 % resolution is a small share of the step, and no note is
        // written.
        QVERIFY(f.resolutionNote.isEmpty());
    }
}

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestStepTestRun)
#include "tst_StepTestRun.moc"
