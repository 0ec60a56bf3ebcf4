/*
 * Exercises ControllerLink over a FakeSerialPort. The tests cover port scanning, the order in
 * which named and remembered ports are tried, the polling and monitor modes, the delivery of
 * decoded replies to signals, the SendAndWait acknowledgement exchange, losing the port, and the
 * Commands builders refusing values that would change a command's text. Most tests build the port,
 * the link, a RemoteSetPoint and a ControlPanel in that order, each taking the one before it.
 * ConnectedController bundles the same five for tests that start already connected. The remembered
 * port is written to settings kept in a temporary directory.
 */
#include "Commands.h"
#include "ConnectedController.h"
#include "LastPort.h"
#include "VisibleText.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The identity reply the fake controller answers with. The tests expect it to decode to version
// V123, model ABCD-EF1234 and serial S001.
const QByteArray Identity = ConnectedController::Identity;
} // namespace

class TestControllerLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void scanFindsControllerOnSecondPort();
    void scanWithoutPortsReportsNotFound();
    void scanTriesPort255ButNot256();
    void strayCharactersOfOnePortDoNotSpoilTheNext();
    void chosenPortIsTriedFirst_data();
    void chosenPortIsTriedFirst();
    void lastPortIsKeptInTheSettings();
    void pollingAlternatesAndRestartsWithControlQuery();
    void monitorModeAsksControlStatusOnly();
    void decodedRepliesReachEveryListener();
    void sendAndWait_data();
    void sendAndWait();
    void secondExchangeCannotStartWhileOneWaits();
    void unpluggedPortReportsNotConnected();
    void valueThatWouldChangeACommandRefusesIt_data();
    void valueThatWouldChangeACommandRefusesIt();

private:
    // Lives as long as the test object, so a port saved in one test stays visible to later tests
    // in the run.
    QTemporaryDir settings_;
};

void TestControllerLink::initTestCase()
{
    // The remembered port goes to a settings file of the test's own.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
}

// Port 3 exists but holds no controller, so it gets the "?\r" query and no answer. The scan then
// moves on to port 7: one write and one scanningPort signal per port tried.
void TestControllerLink::scanFindsControllerOnSecondPort()
{
    FakeSerialPort port;
    port.existingPorts = {3};
    port.placeController(7, Identity);
    ControllerLink link(port);
    RemoteSetPoint remote(link);
    ControlPanel panel(link, remote);
    QSignalSpy tried(&link, &ControllerLink::scanningPort);

    QVERIFY(panel.connectController());

    QCOMPARE(port.writes.size(), 2);
    QCOMPARE(port.writes[0].port, 3);
    QCOMPARE(port.writes[0].text, QByteArray("?\r"));
    QCOMPARE(port.writes[1].port, 7);
    QCOMPARE(tried.size(), 2);
    QVERIFY(port.portOpen());
    QCOMPARE(port.commPort(), 7);
    QCOMPARE(panel.view().usbCaption.text(), QString("USB Port: 7"));
    QCOMPARE(panel.view().connectCaption(), QString("Connected"));
    QCOMPARE(link.state().identity.ModelNo, QString("ABCD-EF1234"));
    QVERIFY(panel.view().controlPanelEnabled);
}

// With no ports, nothing is written at all. Run stays enabled so that a second click can scan
// again.
void TestControllerLink::scanWithoutPortsReportsNotFound()
{
    FakeSerialPort port;
    ControllerLink link(port);
    RemoteSetPoint remote(link);
    ControlPanel panel(link, remote);
    QVERIFY(!panel.connectController());
    QVERIFY(port.writes.isEmpty());
    QCOMPARE(panel.view().usbCaption.text(), QString("USB Port: Not Found"));
    QVERIFY(panel.view().runEnabled); // a click scans again
    QVERIFY(!panel.view().controlPanelEnabled);
}

// 255 is the last port scanned: port 256 exists but is never even opened.
void TestControllerLink::scanTriesPort255ButNot256()
{
    FakeSerialPort port;
    port.placeController(255, Identity);
    port.existingPorts.insert(256);
    ControllerLink link(port);
    QVERIFY(link.Connect());
    QVERIFY(!port.openAttempts.contains(256));
    QCOMPARE(port.commPort(), 255);
}

// Checks that bytes left over from a port without a carriage return do not end up in front of the
// next port's reply. If they did, the identity from port 5 would not decode to V123.
void TestControllerLink::strayCharactersOfOnePortDoNotSpoilTheNext()
{
    FakeSerialPort port;
    port.existingPorts = {2};
    port.placeController(5, Identity);
    ControllerLink link(port);
    // Port 2 answers with noise that never ends in a carriage return.
    QObject::connect(&link, &ControllerLink::scanningPort, &port, [&](int n) {
        if (n == 2)
            QTimer::singleShot(5, &port, [&] { port.feed("garbage"); });
    });
    QVERIFY(link.Connect());
    QCOMPARE(link.state().identity.VersionNo, QString("V123"));
}

