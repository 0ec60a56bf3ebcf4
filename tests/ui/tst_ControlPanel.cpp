/*
 * Tests the dial's geometry and drag steps, the remote set point's text and command, the panel
 * modes that lock one another, the calibration and serial number commands, and the caption shown
 * when a port scan finds no controller. Most tests build a ConnectedController, script its fake
 * port's replies in a map keyed by the exact bytes of a command, click through the panel, and then
 * compare the bytes the port recorded and the notices it collected. The expected notices have the
 * form "title: text". Each _data slot supplies rows that the test slot of the same name reads with
 * QFETCH and QTEST.
 */
#include "Commands.h"
#include "ConnectedController.h"
#include "Dial.h"
#include "VisibleText.h"

#include <QSignalSpy>
#include <QTest>

// QTest columns need registered metatypes: Notice is used in signal spies and notices, and
// std::optional<PortFailure> is the column type in usbPortCaption_data.
Q_DECLARE_METATYPE(Notice)
Q_DECLARE_METATYPE(std::optional<PortFailure>)

// The control panel's modes, remote control and input calibration, on a fake controller that
// answers as scripted.
class TestControlPanel : public QObject
{
    Q_OBJECT
private slots:
    void knobCentre_data();
    void knobCentre();
    void dragStep_data();
    void dragStep();
    void dialStepsAlikeAtEveryPixel_data();
    void dialStepsAlikeAtEveryPixel();
    void remoteSetPointTexts();
    void stepButtonsStopAtTheEnds();
    void onlyALeftDragInsideTheDiscTurnsIt_data();
    void onlyALeftDragInsideTheDiscTurnsIt();
    void remoteSetPointTickSendsTheValue();
    void remoteControl_data();
    void remoteControl();
    void clickDuringAWaitIsIgnored();
    void calibrateTwiceRestoresThePanel();
    void panelModesLockEachOther();
    void calibrationOutcome_data();
    void calibrationOutcome();
    void setupLocksThePanelUntilClosed();
    void serialNumber_data();
    void serialNumber();
    void usbPortCaption_data();
    void usbPortCaption();
};

// These rows pin the knob's centre at five dial values: 0 lower left, 500 at the top and 1000
// lower right. Each coordinate must lie within 0.06 of its expected value.
void TestControlPanel::knobCentre_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QPointF>("centre");
    QTest::newRow("0 lower left") << 0 << QPointF(287.9, 712.2);
    QTest::newRow("250") << 250 << QPointF(222.8, 385.3);
    QTest::newRow("500 top") << 500 << QPointF(499.8, 200.0);
    QTest::newRow("750") << 750 << QPointF(777.1, 385.0);
    QTest::newRow("1000 lower right") << 1000 << QPointF(712.4, 711.9);
}

void TestControlPanel::knobCentre()
{
    QFETCH(int, value);
    QFETCH(QPointF, centre);
    const QPointF at = DialKnobCentre(value);
    // Both axes are checked separately against the same tolerance, and the actual point is printed
    // if the check fails.
    QVERIFY2(std::abs(at.x() - centre.x()) < 0.06 && std::abs(at.y() - centre.y()) < 0.06,
             qPrintable(QString("%1, %2").arg(at.x()).arg(at.y())));
}

// Each row starts from a dial value of 500. In these rows a move of under a unit changes the value
// by one, while moves of 9.8 to 20 units change it by ten. A move right raises the value in the
// upper half (y 300) and lowers it in the lower half (y 700).
void TestControlPanel::dragStep_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("lastX");
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("newLastX");
    // In every row the new last x is the pointer's x, so the next step is measured from where the
    // pointer really is.
    QTest::newRow("upper, small move right") << 100.4 << 300.0 << 100.0 << 501 << 100.4;
    // Kept as it was, the last x does not round up past the pointer and step straight back.
    QTest::newRow("upper, small move right past a half") << 100.6 << 300.0 << 100.0 << 501 << 100.6;
    QTest::newRow("upper, big move right") << 112.3 << 300.0 << 100.0 << 510 << 112.3;
    QTest::newRow("upper, big move left") << 80.0 << 300.0 << 100.0 << 490 << 80.0;
    QTest::newRow("lower, big move left") << 590.2 << 700.0 << 600.0 << 510 << 590.2;
    // An equal x and last x is a purely vertical move, which must leave the value at 500 even when
    // x is fractional.
    QTest::newRow("vertical move changes nothing") << 100.0 << 300.0 << 100.0 << 500 << 100.0;
    QTest::newRow("vertical move at a fractional x") << 100.6 << 300.0 << 100.6 << 500 << 100.6;
    QTest::newRow("lower, vertical move at a fractional x") << 590.5 << 700.0 << 590.5 << 500 << 590.5;
}

