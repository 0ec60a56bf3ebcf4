#include "ControlPanel.h"
#include "ControllerLink.h"
#include "PseudoTerminal.h"
#include "QtSerialPortBackend.h"
#include "RemoteSetPoint.h"
#include "VisibleText.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

// The real QSerialPort backend against a small peer on the other end of a pseudo-terminal.
class TestSerialBackendPty : public QObject
{
    Q_OBJECT
private slots:
    void scanAndPollOverRealSerialIo();
    void unpluggedDeviceClosesThePortOnce();
    void openFailureSaysWhy_data();
    void openFailureSaysWhy();
    void strayBytesAtOpen_data();
    void strayBytesAtOpen();
    void replyComesWholeAndUnchanged_data();
    void replyComesWholeAndUnchanged();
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
    QStringList remembered;
    connect(&link, &ControllerLink::controllerFound, &link,
            [&](const PortName& p) { remembered << p.text(); });
    QVERIFY(panel.connectController());
    // Shown and remembered by its device, which stays when the system's numbering changes.
    QCOMPARE(panel.view().usbCaption.text(), "USB Port: " + peer.devicePath());
    QCOMPARE(link.state().identity.ModelNo, QString("TSVR-000042"));
    QCOMPARE(remembered, QStringList{peer.devicePath()});

    panel.clickRun();
    QTRY_VERIFY_WITH_TIMEOUT(link.state().LevelReading.raw == 750, 3000);
    const int firstSp = link.state().SPReading.raw;
    QTRY_VERIFY_WITH_TIMEOUT(link.state().SPReading.raw > firstSp, 3000);
    QVERIFY(link.state().DownValveOn);
    QVERIFY(link.state().RelayOn);
    panel.clickRun();
    QVERIFY(heard.contains("?C") && heard.contains("?A"));

    // The next run finds it at once as the remembered port, and names it the same way.
    port.setPortOpen(false);
    QtSerialPortBackend nextPort(ListPortNamer({}));
    ControllerLink nextRun(nextPort);
    RemoteSetPoint nextRemote(nextRun);
    ControlPanel nextPanel(nextRun, nextRemote);
    nextRun.setPortChoice({std::nullopt, ParsePortName(remembered.first())});
    QVERIFY(nextPanel.connectController());
    QCOMPARE(nextPanel.view().usbCaption.text(), "USB Port: " + peer.devicePath());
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
    QCOMPARE(panel.view().connectCaption(), QString("Not Connected"));
    QTest::qWait(300); // nothing is reported twice
    QCOMPARE(lost.size(), 1);
    QCOMPARE(VisibleText(panel.view().runCaption()), QString("Scan")); // polling stopped with the port
}

void TestSerialBackendPty::openFailureSaysWhy_data()
{
    QTest::addColumn<QString>("device"); // "pty": a pseudo-terminal made for the row
    QTest::addColumn<QString>("holder"); // "": none; "port": another serial port has it open
    QTest::addColumn<int>("mode");       // the device file's permissions; -1: as they are
    QTest::addColumn<OpenFailure>("failure");
    QTest::addColumn<QString>("why"); // the caption after the path
    QTest::newRow("no such device") << "/dev/tessavar-no-such-port"
                                    << "" << -1 << OpenFailure::Absent << " is absent)";
    QTest::newRow("a regular file") << "file"
                                    << "" << -1 << OpenFailure::NotSerial << ": not a serial port)";
    QTest::newRow("/dev/null") << "/dev/null"
                               << "" << -1 << OpenFailure::NotSerial << ": not a serial port)";
    QTest::newRow("held by another program") << "pty"
                                             << "port" << -1 << OpenFailure::InUse << " is in use)";
    QTest::newRow("not this user's") << "pty"
                                     << "" << 0 << OpenFailure::NoAccess << ": access denied)";
    QTest::newRow("a free terminal without a controller")
        << "pty"
        << "" << -1 << OpenFailure::None << " does not answer)";
}