void TestControllerLink::chosenPortIsTriedFirst_data()
{
    QTest::addColumn<int>("only");  // named on the command line; 0: none
    QTest::addColumn<int>("first"); // remembered; 0: none
    QTest::addColumn<QList<int>>("asked");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("caption");
    // Ports 3 and 5 exist, the controller sits on 7, port 4 is held by another program.
    QTest::newRow("remembered port answers at once") << 0 << 7 << QList<int>{7} << true << "USB Port: 7";
    // The remembered port 5 is asked first. The scan then runs in order over 3, 5 and 7, so port 5
    // is written to twice. Port 4 never appears because it cannot be opened.
    QTest::newRow("remembered port silent: the scan goes on")
        << 0 << 5 << QList<int>{5, 3, 5, 7} << true << "USB Port: 7";
    // A remembered port that does not exist gets no write, and the scan runs as if nothing were
    // remembered.
    QTest::newRow("remembered port gone: the scan goes on")
        << 0 << 9 << QList<int>{3, 5, 7} << true << "USB Port: 7";
    QTest::newRow("named port answers") << 7 << 0 << QList<int>{7} << true << "USB Port: 7";
    // A port named on the command line is the only one tried, even though the controller sits on
    // port 7.
    QTest::newRow("named port silent: no other is tried")
        << 5 << 0 << QList<int>{5} << false << "USB Port: Not Found (5 does not answer)";
    QTest::newRow("named port absent: nothing is written")
        << 9 << 0 << QList<int>{} << false << "USB Port: Not Found (9 is absent)";
    // A refused open writes nothing, and the caption gives the reason the open failed.
    QTest::newRow("named port held by another program")
        << 4 << 0 << QList<int>{} << false << "USB Port: Not Found (4 is in use)";
}

void TestControllerLink::chosenPortIsTriedFirst()
{
    QFETCH(int, only);
    QFETCH(int, first);
    QFETCH(QList<int>, asked);
    QFETCH(bool, found);
    FakeSerialPort port;
    port.existingPorts = {3, 4, 5};
    port.refusingPorts = {{4, OpenFailure::InUse}};
    port.placeController(7, Identity);
    ControllerLink link(port);
    RemoteSetPoint remote(link);
    ControlPanel panel(link, remote);
    // Maps 0 to no choice, and any other number to a PortName with that number and an empty second
    // field. The first element of the choice is the named port, the second the remembered one.
    const auto numbered = [](int n) { return n ? std::optional<PortName>(PortName{n, {}}) : std::nullopt; };
    link.setPortChoice({numbered(only), numbered(first)});

    QCOMPARE(panel.connectController(), found);
    QList<int> written;
    for (const FakeSerialPort::Write& w : port.writes)
        written.append(w.port);
    QCOMPARE(written, asked);
    QTEST(panel.view().usbCaption.text(), "caption");
    // A named port that is absent or silent is tried again every two seconds.
    QCOMPARE(link.tmrRetry().isActive(), !found);
}

// The saved port 5 is tried first and stays silent. Once the scan finds port 7, the settings hold
// 7 instead.
void TestControllerLink::lastPortIsKeptInTheSettings()
{
    SaveLastPort(PortName{5, {}}); // the controller has moved since
    FakeSerialPort port;
    port.existingPorts = {5};
    port.placeController(7, Identity);
    ControllerLink link(port);
    UseLastPort(link, std::nullopt);
    QVERIFY(link.Connect());
    QCOMPARE(port.writes.first().port, 5);
    QVERIFY(LoadLastPort());
    QCOMPARE(LoadLastPort()->text(), QString("7"));
}

// Run polls with "?C\r" and "?A\r" in turn and locks the control panel while it polls. After a
// stop, the next run starts again at "?C\r" instead of carrying on the alternation.
void TestControllerLink::pollingAlternatesAndRestartsWithControlQuery()
{
    // The structured binding names the five parts ConnectedController bundles, in the order they
    // are built.
    ConnectedController c(ConnectedController::Reached::ByScan, 1, 0);
    auto& [port, link, remote, panel, notices] = c;

    panel.clickRun();
    QCOMPARE(VisibleText(panel.view().runCaption()), QString("Stop"));
    QVERIFY(!panel.view().controlPanelEnabled);
    // Waits up to 2 s for at least three queries, so that the alternation can be checked before
    // stopping.
    QTRY_VERIFY_WITH_TIMEOUT(port.writes.size() >= 3, 2000);
    panel.clickRun();
    QCOMPARE(port.writtenTexts().mid(0, 3), QByteArrayList({"?C\r", "?A\r", "?C\r"}));
    QCOMPARE(VisibleText(panel.view().runCaption()), QString("Scan"));
    QVERIFY(panel.view().controlPanelEnabled);

    port.writes.clear();
    panel.clickRun();
    QTRY_VERIFY_WITH_TIMEOUT(!port.writes.isEmpty(), 2000);
    QCOMPARE(port.writes.first().text, QByteArray("?C\r"));
}