void TestControlPanel::dragStep()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, lastX);
    // The 500 passed here is the current dial value that the step starts from.
    const DialStep step = DragDialStep(x, y, lastX, 500);
    QTEST(step.DialValue, "value");
    QTEST(step.DialLastX, "newLastX");
}

void TestControlPanel::dialStepsAlikeAtEveryPixel_data()
{
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("clockwise"); // +1 when moving right raises the value
    QTest::newRow("upper half") << 300.0 << 1;
    QTest::newRow("lower half") << 700.0 << -1;
}

// units() maps a pixel to dial units: pixel 40 is about 191.4 and pixel 168, the furthest used, is
// about 803.8, so every point stays inside the disc from 153.1 to 846.9.
void TestControlPanel::dialStepsAlikeAtEveryPixel()
{
    // The dial of the main window is 209 pixels wide: a pixel is 4.78 dial units, and most
    // pixels lie at a fractional x.
    QFETCH(double, y);
    QFETCH(int, clockwise);
    const int pixels = 209;
    auto units = [&](int pixel) { return pixel * 1000.0 / pixels; };
    const QRectF disc(QPointF(153.1, 153.1), QPointF(846.9, 846.9));
    ConnectedController b;
    for (int pixel = 40; pixel <= 165; ++pixel) {
        // The value and last x are reset for each pixel, so one failing pixel does not shift the
        // checks at the next one.
        b.remote.DialValue = 500;
        b.remote.DialLastX = units(pixel);
        b.remote.mouseMove({units(pixel + 1), y}, Qt::LeftButton, disc);
        QVERIFY2(b.remote.DialValue == 500 + clockwise,
                 qPrintable(QString("one pixel right of pixel %1").arg(pixel)));
        // Vertical moves at the new x must not change the value, whatever fraction of a unit that
        // x carries.
        for (double dy : {-20.0, -10.0, 10.0})
            b.remote.mouseMove({units(pixel + 1), y + dy}, Qt::LeftButton, disc);
        QVERIFY2(b.remote.DialValue == 500 + clockwise,
                 qPrintable(QString("vertical drag at pixel %1").arg(pixel + 1)));
        // Two more pixels, about 9.57 units, add ten on top of the one step already taken, giving
        // 500 plus or minus 11.
        b.remote.mouseMove({units(pixel + 3), y}, Qt::LeftButton, disc);
        QVERIFY2(b.remote.DialValue == 500 + 11 * clockwise,
                 qPrintable(QString("two more pixels right of pixel %1").arg(pixel)));
    }
}

void TestControlPanel::remoteSetPointTexts()
{
    // The dial value is in tenths of a percent, so 453 shows as "45.3", and the digits are
    // zero-padded to four for the "%RS" command.
    QCOMPARE(RemoteSetPointDisplay(453), QString("45.3"));
    QCOMPARE(RemoteSetPointDisplay(0), QString("0.0"));
    QCOMPARE(RemoteSetPointDisplay(1000), QString("100.0"));
    QCOMPARE(Commands::RemoteSetPointDigits(453), QString("0453"));
    // The command result is dereferenced, so for "0453" it must hold a value.
    QCOMPARE(*Commands::RemoteSetPointCommand("0453"), QByteArray("%RS0453\r"));
}

void TestControlPanel::stepButtonsStopAtTheEnds()
{
    ConnectedController b;
    // From 999, two clicks up stop at 1000 and never go past it, and the text stays four digits
    // wide.
    b.remote.DialValue = 999;
    b.remote.clickUp();
    b.remote.clickUp();
    QCOMPARE(b.remote.DialValue, 1000);
    QCOMPARE(b.remote.RemoteSetPointText, QString("1000"));
    // At 0, a click down leaves the value at 0 and shows "0000".
    b.remote.DialValue = 0;
    b.remote.clickDown();
    QCOMPARE(b.remote.DialValue, 0);
    QCOMPARE(b.remote.RemoteSetPointText, QString("0000"));
}

