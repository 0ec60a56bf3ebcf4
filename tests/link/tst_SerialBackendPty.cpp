#include "ControlPanel.h"
#include "ControllerLink.h"
#include "PseudoTerminal.h"
#include "QtSerialPortBackend.h"
#include "RemoteSetPoint.h"

#include <QSignalSpy>
#include <QTest>

// The real QSerialPort backend against a small peer on the other end of a pseudo-terminal.
class TestSerialBackendPty : public QObject
{
    Q_OBJECT
private slots:
    void scanAndPollOverRealSerialIo();
    void unpluggedDeviceClosesThePortOnce();
};

void TestSerialBackendPty::scanAndPollOverRealSerialIo()
{
    PseudoTerminal peer;
    if (!peer.open())
        QSKIP("no pseudo-terminal can be opened here");
    QByteArray line;
    QByteArrayList heard;
    connect(&peer, &PseudoTerminal::received, &peer, [&](const QByteArray& bytes) {
        for (char c : bytes) {
            if (c != '\r') {
                line.append(c);
                continue;
            }
            heard.append(line);
            if (line == "?")
                peer.write("@V200TSVR000042B001\r");
            else if (line == "?C")
                peer.write("C00" + QByteArray::number(100 + heard.size()) + ",00480,00020,01\r");
            else if (line == "?A")
                peer.write("A00750,1\r");
            line.clear();
        }
    });

    // Port 1 is a device that does not exist; the controller sits on port 2.
    QtSerialPortBackend port(ListPortNamer({"/dev/tessavar-no-such-port", peer.devicePath()}));
    ControllerLink link(port);
    RemoteSetPoint remote(link);
    ControlPanel panel(link, remote);
    QVERIFY(panel.connectController());
    QCOMPARE(panel.view().usbCaption, QString("USB Port: 2"));
    QCOMPARE(link.state().identity.ModelNo, QString("TSVR-000042"));

    panel.clickRun();
    QTRY_VERIFY_WITH_TIMEOUT(link.state().LevelReading.raw == 750, 3000);
    const int firstSp = link.state().SPReading.raw;
    QTRY_VERIFY_WITH_TIMEOUT(link.state().SPReading.raw > firstSp, 3000);
    QVERIFY(link.state().DownValveOn);
    QVERIFY(link.state().RelayOn);
    panel.clickRun();
    QVERIFY(heard.contains("?C") && heard.contains("?A"));
}

void TestSerialBackendPty::unpluggedDeviceClosesThePortOnce()
{
    PseudoTerminal peer;
    if (!peer.open())
        QSKIP("no pseudo-terminal can be opened here");
    connect(&peer, &PseudoTerminal::received, &peer,
            [&](const QByteArray&) { peer.write("@V200TSVR000042B001\r"); });
    QtSerialPortBackend port(ListPortNamer({peer.devicePath()}));
    ControllerLink link(port);
    RemoteSetPoint remote(link);
    ControlPanel panel(link, remote);
    QVERIFY(panel.connectController());
    QSignalSpy lost(&link, &ControllerLink::connectionLost);
    panel.clickRun();

    peer.close(); // the cable is pulled
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, 3000);
    QVERIFY(!port.portOpen());
    QCOMPARE(panel.view().connectCaption, QString("Not Connected"));
    QTest::qWait(300); // polling goes on writing into nothing, and nothing is reported twice
    QCOMPARE(lost.size(), 1);
    panel.clickRun();
}

QTEST_GUILESS_MAIN(TestSerialBackendPty)
#include "tst_SerialBackendPty.moc"