// Monitor mode sends nothing but "?C\r" and turns the transmit lamp on at least once.
void TestControllerLink::monitorModeAsksControlStatusOnly()
{
    ConnectedController c(ConnectedController::Reached::ByScan, 1, 0);
    auto& [port, link, remote, panel, notices] = c;
    QSignalSpy tx(&link, &ControllerLink::txLampChanged);

    panel.clickMonitor();
    QTRY_VERIFY_WITH_TIMEOUT(port.writes.size() >= 5, 2000);
    panel.clickMonitor();
    QCOMPARE(port.writtenTexts(), QByteArrayList(port.writes.size(), "?C\r"));
    QVERIFY(tx.contains(QVariantList{true}));
}

// Several slots on the same signal each receive every reply. The diagnostics slot reads
// link.state() inside the slot and already sees the new PV text, so the state is updated before
// the signal is emitted.
void TestControllerLink::decodedRepliesReachEveryListener()
{
    FakeSerialPort port;
    port.openOnController(1);
    ControllerLink link(port);
    // The chart and, say, a diagnostics window both follow the control status.
    QStringList chart;
    QStringList diagnostics;
    QStringList others;
    connect(&link, &ControllerLink::controlStatusReceived, this,
            [&](float sp, float pv) { chart << QString("%1 %2").arg(sp).arg(pv); });
    connect(&link, &ControllerLink::controlStatusReceived, this, [&](float sp, float pv) {
        diagnostics << QString("%1 %2 seen as %3").arg(sp).arg(pv).arg(link.state().PVReading.text);
    });
    connect(&link, &ControllerLink::levelReceived, this,
            [&](float level) { others << QString("level %1").arg(level); });
    connect(&link, &ControllerLink::parametersReceived, this,
            [&](const QByteArray& reply) { others << "parameters " + QString::fromLatin1(reply); });
    connect(&link, &ControllerLink::acknowledgementReceived, this,
            [&](Ack ack) { others << (ack == Ack::OK ? "OK" : "FAIL"); });
    connect(&link, &ControllerLink::identityReceived, this,
            [&](const DeviceIdentity& identity) { others << "identity " + identity.SerialNo; });

    // Seven replies arrive in one read and are delivered in order. The parameters signal carries
    // the raw reply including its carriage return.
    port.feed("C00500,00480,00020,10\rA00750,1\rP12\rOK\rFAIL\r" + Identity + "C00510,00490,00020,10\r");
    QCOMPARE(chart, QStringList({"50 48", "51 49"}));
    QCOMPARE(diagnostics, QStringList({"50 48 seen as 48.0", "51 49 seen as 49.0"}));
    QCOMPARE(others, QStringList({"level 75", "parameters P12\r", "OK", "FAIL", "identity S001"}));
}

// delayMs is how long the fake controller takes to answer. A 400 ms answer is too late to count,
// so that row expects neither flag.
void TestControllerLink::sendAndWait_data()
{
    QTest::addColumn<QByteArrayList>("replies");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("fail");
    QTest::newRow("OK") << QByteArrayList{"OK\r"} << 20 << true << false;
    QTest::newRow("FAIL") << QByteArrayList{"FAIL\r"} << 20 << false << true;
    QTest::newRow("both in one wait") << QByteArrayList{"OK\r", "FAIL\r"} << 20 << true << true;
    QTest::newRow("both in one read") << QByteArrayList{"OK\rFAIL\r"} << 20 << true << true;
    QTest::newRow("none") << QByteArrayList{} << 20 << false << false;
    QTest::newRow("late reply") << QByteArrayList{"OK\r"} << 400 << false << false;
}

void TestControllerLink::sendAndWait()
{
    QFETCH(QByteArrayList, replies);
    QFETCH(int, delayMs);
    FakeSerialPort port;
    port.openOnController(1, delayMs);
    port.replies[*Commands::InputCalibCommand(3)] = replies;
    ControllerLink link(port);
    // Sets both acknowledgement flags before the exchange. The "none" row only passes if
    // SendAndWait clears them before it waits.
    port.feed("OK\rFAIL\r"); // left over from an earlier exchange
    QVERIFY(link.state().AckOK && link.state().AckFail);

    // Calibration point 0 is "#A\r", so point 3 is "#D\r". That command stays recorded as pending
    // after the exchange ends.
    const AckResult result = link.SendAndWait(*Commands::InputCalibCommand(3));
    QVERIFY(result.sent);
    QTEST(result.ok, "ok");
    QTEST(result.fail, "fail");
    QCOMPARE(link.pendingCommand(), QByteArray("#D\r"));
    QCOMPARE(link.tmrWait().interval(), 50);
}