void TestControlPanel::onlyALeftDragInsideTheDiscTurnsIt_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<bool>("turns");
    // Only the left button on its own turns the dial; with both buttons pressed it stays still.
    QTest::newRow("left inside") << int(Qt::LeftButton) << QPointF(300, 300) << true;
    QTest::newRow("right inside") << int(Qt::RightButton) << QPointF(300, 300) << false;
    QTest::newRow("both inside") << int(Qt::LeftButton | Qt::RightButton) << QPointF(300, 300) << false;
    QTest::newRow("left outside") << int(Qt::LeftButton) << QPointF(100, 300) << false;
    // x 153.1 is the disc's left edge, and a point on the edge counts as outside.
    QTest::newRow("left on the edge") << int(Qt::LeftButton) << QPointF(153.1, 300) << false;
}

void TestControlPanel::onlyALeftDragInsideTheDiscTurnsIt()
{
    QFETCH(int, buttons);
    QFETCH(QPointF, at);
    ConnectedController b;
    // The last x of 200 differs from every row's x, so any move that is accepted would change the
    // value and emit dialChanged.
    b.remote.DialLastX = 200;
    QSignalSpy changed(&b.remote, &RemoteSetPoint::dialChanged);
    b.remote.mouseMove(at, Qt::MouseButtons(buttons), QRectF(QPointF(153.1, 153.1), QPointF(846.9, 846.9)));
    QTEST(!changed.isEmpty(), "turns");
}

void TestControlPanel::remoteSetPointTickSendsTheValue()
{
    ConnectedController b;
    // UpdateDial is called after DialValue is set, and the tick then sends 453 as "%RS0453\r".
    b.remote.DialValue = 453;
    b.remote.UpdateDial();
    QSignalSpy tx(&b.link, &ControllerLink::txLampChanged);
    b.remote.tmrRScan().start();
    // The wait lasts until two ticks have written, up to one second; only the first write is
    // checked against the exact command.
    QTRY_VERIFY_WITH_TIMEOUT(b.port.writes.size() >= 2, 1000);
    b.remote.tmrRScan().stop();
    QCOMPARE(b.port.writes[0].text, QByteArray("%RS0453\r"));
    QVERIFY(tx.contains(QVariantList{true}));
}

// enterReply answers the remote request and leaveReply answers the leave command. An empty entry
// means no reply is scripted for that command.
void TestControlPanel::remoteControl_data()
{
    QTest::addColumn<QByteArray>("enterReply");
    QTest::addColumn<QByteArray>("leaveReply");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<bool>("sendingAfterEntry");
    QTest::addColumn<bool>("sendingAfterExit");
    // After a successful exit the set point timer keeps running; it stops only when entry or exit
    // is refused.
    QTest::newRow("OK both ways") << QByteArray("OK\r") << QByteArray("OK\r")
                                  << QStringList{"Remote Control: Remote Control Mode ON",
                                                 "Remote Control: Remote Control Mode OFF"}
                                  << true << true;
    QTest::newRow("entry refused") << QByteArray("FAIL\r") << QByteArray("")
                                   << QStringList{"Remote Control: Remote Control failed"} << false << false;
    QTest::newRow("exit refused") << QByteArray("OK\r") << QByteArray("FAIL\r")
                                  << QStringList{"Remote Control: Remote Control Mode ON",
                                                 "Remote Control: Main Control failed"}
                                  << true << false;
}

