/*
 * Tests a simulated controller behind the port interface through the real ControllerLink: the port
 * scan in Connect, acknowledgement outcomes under injected SimFaults, replies split or joined
 * across reads, replies delayed by their time on the line, a port that disappears, and
 * CommandFramer cutting raw reads into command lines. Each test builds its own SimulatedPort and
 * link, so nothing carries over between tests, and each _data function fills the rows that the
 * test of the same name fetches.
 */
#include "CommandFramer.h"
#include "Commands.h"
#include "ControllerLink.h"
#include "SimulatedPort.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

// The simulated controller behind the port interface, driven through the real link.
class TestSimulatedPort : public QObject
{
    Q_OBJECT
private slots:
    void scanFindsTheSimulatorOnItsPort();
    void acknowledgedFaults_data();
    void acknowledgedFaults();
    void garbledIdentityIsNotFound();
    void splitAndJoinedRepliesStillDecode_data();
    void splitAndJoinedRepliesStillDecode();
    void repliesTakeTheLineTime();
    void vanishingPortIsReported();
    void commandLines_data();
    void commandLines();
};

void TestSimulatedPort::scanFindsTheSimulatorOnItsPort()
{
    // With the controller on port 3, the scan must mark ports 1 and 2 unavailable, stay on port 3
    // and read the identity from it.
    SimulatedPort port(3);
    ControllerLink link(port);
    QVERIFY(link.Connect());
    QCOMPARE(port.commPort(), 3);
    QCOMPARE(link.state().identity.ModelNo, QString("EHA4-210315"));
    QCOMPARE(link.state().identity.SerialNo, QString("A137"));
    QVERIFY(!link.PortAvailable[1] && !link.PortAvailable[2] && link.PortAvailable[3]);
}

void TestSimulatedPort::acknowledgedFaults_data()
{
    QTest::addColumn<SimFaults>("faults");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("fail");
    QTest::newRow("healthy") << SimFaults{} << true << false;
    QTest::newRow("no reply") << SimFaults{.noReply = true} << false << false;
    QTest::newRow("FAIL") << SimFaults{.answerFail = true} << false << true;
    // The link's wait for an acknowledgement lies between these two rows: 300 ms of extra delay
    // gives neither ok nor fail, while 120 ms still gives ok.
    QTest::newRow("later than the wait") << SimFaults{.extraDelayMs = 300} << false << false;
    QTest::newRow("slow but in time") << SimFaults{.extraDelayMs = 120} << true << false;
}

void TestSimulatedPort::acknowledgedFaults()
{
    QFETCH(SimFaults, faults);
    SimulatedPort port(1);
    port.setPortOpen(true);
    port.faults = faults;
    ControllerLink link(port);
    const AckResult result = link.SendAndWait(*Commands::InputCalibCommand(0));
    // A missing or late reply leaves both flags false, so only an explicit FAIL answer sets fail.
    QTEST(result.ok, "ok");
    QTEST(result.fail, "fail");
}

void TestSimulatedPort::garbledIdentityIsNotFound()
{
    SimulatedPort port(2);
    port.faults.garble = true;
    ControllerLink link(port);
    QVERIFY(!link.Connect());
    QVERIFY(!port.portOpen());
}

void TestSimulatedPort::splitAndJoinedRepliesStillDecode_data()
{
    QTest::addColumn<SimFaults>("faults");
    QTest::newRow("three characters a read") << SimFaults{.splitEvery = 3};
    QTest::newRow("two replies in one read") << SimFaults{.joinReplies = true};
}

void TestSimulatedPort::splitAndJoinedRepliesStillDecode()
{
    QFETCH(SimFaults, faults);
    SimulatedPort port(1);
    port.setPortOpen(true);
    port.faults = faults;
    ControllerLink link(port);
    link.write(Commands::PollControl());
    link.write(Commands::PollLevel());
    // Both polls are written before any reply comes; the wait ends once the level reading has left
    // its "---" placeholder, and by then the set-point reading must be decoded too.
    QTRY_VERIFY_WITH_TIMEOUT(link.state().LevelReading.text != "---", 1000);
    QVERIFY(link.state().SPReading.text != "---");
    // Nothing may be left in the reader's buffer, so no fragment of a split or joined reply stays
    // undecoded.
    QVERIFY(link.reader().RxBuffer().isEmpty());
}