// The inner SendAndWait fires 10 ms into the outer wait, while the fake reply to "#A\r" is 30 ms
// away. It returns not sent and writes nothing, and waitingChanged fires only once each way.
void TestControllerLink::secondExchangeCannotStartWhileOneWaits()
{
    FakeSerialPort port;
    port.openOnController(1, 30);
    port.replies["#A\r"] = {"OK\r"};
    port.replies["#B\r"] = {"FAIL\r"};
    ControllerLink link(port);
    QSignalSpy waiting(&link, &ControllerLink::waitingChanged);

    AckResult inner;
    QTimer::singleShot(10, &link, [&] { inner = link.SendAndWait("#B\r"); });
    const AckResult outer = link.SendAndWait("#A\r");
    QCOMPARE(waiting, (QList<QVariantList>{{true}, {false}})); // windows lock their buttons meanwhile
    QVERIFY(outer.sent);
    QVERIFY(outer.ok);
    QVERIFY(!outer.fail);
    QVERIFY(!inner.sent);
    QCOMPARE(port.writtenTexts(), QByteArrayList{"#A\r"});
}

// Pulling the port emits connectionLost once, resets the captions, starts the retry timer and
// stops polling. A later SendAndWait reports notConnected without writing anything.
void TestControllerLink::unpluggedPortReportsNotConnected()
{
    ConnectedController c(ConnectedController::Reached::ByScan, 4, 0);
    auto& [port, link, remote, panel, notices] = c;
    panel.clickRun();
    QSignalSpy lost(&link, &ControllerLink::connectionLost);

    port.vanish();
    QCOMPARE(lost.size(), 1);
    QCOMPARE(panel.view().connectCaption(), QString("Not Connected"));
    QCOMPARE(VisibleText(panel.view().runCaption()), QString("Scan"));
    QVERIFY(!link.isConnected());
    QVERIFY(link.tmrRetry().isActive());
    const qsizetype written = port.writes.size();
    QTRY_VERIFY(!link.isPolling()); // polling has stopped with the port
    QCOMPARE(port.writes.size(), written);
    const AckResult result = link.SendAndWait("#A\r");
    QVERIFY(!result.ok && !result.fail);
    QVERIFY(result.notConnected);
    QVERIFY(!port.writesWhileClosed.contains("#A\r"));
    // AckNotices turns a not connected result into a notice whose text says so, whatever title the
    // caller passes in.
    QCOMPARE(AckNotices(result, {}, {Notice::Icon::Warning, "Settings failed", "Settings"}).value(0).text,
             QString("The controller is not connected."));
}

// Each Commands builder returns an empty optional when a value would put a carriage return or line
// feed into the command, or would name a slot that does not exist.
void TestControllerLink::valueThatWouldChangeACommandRefusesIt_data()
{
    QTest::addColumn<std::optional<QByteArray>>("command");
    QTest::addColumn<QByteArray>("expected"); // empty: refused
    QTest::newRow("set point") << Commands::RemoteSetPointCommand("0453") << QByteArray("%RS0453\r");
    QTest::newRow("set point with a carriage return")
        << Commands::RemoteSetPointCommand("04\r#A") << QByteArray();
    QTest::newRow("upload") << Commands::ParameterUpload("*P1" + QString(64, '0'))
                            << "*P1" + QByteArray(64, '0') + "\r";
    QTest::newRow("upload with a line feed") << Commands::ParameterUpload("*P1\n%C0") << QByteArray();
    QTest::newRow("zero of SP") << Commands::InputCalibCommand(0) << QByteArray("#A\r");
    // Input calibration points run from 0 to 5. Index 6 is refused.
    QTest::newRow("no seventh calibration point") << Commands::InputCalibCommand(6) << QByteArray();
    QTest::newRow("output save point 4")
        << Commands::OutputCalibCommand(false, '4', 1000) << QByteArray("%Q4E803\r");
    QTest::newRow("output slot that does not exist")
        << Commands::OutputCalibCommand(false, '\r', 1000) << QByteArray();
}

void TestControllerLink::valueThatWouldChangeACommandRefusesIt()
{
    QFETCH(std::optional<QByteArray>, command);
    // A refused command compares as an empty array, matching the empty expected value.
    QTEST(command.value_or(QByteArray()), "expected");
}

QTEST_GUILESS_MAIN(TestControllerLink)
#include "tst_ControllerLink.moc"
