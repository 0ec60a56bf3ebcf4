#include "Commands.h"
#include "FakeSerialPort.h"
#include "OutputCalibration.h"

#include <QTest>

class TestOutputCalibration : public QObject
{
    Q_OBJECT
private slots:
    void steps_data();
    void steps();
    void saveAwaitsTheAnswer_data();
    void saveAwaitsTheAnswer();
    void unpluggedCableSendsNothingAndSaysSo();
};

void TestOutputCalibration::steps_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("feedback");
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("fine up from 3300") << 3300 << 10 << true << false << QByteArray("%QSEE0C\r");
    QTest::newRow("minute up from 3310") << 3310 << 1 << true << false << QByteArray("%QSEF0C\r");
    QTest::newRow("coarse up from 3311, not rounded")
        << 3311 << 100 << true << false << QByteArray("%QS530D\r");
    QTest::newRow("coarse down from 1050 stops at 1000")
        << 1050 << 100 << false << false << QByteArray("%QSE803\r");
    QTest::newRow("at 20000 up again") << 20000 << 100 << true << false << QByteArray("%QS204E\r");
    QTest::newRow("at 1000 down again") << 1000 << 1 << false << false << QByteArray("%QSE803\r");
    QTest::newRow("feedback coarse up") << 3300 << 100 << true << true << QByteArray("%US480D\r");
}

void TestOutputCalibration::steps()
{
    QFETCH(int, from);
    QFETCH(int, size);
    QFETCH(bool, up);
    QFETCH(bool, feedback);
    FakeSerialPort port;
    port.existingPorts = {1};
    port.setPortOpen(true);
    ControllerLink link(port);
    OutputCalibration calibration(link, feedback);
    calibration.OutputValue = std::int16_t(from);
    calibration.step(size, up);
    QFETCH(QByteArray, command);
    QCOMPARE(port.writtenTexts(), QByteArrayList{command});
    QCOMPARE(link.pendingCommand(), command);
}

void TestOutputCalibration::saveAwaitsTheAnswer_data()
{
    QTest::addColumn<QByteArrayList>("replies");
    QTest::addColumn<QStringList>("notices");
    QTest::newRow("OK") << QByteArrayList{"OK\r"} << QStringList{"Calibration successful"};
    QTest::newRow("FAIL") << QByteArrayList{"FAIL\r"} << QStringList{"Calibration failed"};
    QTest::newRow("none") << QByteArrayList{} << QStringList{};
}

void TestOutputCalibration::saveAwaitsTheAnswer()
{
    QFETCH(QByteArrayList, replies);
    FakeSerialPort port;
    port.openOnController(1, 10);
    port.replies["%Q0E40C\r"] = replies;
    ControllerLink link(port);
    OutputCalibration calibration(link, false);
    QStringList notices;
    for (const Notice& n : calibration.save(0))
        notices << n.text;
    QTEST(notices, "notices");
    QCOMPARE(port.writtenTexts(), QByteArrayList{"%Q0E40C\r"});
    QCOMPARE(calibration.OutputValue, OutputCalibration::StartValue); // several points can be saved
}

void TestOutputCalibration::unpluggedCableSendsNothingAndSaysSo()
{
    FakeSerialPort port;
    port.openOnController(1, 10);
    port.replies["%Q0E40C\r"] = {"OK\r"};
    ControllerLink link(port);
    OutputCalibration calibration(link, false);
    port.vanish();
    QStringList notices;
    for (const Notice& n : calibration.step(100, true) + calibration.save(0))
        notices << n.title + ": " + n.text;
    QCOMPARE(notices, QStringList(2, "Settings: The controller is not connected."));
    QVERIFY(port.writes.isEmpty());
    QVERIFY(port.writesWhileClosed.isEmpty());
}

QTEST_GUILESS_MAIN(TestOutputCalibration)
#include "tst_OutputCalibration.moc"
