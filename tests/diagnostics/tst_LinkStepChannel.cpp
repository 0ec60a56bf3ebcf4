#include "ControllerLink.h"
#include "LinkStepChannel.h"
#include "SimulatedPort.h"
#include "StepTestRun.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The simulated controller, keeping every command line written to it while it is open.
class ListeningSimPort : public SimulatedPort
{
public:
    using SimulatedPort::SimulatedPort;
    QList<QByteArray> commands;

    void output(QByteArrayView text) override
    {
        if (portOpen())
            commands.append(text.toByteArray());
        SimulatedPort::output(text);
    }
};

// From where the piston rests (20 %) one step to 30 %.
StepTestSettings oneShortStep()
{
    StepTestSettings s;
    s.startPct = 20.0;
    s.endPct = 30.0;
    s.stepPct = 10.0;
    s.holdS = 1.0;
    s.roundTrip = false;
    return s;
}

struct SimulatedController
{
    ListeningSimPort port{3};
    ControllerLink link{port};
    std::unique_ptr<LinkStepChannel> channel; // made for the controller found

    SimulatedController()
    {
        port.model().setLocalSetPoint(20.0); // the piston rests where the test starts
        link.setPortChoice({.only = PortName{3, {}}, .first = {}});
        if (!link.Connect())
            qFatal("the simulated controller was not found");
        channel = std::make_unique<LinkStepChannel>(link);
        port.commands.clear();
    }
};

} // namespace

// The step-response test through the program's link against the simulated controller.
class TestLinkStepChannel : public QObject
{
    Q_OBJECT
private slots:
    void shortRunEntersStreamsSamplesAndLeaves();
    void endedInTheMiddle_data();
    void endedInTheMiddle();
    void theTestAloneWritesToItsController();
};

void TestLinkStepChannel::shortRunEntersStreamsSamplesAndLeaves()
{
    SimulatedController sim;
    StepTestRun run(*sim.channel, oneShortStep());
    QSignalSpy finished(&run, &StepTestRun::finished);
    QVERIFY(run.start());
    QVERIFY(sim.port.model().remoteControl());
    QVERIFY(finished.wait(5000));
    QCOMPARE(run.outcome(), StepTestOutcome::Completed);
    QVERIFY(run.leaveAck().ok);
    QVERIFY(!sim.port.model().remoteControl());

    const QList<QByteArray>& sent = sim.port.commands;
    QCOMPARE(sent.mid(0, 3), (QList<QByteArray>{"%C0\r", "%R1\r", "%RS0200\r"}));
    QCOMPARE(sent.last(), QByteArray("%C1\r"));
    QCOMPARE(sent.count("%C1\r"), 1);
    const QList<QByteArray> during = sent.mid(2, sent.size() - 3);
    for (const QByteArray& command : during)
        QVERIFY2(command == "?C\r" || command.startsWith("%RS"), command.constData());
    // The set point streams through the hold, and each sample answers a query of its own (how many
    // the line carries is measured by tools/measure-steptest, not here).
    QVERIFY(during.count("%RS0300\r") >= 2);
    QVERIFY(!run.samples().empty());
    QVERIFY(qsizetype(run.samples().size()) <= during.count("?C\r"));

    QCOMPARE(run.figures().size(), std::size_t(1));
    const StepFigures& f = run.figures().front();
    // The remote set point takes effect 150 ms after it arrives; PV then moves at full speed.
    QVERIFY2(f.deadTimeS && *f.deadTimeS >= 0.15 && *f.deadTimeS <= 0.3,
             qPrintable(QString::number(f.deadTimeS.value_or(-1))));
    QVERIFY(f.finalErrorPct && *f.finalErrorPct < 0.0);
    QCOMPARE(f.overshootPct, 0.0);
}

void TestLinkStepChannel::endedInTheMiddle_data()
{
    QTest::addColumn<bool>("vanish");
    QTest::addColumn<StepTestOutcome>("outcome");
    QTest::newRow("stopped") << false << StepTestOutcome::Stopped;
    QTest::newRow("controller lost") << true << StepTestOutcome::ControllerLost;
}

void TestLinkStepChannel::endedInTheMiddle()
{
    QFETCH(bool, vanish);
    QFETCH(StepTestOutcome, outcome);
    SimulatedController sim;
    StepTestSettings s = oneShortStep();
    s.holdS = 5.0;
    StepTestRun run(*sim.channel, s);
    QSignalSpy stepStarted(&run, &StepTestRun::stepStarted);
    QSignalSpy finished(&run, &StepTestRun::finished);
    QVERIFY(run.start());
    QVERIFY(stepStarted.wait(3000));
    QTest::qWait(300);
    if (vanish)
        sim.port.vanish();
    else
        run.stop();
    QVERIFY(finished.size() == 1 || finished.wait(1000));
    QCOMPARE(run.outcome(), outcome);
    QVERIFY(!run.samples().empty());
    QVERIFY(run.figures().empty());
    // Remote control is left where a port is left to tell it to.
    QCOMPARE(sim.port.commands.last() == "%C1\r", !vanish);
    QCOMPARE(sim.port.model().remoteControl(), vanish);
    const auto written = sim.port.commands.size();
    QTest::qWait(300);
    QCOMPARE(sim.port.commands.size(), written);
}

void TestLinkStepChannel::theTestAloneWritesToItsController()
{
    SimulatedController sim;
    // A remote set point left running by an earlier remote control, and polling, try to write
    // beside the test: the line is the test's.
    QVERIFY(sim.link.isLeased());
    QVERIFY(!sim.link.write("%RS0999\r"));
    QVERIFY(!sim.link.SendAndWait("%C1\r").sent);
    QVERIFY(!sim.link.RequestParameters());
    sim.link.startPolling(false);
    QTest::qWait(250);
    sim.link.stopPolling();
    QVERIFY2(sim.port.commands.isEmpty(), sim.port.commands.join(' ').constData());

    // The controller is lost and answers again: the channel made for it stays closed and the line
    // is free again for the program.
    sim.port.vanish();
    QVERIFY(!sim.channel->isOpen());
    sim.port.reappear();
    QTRY_VERIFY_WITH_TIMEOUT(sim.link.isConnected(), 5000);
    QVERIFY(!sim.channel->isOpen());
    QVERIFY(!sim.link.isLeased());
    sim.port.commands.clear();
    sim.channel->write("%RS0500\r");
    QVERIFY(sim.port.commands.isEmpty());
    StepTestRun run(*sim.channel, oneShortStep());
    QVERIFY(!run.start());
    QCOMPARE(run.outcome(), StepTestOutcome::NotConnected);
    QVERIFY(sim.port.commands.isEmpty());
    QVERIFY(sim.link.write("?C\r"));
}

QTEST_GUILESS_MAIN(TestLinkStepChannel)
#include "tst_LinkStepChannel.moc"