void TestControlPanel::remoteControl()
{
    QFETCH(QByteArray, enterReply);
    QFETCH(QByteArray, leaveReply);
    ConnectedController b;
    // The enter control command is always answered "OK", so each row differs only in the reply to
    // the request and the reply to the leave command.
    b.port.replies[Commands::RemoteEnterControl()] = {"OK\r"};
    if (!enterReply.isEmpty())
        b.port.replies[Commands::RemoteRequest()] = {enterReply};
    if (!leaveReply.isEmpty())
        b.port.replies[Commands::RemoteLeave()] = {leaveReply};

    b.panel.clickRemoteControl();
    QCOMPARE(VisibleText(b.panel.view().remoteControlCaption()), QString("Exit Control"));
    // In remote control only the Remote Control button stays enabled: monitor, calibrate, setup
    // and the connect frame are all locked.
    QVERIFY(!b.panel.view().monitorEnabled && !b.panel.view().calibrateEnabled &&
            !b.panel.view().setupEnabled);
    QVERIFY(!b.panel.view().connectFrameEnabled);
    QVERIFY(b.panel.view().remoteControlEnabled);
    QTEST(b.remote.tmrRScan().isActive(), "sendingAfterEntry");
    // The first two writes are compared in order; later writes, such as set point ticks, are not
    // checked here.
    QCOMPARE(b.port.writtenTexts().mid(0, 2), QByteArrayList({"%C0\r", "%R1\r"}));

    b.panel.clickRemoteControl();
    QCOMPARE(VisibleText(b.panel.view().remoteControlCaption()), QString("Remote Control"));
    QVERIFY(b.panel.view().monitorEnabled && b.panel.view().connectFrameEnabled);
    QTEST(b.remote.tmrRScan().isActive(), "sendingAfterExit");
    QTEST(b.notices, "notices");
    QVERIFY(b.port.writtenTexts().contains("%C1\r"));
}

// The 20 ms click arrives while clickCalib(0) waits for its answer. It is ignored: the caption is
// unchanged, only "#A\r" is written, and only the calibration notice appears.
void TestControlPanel::clickDuringAWaitIsIgnored()
{
    ConnectedController b;
    b.port.replies["#A\r"] = {"OK\r"};
    QTimer::singleShot(20, &b.panel, [&] { b.panel.clickRemoteControl(); });
    b.panel.clickCalib(0);
    QCOMPARE(VisibleText(b.panel.view().remoteControlCaption()), QString("Remote Control"));
    QCOMPARE(b.port.writtenTexts(), QByteArrayList{"#A\r"});
    QCOMPARE(b.notices, QStringList{"Settings: Calibration successful"});
}

void TestControlPanel::calibrateTwiceRestoresThePanel()
{
    ConnectedController b;
    // A copy of the view is taken before the toggle, so it can be compared after two clicks.
    const PanelView before = b.panel.view();
    b.panel.clickCalibrate();
    QCOMPARE(VisibleText(b.panel.view().calibrateCaption()), QString("Exit Calibrate"));
    QVERIFY(b.panel.view().calibFrameEnabled);
    QVERIFY(!b.panel.view().connectFrameEnabled);
    QVERIFY(!b.panel.view().parametersEnabled && !b.panel.view().remoteControlEnabled);
    QVERIFY(b.panel.view().calibrateEnabled);
    b.panel.clickCalibrate();
    const PanelView& after = b.panel.view();
    QCOMPARE(after.calibrateCaption(), before.calibrateCaption());
    QCOMPARE(after.calibFrameEnabled, before.calibFrameEnabled);
    QCOMPARE(after.connectFrameEnabled, before.connectFrameEnabled);
    QCOMPARE(after.parametersEnabled, before.parametersEnabled);
    QCOMPARE(after.monitorEnabled, before.monitorEnabled);
    QCOMPARE(after.setupEnabled, before.setupEnabled);
    QVERIFY(b.port.writes.isEmpty()); // the toggle sends nothing
}

void TestControlPanel::panelModesLockEachOther()
{
    ConnectedController b;
    // This structured binding needs ConnectedController to have exactly five bindable members, in
    // this order.
    auto& [port, link, remote, panel, notices] = b;

    panel.clickMonitor();
    const PanelView monitoring = panel.view();
    QCOMPARE(VisibleText(monitoring.monitorCaption()), QString("Exit Monitor"));
    QVERIFY(!monitoring.connectFrameEnabled);
    // While monitoring, every other mode button is disabled, but the control panel itself stays
    // enabled so that Exit Monitor can be clicked.
    for (bool enabled :
         {monitoring.calibrateEnabled, monitoring.parametersEnabled, monitoring.remoteControlEnabled,
          monitoring.diagnosticsEnabled, monitoring.setupEnabled})
        QVERIFY(!enabled);
    QVERIFY(monitoring.controlPanelEnabled);
    // Monitoring starts the link's polling, and leaving monitoring stops it.
    QVERIFY(link.isPolling());

    panel.clickMonitor();
    QCOMPARE(VisibleText(panel.view().monitorCaption()), QString("Monitor"));
    QVERIFY(panel.view().connectFrameEnabled);
    QVERIFY(panel.view().setupEnabled);
    QVERIFY(!link.isPolling());
}

