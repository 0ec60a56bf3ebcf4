/*
 * Tests for OutputCalibration on a FakeSerialPort behind a ControllerLink. step changes
 * OutputValue and writes one "%QS" or "%US" command, depending on whether feedback is calibrated.
 * save writes a point command, turns the reply into notices and resets the value. With a
 * ServiceRecorder attached, save also stores a record whose detail matches the wording of
 * saveQuestion and which carries the given reason.
 */
#include "Commands.h"
#include "FakeSerialPort.h"
#include "OutputCalibration.h"
#include "RecordRows.h"

#include <QTemporaryDir>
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
    void questionNamesWhatIsSavedAndItsRowTheReason();
};

void TestOutputCalibration::steps_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("feedback");
    QTest::addColumn<QByteArray>("command");
    // The value is sent as four hex digits, low byte first: 3300+10 is 3310 = 0x0CEE, so "EE0C".
    QTest::newRow("fine up from 3300") << 3300 << 10 << true << false << QByteArray("%QSEE0C\r");
    QTest::newRow("minute up from 3310") << 3310 << 1 << true << false << QByteArray("%QSEF0C\r");
    // 3311+100 is 3411 = 0x0D53, so "530D"; the step is added as it is, not rounded to a multiple
    // of 100.
    QTest::newRow("coarse up from 3311, not rounded")
        << 3311 << 100 << true << false << QByteArray("%QS530D\r");
    // 1050-100 would be 950, but the value stops at 1000 = 0x03E8, so "E803".
    QTest::newRow("coarse down from 1050 stops at 1000")
        << 1050 << 100 << false << false << QByteArray("%QSE803\r");
    // "204E" is 20000 again, so a step up from 20000 does not go higher, and the next row shows
    // the same stop at 1000 going down.
    QTest::newRow("at 20000 up again") << 20000 << 100 << true << false << QByteArray("%QS204E\r");
    QTest::newRow("at 1000 down again") << 1000 << 1 << false << false << QByteArray("%QSE803\r");
    // With feedback the prefix is "%US": 3300+100 is 3400 = 0x0D48.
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
    // OutputValue is set directly so that each row starts where its name says.
    calibration.OutputValue = std::int16_t(from);
    calibration.step(size, up);
    QFETCH(QByteArray, command);
    QCOMPARE(port.writtenTexts(), QByteArrayList{command});
    // The command that was written is also the one the link is waiting for an answer to.
    QCOMPARE(link.pendingCommand(), command);
}

void TestOutputCalibration::saveAwaitsTheAnswer_data()
{
    QTest::addColumn<QByteArrayList>("replies");
    QTest::addColumn<QStringList>("notices");
    // A FAIL reply gives its own notice, and no reply at all gives no notice.
    QTest::newRow("OK") << QByteArrayList{"OK\r"} << QStringList{"Calibration successful"};
    QTest::newRow("FAIL") << QByteArrayList{"FAIL\r"} << QStringList{"Calibration failed"};
    QTest::newRow("none") << QByteArrayList{} << QStringList{};
}

void TestOutputCalibration::saveAwaitsTheAnswer()
{
    QFETCH(QByteArrayList, replies);
    FakeSerialPort port;
    port.openOnController(1, 10);
    // The fake answers a written command with the replies listed under that exact text. Point 0
    // with "E40C" is 3300, the value of a calibration that has not been stepped.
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
    // The port disappears after it was opened, as when a cable is pulled out.
    port.vanish();
    QStringList notices;
    // step and save each return one notice, and the two lists are joined.
    for (const Notice& n : calibration.step(100, true) + calibration.save(0))
        notices << n.title + ": " + n.text;
    QCOMPARE(notices, QStringList(2, "Settings: The controller is not connected."));
    QVERIFY(port.writes.isEmpty());
    // Nothing was written, either to the open port or as an attempt on a closed one.
    QVERIFY(port.writesWhileClosed.isEmpty());
}

// The question before a save names the point, the setting as stepped and the controller; the
// reason given for it goes with the save's row.
void TestOutputCalibration::questionNamesWhatIsSavedAndItsRowTheReason()
{
    QTemporaryDir dir;
    OpenedStore store(dir.filePath("records.sqlite"));
    ServiceRecorder recorder(store);
    FakeSerialPort port;
    port.openOnController(1, 10);
    port.replies["%U4480D\r"] = {"OK\r"};
    ControllerLink link(port);
    OutputCalibration calibration(link, true, &recorder);
    // One coarse step from 3300 gives 3400, and the question, the saved command "%U4480D" (point
    // 4) and the record all use that value.
    calibration.step(100, true);
    const Question question = calibration.saveQuestion(4);
    QCOMPARE(question.title, QString("Settings"));
    QCOMPARE(question.text, QString("Save feedback 100% = 20mA at 3400 to the controller?"));
    calibration.save(4, "after valve change");
    QCOMPARE(port.writtenTexts(), QByteArrayList({"%US480D\r", "%U4480D\r"}));
    const std::vector<StoredAction> actions = store.actions({});
    QCOMPARE(actions.size(), std::size_t(1));
    // The record's detail is the question's text without "Save" and "to the controller?".
    QCOMPARE(actions[0].entry.detail, QString("feedback 100% = 20mA at 3400"));
    QCOMPARE(actions[0].context.reason, QString("after valve change"));
}

QTEST_GUILESS_MAIN(TestOutputCalibration)
#include "tst_OutputCalibration.moc"