// The port named with --port gives no controller: the caption says why, and the path stays whole
// in it.
void TestSerialBackendPty::openFailureSaysWhy()
{
    QFETCH(QString, device);
    QFETCH(QString, holder);
    QFETCH(int, mode);
    QFETCH(OpenFailure, failure);
    QFETCH(QString, why);
    QTemporaryDir dir;
    PseudoTerminal peer;
    if (device == "pty") {
        if (!peer.open())
            QSKIP("no pseudo-terminal can be opened here");
        device = peer.devicePath();
    } else if (device == "file") {
        device = dir.filePath("ttyUSB0");
        QFile file(device);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
#ifdef Q_OS_UNIX
    if (mode >= 0) {
        if (::geteuid() == 0)
            QSKIP("root may open any device");
        QVERIFY(::chmod(device.toLocal8Bit().constData(), mode_t(mode)) == 0);
    }
#else
    if (mode >= 0)
        QSKIP("device permissions are a POSIX facility");
#endif
    QtSerialPortBackend other(ListPortNamer({}));
    if (holder == "port") {
        QVERIFY(other.setCommDevice(device));
        QVERIFY(other.setPortOpen(true));
    }

    QtSerialPortBackend port(ListPortNamer({}));
    ControllerLink link(port);
    RemoteSetPoint remote(link);
    ControlPanel panel(link, remote);
    link.setPortChoice({PortName{0, device}, std::nullopt});
    QVERIFY(!panel.connectController());
    QCOMPARE(port.openFailure(), failure);
    QCOMPARE(panel.view().usbCaption.text(), "USB Port: Not Found (" + device + why);
}

void TestSerialBackendPty::strayBytesAtOpen_data()
{
    QTest::addColumn<QByteArray>("waiting"); // in the port's queue before it is opened
    QTest::addColumn<QByteArray>("reply");   // the answer to "?"
    const QByteArray identity = "@V200TSVR000042B001\r";
    QTest::newRow("a bell before the reply") << QByteArray() << "\x07" + identity;
    QTest::newRow("a reply cut in half in the queue") << QByteArray("C00500,00") << identity;
    QTest::newRow("the start of an old identity in the queue") << QByteArray("@V1") << identity;
}

void TestSerialBackendPty::strayBytesAtOpen()
{
    QFETCH(QByteArray, waiting);
    QFETCH(QByteArray, reply);
    PseudoTerminal peer;
    if (!peer.open())
        QSKIP("no pseudo-terminal can be opened here");
    peer.write(waiting);
    QTest::qWait(50); // into the terminal's queue before the port is opened
    connect(&peer, &PseudoTerminal::received, &peer, [&](const QByteArray& bytes) {
        if (bytes.contains('\r'))
            peer.write(reply);
    });
    QtSerialPortBackend port(ListPortNamer({}));
    ControllerLink link(port);
    link.setPortChoice({PortName{0, peer.devicePath()}, std::nullopt});
    QVERIFY(link.Connect());
    QCOMPARE(link.state().identity.VersionNo, QString("V200"));
    QCOMPARE(link.state().identity.ModelNo, QString("TSVR-000042"));
    QCOMPARE(link.connectedPort()->text(), peer.devicePath());
}

void TestSerialBackendPty::replyComesWholeAndUnchanged_data()
{
    QTest::addColumn<QByteArrayList>("pieces"); // written by the controller 30 ms apart
    QTest::addColumn<QByteArray>("expected");   // what the program reads, all of it
    QTest::newRow("a reply in three USB packets")
        << QByteArrayList{"C00500,0", "0480,000", "20,01\r"} << QByteArray("C00500,00480,00020,01\r");
    // Characters a terminal would edit with, end a line on, stop or signal on, or translate.
    const QByteArray special("\x00\x03\x04\x08\x0a\x11\x13\x15\x16\x17\x12\x1a\x1c\x7f\xff", 15);
    QTest::newRow("control characters pass as they are")
        << QByteArrayList{"C" + special, special + "\r"} << QByteArray("C" + special + special + "\r");
    QTest::newRow("two replies in one packet")
        << QByteArrayList{"A00750,1\rA00751,0\r"} << QByteArray("A00750,1\rA00751,0\r");
    QTest::newRow("a line feed after the carriage return")
        << QByteArrayList{"OK\r\n"} << QByteArray("OK\r\n");
}

// A reply wakes the program once, when its carriage return has come, and reads as it was sent.
void TestSerialBackendPty::replyComesWholeAndUnchanged()
{
    QFETCH(QByteArrayList, pieces);
    QFETCH(QByteArray, expected);
    PseudoTerminal peer;
    if (!peer.open())
        QSKIP("no pseudo-terminal can be opened here");
    QtSerialPortBackend port(ListPortNamer({peer.devicePath()}));
    QVERIFY(port.setPortOpen(true));
    QByteArray read;
    int wakeups = 0;
    connect(&port, &SerialPort::onComm, &port, [&](CommEvent e) {
        if (e != CommEvent::Received)
            return;
        const QByteArray bytes = port.input();
        if (bytes.isEmpty())
            return;
        ++wakeups;
        read += bytes;
    });
    for (const QByteArray& piece : pieces) {
        QCOMPARE(peer.write(piece), piece.size());
        QTest::qWait(30);
    }
    QTRY_COMPARE_WITH_TIMEOUT(read, expected, 3000);
    // Unix terminals hold the bytes until the line's end; elsewhere they come as they are sent.
#ifdef Q_OS_UNIX
    QVERIFY2(wakeups <= int(expected.count('\r') + expected.count('\n')),
             qPrintable(QString("%1 wakeups").arg(wakeups)));
#endif
}

QTEST_GUILESS_MAIN(TestSerialBackendPty)
#include "tst_SerialBackendPty.moc"