void TestControlPanel::calibrationOutcome_data()
{
    QTest::addColumn<QByteArrayList>("replies");
    QTest::addColumn<QStringList>("notices");
    QTest::newRow("OK") << QByteArrayList{"OK\r"} << QStringList{"Settings: Calibration successful"};
    QTest::newRow("FAIL") << QByteArrayList{"FAIL\r"} << QStringList{"Settings: Calibration failed"};
    // The notices appear in the opposite order to the scripted replies, success first.
    QTest::newRow("both, success first")
        << QByteArrayList{"FAIL\r", "OK\r"}
        << QStringList{"Settings: Calibration successful", "Settings: Calibration failed"};
    // With no reply scripted, the command is still written but no notice is shown.
    QTest::newRow("none") << QByteArrayList{} << QStringList{};
}

void TestControlPanel::calibrationOutcome()
{
    QFETCH(QByteArrayList, replies);
    ConnectedController b;
    b.port.replies["#D\r"] = replies;
    // Index 3 writes "#D\r", just as index 0 writes "#A\r" in clickDuringAWaitIsIgnored.
    b.panel.clickCalib(3);
    QCOMPARE(b.port.writtenTexts(), QByteArrayList{"#D\r"});
    QTEST(b.notices, "notices");
}

void TestControlPanel::setupLocksThePanelUntilClosed()
{
    ConnectedController b;
    // openSetup(false) leaves the frame hidden, so only openSetup(true) locks the panel.
    b.panel.openSetup(false);
    QVERIFY(!b.panel.view().setupFrameVisible);
    b.panel.openSetup(true);
    QVERIFY(b.panel.view().setupFrameVisible);
    QVERIFY(!b.panel.view().controlPanelEnabled && !b.panel.view().connectFrameEnabled);
    b.panel.clickSetupSend("B0"); // a failed write leaves the frame open
    QVERIFY(b.panel.view().setupFrameVisible);
    // Only cancelling closes the frame, and it re-enables both the control panel and the connect
    // frame.
    b.panel.clickCancelSetup();
    QVERIFY(!b.panel.view().setupFrameVisible);
    QVERIFY(b.panel.view().controlPanelEnabled && b.panel.view().connectFrameEnabled);
}

// A serial number is sent only if it has exactly four characters. Lowercase letters, spaces and
// punctuation such as "~ !/" are accepted and sent as typed, while control characters and
// non-ASCII characters are rejected before anything is written.
void TestControlPanel::serialNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArrayList>("written");
    QTest::addColumn<QStringList>("notices");
    QTest::newRow("default B001") << "B001" << QByteArray("OK\r") << QByteArrayList{"*SNB001\r"}
                                  << QStringList{"Edit SN: Serial Number Modified"};
    QTest::newRow("as typed") << "b 01" << QByteArray("FAIL\r") << QByteArrayList{"*SNb 01\r"}
                              << QStringList{"Edit SN: Modification Failed"};
    // A command that gets no answer is still written, but it produces no notice.
    QTest::newRow("no answer") << "B002" << QByteArray() << QByteArrayList{"*SNB002\r"} << QStringList{};
    QTest::newRow("three") << "B01" << QByteArray() << QByteArrayList{}
                           << QStringList{"Edit SN: Invalid Serial Number"};
    QTest::newRow("five") << "B0012" << QByteArray() << QByteArrayList{}
                          << QStringList{"Edit SN: Invalid Serial Number"};
    QTest::newRow("empty") << "" << QByteArray() << QByteArrayList{}
                           << QStringList{"Edit SN: Invalid Serial Number"};
    QTest::newRow("punctuation and space") << "~ !/" << QByteArray("OK\r") << QByteArrayList{"*SN~ !/\r"}
                                           << QStringList{"Edit SN: Serial Number Modified"};
    // Pasted with a carriage return, this once wrote "*SN", then "#A": a zero calibration of SP.
    QTest::newRow("pasted carriage returns")
        << "\r#A\r" << QByteArray() << QByteArrayList{} << QStringList{"Edit SN: Invalid Serial Number"};
    QTest::newRow("line feed") << "B0\n1" << QByteArray() << QByteArrayList{}
                               << QStringList{"Edit SN: Invalid Serial Number"};
    QTest::newRow("tab") << "B0\t1" << QByteArray() << QByteArrayList{}
                         << QStringList{"Edit SN: Invalid Serial Number"};
    // The literal is split because "\x7f1" would be read as one longer hex escape, which would
    // swallow the "1".
    QTest::newRow("delete") << "B0\x7f"
                               "1"
                            << QByteArray() << QByteArrayList{}
                            << QStringList{"Edit SN: Invalid Serial Number"};
    QTest::newRow("euro sign") << QStringLiteral("B0\u20ac1") << QByteArray() << QByteArrayList{}
                               << QStringList{"Edit SN: Invalid Serial Number"};
    QTest::newRow("e acute") << QStringLiteral("B\u00e901") << QByteArray() << QByteArrayList{}
                             << QStringList{"Edit SN: Invalid Serial Number"};
    // Four UTF-16 units, but three characters.
    QTest::newRow("outside the BMP") << QStringLiteral("B0\U0001F600") << QByteArray() << QByteArrayList{}
                                     << QStringList{"Edit SN: Invalid Serial Number"};
}

