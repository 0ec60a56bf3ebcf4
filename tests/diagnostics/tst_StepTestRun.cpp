#include "PlantChannel.h"
#include "StepTestRun.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace {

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
};

void TestStepTestRun::roundTripAgainstAFirstOrderPlant()
{
    PlantChannel plant;
    StepTestRun run(plant, quickTest());
    QSignalSpy finished(&run, &StepTestRun::finished);
    QVERIFY(run.start());
    QVERIFY(finished.wait(10000));
    QCOMPARE(run.outcome(), StepTestOutcome::Completed);
    QCOMPARE(plant.exchanged, (QList<QByteArray>{"%C0\r", "%R1\r", "%C1\r"}));
    QCOMPARE(run.figures().size(), std::size_t(2));
    for (const StepFigures& f : run.figures()) {
        // Dead time plus tau, within two samples' time.
        QVERIFY2(f.t63S && std::abs(*f.t63S - 0.2) < 0.06, qPrintable(QString::number(f.t63S.value_or(-1))));
        QVERIFY(f.finalErrorPct && std::abs(*f.finalErrorPct) < 0.5);
    }
    QCOMPARE(run.figures()[1].move.toTenths, 200);
    // Sampling keeps up with the answers: a sample about every 23 ms.
    const double span = (run.samples().back().tMs - run.samples().front().tMs) / 1000.0;
    QVERIFY(double(run.samples().size()) / span > 30.0);
    QVERIFY(plant.written.count(QByteArray("%RS0400\r")) >= 5);
}

void TestStepTestRun::refusedRemoteControlSendsNothingElse_data()
{
    QTest::addColumn<bool>("fail");
    QTest::addColumn<int>("outcome");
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
    QVERIFY(!run.start());
    QCOMPARE(finished.size(), 1);
    QCOMPARE(int(run.outcome()), outcome);
    QCOMPARE(plant.exchanged, (QList<QByteArray>{"%C0\r", "%R1\r"}));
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
    run.stop();
    QCOMPARE(run.outcome(), StepTestOutcome::Stopped);
    QCOMPARE(plant.exchanged.last(), QByteArray("%C1\r"));
    const auto writes = plant.written.size();
    QTest::qWait(250);
    QCOMPARE(plant.written.size(), writes);
    QVERIFY(run.figures().empty());
    QVERIFY(!run.samples().empty());
}

void TestStepTestRun::lossInTheMiddleSendsNothingMore()
{
    PlantChannel plant;
    StepTestRun run(plant, quickTest());
    QSignalSpy stepFinished(&run, &StepTestRun::stepFinished);
    QVERIFY(run.start());
    QVERIFY(stepFinished.wait(5000));
    plant.vanish();
    QCOMPARE(run.outcome(), StepTestOutcome::ControllerLost);
    QCOMPARE(plant.exchanged.last(), QByteArray("%R1\r")); // no "%C1" on a closed port
    QCOMPARE(run.figures().size(), std::size_t(1));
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
    plant.duringExchange = [&](const QByteArray& command) {
        if (command == "%R1\r")
            vanish ? plant.vanish() : run.stop();
    };
    QSignalSpy finished(&run, &StepTestRun::finished);
    QVERIFY(!run.start());
    QCOMPARE(finished.size(), 1);
    QCOMPARE(int(run.outcome()), outcome);
    QCOMPARE(plant.exchanged, exchanged);
    QTest::qWait(250);
    QVERIFY(plant.written.isEmpty());
    QVERIFY(run.samples().empty());
}

void TestStepTestRun::startNotReached()
{
    PlantChannel plant;
    plant.tauS = 100.0; // far too slow
    StepTestSettings s = quickTest();
    s.startTimeoutS = 1.0;
    StepTestRun run(plant, s);
    QSignalSpy finished(&run, &StepTestRun::finished);
    QVERIFY(run.start());
    QVERIFY(finished.wait(5000));
    QCOMPARE(run.outcome(), StepTestOutcome::StartNotReached);
    QCOMPARE(OutcomeMessage(run.outcome()), QString("The actuator did not reach the start position"));
    QCOMPARE(plant.exchanged.last(), QByteArray("%C1\r"));
}

void TestStepTestRun::unansweredQueryIsRepeated()
{
    PlantChannel plant;
    plant.answer = false;
    StepTestRun run(plant, quickTest());
    QVERIFY(run.start());
    QTest::qWait(450);
    run.stop();
    const auto queries = plant.written.count(QByteArray("?C\r"));
    QVERIFY2(queries >= 4 && queries <= 6, qPrintable(QString::number(queries)));
}

QTEST_GUILESS_MAIN(TestStepTestRun)
#include "tst_StepTestRun.moc"
