#include "Commands.h"
#include "ControlPanel.h"
#include "ControllerLink.h"
#include "QtSerialPortBackend.h"
#include "RemoteSetPoint.h"

#include <QProcess>
#include <QTest>

// tessavar-sim on a pseudo-terminal, reached through the real QSerialPort backend.
class TestSimulatorPty : public QObject
{
    Q_OBJECT
private slots:
    void scanPollAndAcknowledgeOverRealSerialIo();
};

void TestSimulatorPty::scanPollAndAcknowledgeOverRealSerialIo()
{
#ifndef Q_OS_UNIX
    QSKIP("pseudo-terminals are a POSIX facility");
#endif
    QProcess sim;
    sim.start(QStringLiteral(TESSAVAR_SIM_PATH), {});
    QVERIFY(sim.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(sim.canReadLine() || sim.state() != QProcess::Running, 5000);
    if (sim.state() != QProcess::Running)
        QSKIP("tessavar-sim could not open a pseudo-terminal");
    const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();
    QVERIFY(device.startsWith("/dev/"));

    QtSerialPortBackend port(ListPortNamer({device}));
    ControllerLink link(port);
    RemoteSetPoint remote(link);
    ControlPanel panel(link, remote);
    QVERIFY(panel.connectController());
    QCOMPARE(link.state().identity.ModelNo, QString("EHA4-210315"));

    panel.clickRun();
    QTRY_VERIFY_WITH_TIMEOUT(link.state().PVReading.text != "---", 3000);
    const float firstPv = link.state().PVReading.scaled;
    QTRY_VERIFY_WITH_TIMEOUT(link.state().PVReading.scaled != firstPv, 5000);
    QVERIFY(link.state().LevelReading.text != "---");
    panel.clickRun();

    const AckResult ack = link.SendAndWait(*Commands::InputCalibCommand(2));
    QVERIFY(ack.ok);
    QVERIFY(!ack.fail);

    sim.kill();
    sim.waitForFinished();
}

QTEST_GUILESS_MAIN(TestSimulatorPty)
#include "tst_SimulatorPty.moc"