void TestControlPanel::serialNumber()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, reply);
    ConnectedController b;
    // A reply is scripted only when the row has one, under the exact command bytes the panel would
    // write; the text is converted with toLatin1.
    if (!reply.isEmpty())
        b.port.replies["*SN" + typed.toLatin1() + "\r"] = {reply};
    // The setup frame is opened first, as clickSetupSend is used here only while it is visible.
    b.panel.openSetup(true);
    b.panel.clickSetupSend(typed);
    QTEST(b.port.writtenTexts(), "written");
    QTEST(b.notices, "notices");
}

void TestControlPanel::usbPortCaption_data()
{
    QTest::addColumn<std::optional<PortFailure>>("tried"); // the port tried by name, and why it failed
    QTest::addColumn<QString>("caption");
    // The port name pairs a number with a path; each failure kind below produces its own wording
    // after the path.
    const PortName usb0{0, "/dev/ttyUSB0"};
    QTest::newRow("no port named") << std::optional<PortFailure>() << "USB Port: Not Found";
    QTest::newRow("absent") << std::optional(PortFailure{usb0, OpenFailure::Absent})
                            << "USB Port: Not Found (/dev/ttyUSB0 is absent)";
    QTest::newRow("in use") << std::optional(PortFailure{usb0, OpenFailure::InUse})
                            << "USB Port: Not Found (/dev/ttyUSB0 is in use)";
    QTest::newRow("not a serial port") << std::optional(PortFailure{usb0, OpenFailure::NotSerial})
                                       << "USB Port: Not Found (/dev/ttyUSB0: not a serial port)";
    QTest::newRow("access denied") << std::optional(PortFailure{usb0, OpenFailure::NoAccess})
                                   << "USB Port: Not Found (/dev/ttyUSB0: access denied)";
    QTest::newRow("another failure") << std::optional(PortFailure{usb0, OpenFailure::Other})
                                     << "USB Port: Not Found (/dev/ttyUSB0 cannot be opened)";
    // OpenFailure::None stands for a port that opened but did not answer.
    QTest::newRow("opened, no answer") << std::optional(PortFailure{usb0, OpenFailure::None})
                                       << "USB Port: Not Found (/dev/ttyUSB0 does not answer)";
    // With an empty path the port is named by its number, so the caption shows "3".
    QTest::newRow("a port by its number") << std::optional(PortFailure{PortName{3, {}}, OpenFailure::Absent})
                                          << "USB Port: Not Found (3 is absent)";
}

// The captions of a scan that found no controller; the path is a part of its own, for a narrow
// label to shorten.
void TestControlPanel::usbPortCaption()
{
    QFETCH(std::optional<PortFailure>, tried);
    const UsbCaption caption = NotFoundCaption(tried);
    QTEST(caption.text(), "caption");
    // The port part is the tried port's text, or empty when no port was named, so a caption with
    // no port has nothing to shorten.
    QCOMPARE(caption.port, tried ? tried->port.text() : QString());
}

// The tests run without a widget application, and the .moc include that follows supplies the
// meta-object code for the Q_OBJECT class defined in this file.
QTEST_GUILESS_MAIN(TestControlPanel)
#include "tst_ControlPanel.moc"