void TestSimulatedPort::repliesTakeTheLineTime()
{
    SimulatedPort port(1);
    port.setPortOpen(true);
    QSignalSpy events(&port, &SerialPort::onComm);
    QElapsedTimer clock;
    clock.start();
    port.output(Commands::PollControl()); // 3 + 22 characters: about 26 ms on the line
    QTRY_COMPARE_WITH_TIMEOUT(events.size(), 1, 500);
    // At least 25 ms must pass before the reply event, so the reply is held back for its line time
    // instead of coming at once; on failure the elapsed milliseconds are printed.
    QVERIFY2(clock.elapsed() >= 25, qPrintable(QString::number(clock.elapsed())));
}

void TestSimulatedPort::vanishingPortIsReported()
{
    SimulatedPort port(5);
    ControllerLink link(port);
    QVERIFY(link.Connect());
    QSignalSpy lost(&link, &ControllerLink::connectionLost);
    port.vanish();
    // Checked at once, without waiting, so connectionLost is emitted exactly once during the
    // vanish call.
    QCOMPARE(lost.size(), 1);
    QVERIFY(!port.setPortOpen(true));
    link.write(Commands::PollControl()); // goes nowhere, harmlessly
}

// How the in-process port and the pseudo-terminal server cut what they receive into commands.
void TestSimulatedPort::commandLines_data()
{
    QTest::addColumn<QByteArrayList>("reads");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QList<qsizetype>>("wireLengths");
    // wireLength counts every byte a command used, its carriage return included: "?\r" gives text
    // "?" and length 2, and the flood row's line counts all 1048576 bytes plus its carriage return
    // although its text is cut to LongestLine.
    QTest::newRow("one command") << QByteArrayList{"?\r"} << QByteArrayList{"?"} << QList<qsizetype>{2};
    QTest::newRow("two in one read") << QByteArrayList{"?C\r?L\r"} << QByteArrayList{"?C", "?L"}
                                     << QList<qsizetype>{3, 3};
    // An empty read in the middle changes nothing; text and length add up over the reads until the
    // carriage return.
    QTest::newRow("split over reads")
        << QByteArrayList{"?", "C", "", "\r"} << QByteArrayList{"?C"} << QList<qsizetype>{3};
    // A lone carriage return yields an empty command, while text with no carriage return yields
    // none until one arrives.
    QTest::newRow("empty line") << QByteArrayList{"\r"} << QByteArrayList{""} << QList<qsizetype>{1};
    QTest::newRow("no line end yet") << QByteArrayList{"?C"} << QByteArrayList{} << QList<qsizetype>{};
    // A megabyte without a carriage return keeps only the start of its line.
    QTest::newRow("flood without a line end")
        << QByteArrayList{QByteArray(1 << 20, 'x'), "\r?\r"}
        << QByteArrayList{QByteArray(CommandFramer::LongestLine, 'x'), "?"}
        << QList<qsizetype>{(1 << 20) + 1, 2};
}

void TestSimulatedPort::commandLines()
{
    QFETCH(QByteArrayList, reads);
    CommandFramer framer;
    QByteArrayList lines;
    QList<qsizetype> wireLengths;
    for (const QByteArray& read : reads) {
        // feed returns only the commands completed so far; the framer keeps an unfinished line
        // across calls, as the split row needs.
        for (const ReceivedCommand& line : framer.feed(read)) {
            lines << line.text;
            wireLengths << line.wireLength;
        }
    }
    QTEST(lines, "lines");
    QTEST(wireLengths, "wireLengths");
}

QTEST_GUILESS_MAIN(TestSimulatedPort)
#include "tst_SimulatedPort.moc"
