/*
 * Drives the main window against a simulated controller, a scripted fake port, or the real serial
 * backend on a pseudo-terminal. It checks what the window shows, which buttons each mode enables,
 * and what reaches the port, files and the service log. MainWindowUnderTest pairs the window with
 * its port. Tests replace the window's hooks for save, open, yes/no, access-code and child-dialog
 * setup with lambdas, so no dialog waits for a person. Scripts inside child dialogs are posted
 * through zero-delay timers, so they run from the event loop after the setup hook returns.
 * Settings and standard paths are redirected to test folders in initTestCase, before any window
 * exists.
 */
#include "FakeSerialPort.h"
#include "Fifo.h"
#include "FileKind.h"
#include "FileSizeLimit.h"
#include "MainWindowUnderTest.h"
#include "ParameterExchange.h"
#include "QtSerialPortBackend.h"
#include "ShapeWidget.h"
#include "SimulatedPort.h"
#include "SimulatorServer.h"
#include "TrendChartWidget.h"
#include "frmCalOut.h"
#include "frmDiagnostics.h"
#include "frmMain.h"
#include "frmParameters.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The main window on the offscreen platform, against the simulated controller.
class TestFrmMain : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startsConnectedAndIdle();
    void pollingMovesValuesPistonAndChart();
    void monitorModeLocksTheConnectFrame();
    void lostPortShowsNotConnected();
    void lossLeavesEveryModeAndPollingComesBack_data();
    void lossLeavesEveryModeAndPollingComesBack();
    void realPortReachedThroughAMovedLink();
    void longDevicePathIsShortenedInTheMiddle_data();
    void longDevicePathIsShortenedInTheMiddle();
    void statusTextStaysReadable_data();
    void statusTextStaysReadable();
    void oilBarStaysOffTheValueFrame();
    void parameterWindowShowsItsTextsWhole();
    void noControllerDisablesThePanel();
    void remoteControlDrivesTheControllerSetPoint();
    void calibrationModeSendsZeroAndSpan();
    void parametersAreReadCheckedAndUploaded();
    void outputCalibrationIsBracketed();
    void diagnosticsRunsAStepTestOnTheLink();
    void recordSaveAndReport();
    void failedHistorySaveOffersTheDialogAgain();
    void cancelledSaveDiscardsOnlyWhenTheUserSaysSo_data();
    void cancelledSaveDiscardsOnlyWhenTheUserSaysSo();
    void fullRecordingStopsAndIsSaved();
    void endingKeepsTheRecordingWithoutDialogs();
    void endingStopsAndKeepsAStepTest();
    void refusedReportFileLeavesTheOpenReport_data();
    void refusedReportFileLeavesTheOpenReport();
    void serialNumberIsWrittenBehindTheAccessCode();
    void parameterFileSaveLoadAndUpload();
    void chartSurfaceFollowsThePixelRatio();

private:
    // Holds the user-scope settings for the whole run. It must outlive every test, because
    // QSettings keeps pointing at its path.
    QTemporaryDir settings_;
};

void TestFrmMain::initTestCase()
{
    // Redirects user settings into the temporary folder, so kept window places and choices do not
    // leak into or out of the real user's settings.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
    QStandardPaths::setTestModeEnabled(true); // the service log goes to the test's own folder
}

namespace {
// Returns an empty array when the file cannot be opened. A comparison with expected non-empty
// content then fails instead of crashing.
QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Aborts the whole run on a failed open or a short write, since every later check would rest on a
// file that is not there.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the test file");
}

// Answers the window's dialogs in turn and keeps what it was asked.
struct DialogScript
{
    // Consumed front to back, one path per save dialog; an empty path is returned as a cancel.
    QStringList savePaths; // "" cancels the dialog
    // Answers to the discard question in turn. Once the list is empty every question is answered
    // yes.
    QList<bool> discardAnswers;
    QStringList questions; // "title: text"
    // Counts the save dialogs opened. It is incremented after beforeSaveDialog runs, so the
    // callback sees the count of dialogs already answered.
    int saveDialogs = 0;
    // Runs just before each save dialog, so a test can look at files or change conditions between
    // attempts.
    std::function<void()> beforeSaveDialog;

    // Installs the hooks by capturing this, so the script must outlive the window's use of them.
    void attach(frmMain& window)
    {
        window.askSavePath = [this] {
            if (beforeSaveDialog)
                beforeSaveDialog();
            ++saveDialogs;
            // A test that runs out of answers cancels and discards, so it fails instead of looping.
            return savePaths.isEmpty() ? QString() : savePaths.takeFirst();
        };
        window.askYesNo = [this](const QString& text, const QString& title) {
            questions << title + ": " + text;
            // Yes is both the default and what ends the loop. A test that runs short of answers
            // gets a discard, not another dialog.
            return discardAnswers.isEmpty() || discardAnswers.takeFirst();
        };
    }
};

// Records n samples with REC, control-status replies from the port (SP 45.3, PV 0.0 upwards by
// 0.1) and STOP RC.
void recordAndStop(MainWindowUnderTest<FakeSerialPort>& m, int samples)
{
    // The second click on the same button stops the recording and starts the save dialog sequence.
    m.click({"cmdRecord"});
    for (int i = 0; i < samples; ++i)
        m.port.feed(QStringLiteral("C00453,%1,00000,00\r").arg(i % 1000, 5, 10, QLatin1Char('0')).toLatin1());
    m.click({"cmdRecord"});
}
} // namespace

void TestFrmMain::startsConnectedAndIdle()
{
    // The simulated controller sits on port 3, which the labels below are expected to name.
    MainWindowUnderTest<SimulatedPort> m(3);
    m.window.load();
    m.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m.window));
    // Attached after show, so a timeout means at least one full refresh happened after the window
    // was up.
    QSignalSpy refreshed(&m.window.tmrDisp(), &QTimer::timeout);
    QTRY_VERIFY(!refreshed.isEmpty()); // the live display has shown the readings once more

    QCOMPARE(m.control<QLabel>("lblUSB")->text(), QString("USB Port: 3"));
    QCOMPARE(m.control<QLabel>("lblConnect")->text(), QString("Connected"));
    QCOMPARE(m.control<QLabel>("lblModel")->text(), QString("Model No. EHA4-210315"));
    QCOMPARE(m.control<QLabel>("lblSerial")->text(), QString("Serial No. A137"));
    QCOMPARE(m.control<QLabel>("lblVersion")->text(), QString("Version 1.07"));
    for (const char* name : {"lblModel", "lblSerial", "lblVersion", "lblUSB", "lblConnect"}) {
        const QLabel* label = m.control<QLabel>(name);
        // Each identity label must be as wide as its text needs in the font in use, so none is cut
        // off.
        QVERIFY2(label->sizeHint().width() <= label->width(), name); // shown whole in this font
    }
    for (const char* box : {"txtSP", "txtPV", "txtER", "txtLV"})
        QCOMPARE(m.text(box), QString("---"));
    // Nothing polled yet: marker and piston at the bottom of the cylinder, no oil.
    const QRect cylinder = m.control<ShapeWidget>("shpCylinder")->geometry();
    QCOMPARE(m.control<ShapeWidget>("shpPiston")->geometry().bottom(), cylinder.bottom());
    QCOMPARE(m.control<QLabel>("imgSP")->geometry().center().y(), cylinder.bottom());
    QCOMPARE(m.control<ShapeWidget>("shpLevel")->height(), 0);
    QCOMPARE(m.caption("cmdRun"), QString("Scan"));
    // Idle and connected: six of the control panel's buttons are usable and none of the
    // calibration buttons are.
    QCOMPARE(m.enabledButtons("FrameControlPanel"), 6);
    QCOMPARE(m.enabledButtons("FrameCalib"), 0);
    // The splash screen, if built, must be hidden once the window is loaded.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(!(w->objectName() == "frmSplash" && w->isVisible()));
}

void TestFrmMain::pollingMovesValuesPistonAndChart()
{
    MainWindowUnderTest<SimulatedPort> m(3);
    // The piston starts low and the set point high, so the up valve is driven for the whole test.
    m.port.model().placePiston(10.0);
    m.port.model().setLocalSetPoint(90.0);
    m.window.load();
    m.window.show();
    // Copied before polling so a later change to the chart can be seen.
    const QImage emptyChart = m.control<TrendChartWidget>("pic")->surface();

    m.click({"cmdRun"});
    QCOMPARE(m.caption("cmdRun"), QString("Stop"));
    // While polling, every control-panel button is locked.
    QCOMPARE(m.enabledButtons("FrameControlPanel"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m.text("txtSP"), QString("90.0"), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(m.text("txtLV") != "---", 3000);
    const QString firstPv = m.text("txtPV");
    // A second, different PV reading shows the values keep moving and are not a single snapshot.
    QTRY_VERIFY_WITH_TIMEOUT(m.text("txtPV") != firstPv, 3000);
    m.click({"cmdRun"});
    // Polling has stopped, so one more forced display tick makes the window show exactly the
    // link's last state.
    m.window.LiveDisplayTick();

    // The window shows what the link holds (tst_Layout checks where the piston and marker go).
    const ControllerState& s = m.window.link().state();
    QCOMPARE(m.text("txtPV"), s.PVReading.text);
    QCOMPARE(m.control<ShapeWidget>("shpUp")->fillColor(), s.UpValveOn ? QColor(255, 0, 0) : QColor(0, 0, 0));
    // With the set point at 90 and the piston at 10, the up valve is expected to be open.
    QVERIFY(s.UpValveOn); // a long way to go up: the up valve is wide open
    QCOMPARE(m.window.trend().points[100].SP, 90);
    QVERIFY(m.control<TrendChartWidget>("pic")->surface() != emptyChart);
    QCOMPARE(m.caption("cmdRun"), QString("Scan"));
}

void TestFrmMain::monitorModeLocksTheConnectFrame()
{
    MainWindowUnderTest<SimulatedPort> m(3);
    m.window.load();
    auto* monitor = m.button("cmdMonitor");
    QTest::mouseClick(monitor, Qt::LeftButton);
    // VisibleText is compared so any mnemonic marker in the caption does not matter.
    QCOMPARE(VisibleText(monitor->text()), QString("Exit Monitor"));
    QCOMPARE(m.enabledButtons("FrameConnect"), 0);
    QVERIFY(!m.button("cmdSetup")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(m.text("txtSP") != "---", 3000);
    // Both spies start only after SP is shown, so the counts cover polls made in monitor mode.
    QSignalSpy answered(&m.window.link(), &ControllerLink::controlStatusReceived);
    QSignalSpy refreshed(&m.window.tmrDisp(), &QTimer::timeout);
    QTRY_VERIFY(answered.size() >= 3 && !refreshed.isEmpty()); // three more polls, and shown
    // In monitor mode the level box stays at its placeholder.
    QCOMPARE(m.text("txtLV"), QString("---"));                 // monitor mode never asks for the level
    QTest::mouseClick(monitor, Qt::LeftButton);
    // Leaving monitor mode gives back exactly one usable button in the Connect frame.
    QCOMPARE(m.enabledButtons("FrameConnect"), 1);
}

void TestFrmMain::lostPortShowsNotConnected()
{
    MainWindowUnderTest<SimulatedPort> m(3);
    m.window.load();
    m.click({"cmdRun"});
    // After vanish the label is checked at once, without waiting, so the loss must be handled as
    // the port disappears.
    m.port.vanish();
    QCOMPARE(m.control<QLabel>("lblConnect")->text(), QString("Not Connected"));
    QSignalSpy refreshed(&m.window.tmrDisp(), &QTimer::timeout);
    // Two more display ticks run without a port, which shows the timer survives the loss.
    QTRY_VERIFY(refreshed.size() >= 2); // the window lives on without its port, and does no harm
}

void TestFrmMain::lossLeavesEveryModeAndPollingComesBack_data()
{
    QTest::addColumn<QString>("mode");    // the button that entered the mode
    QTest::addColumn<QString>("caption"); // its caption once the controller is back
    QTest::addColumn<bool>("pollingComesBack");
    // Each row names the button that enters a mode, its caption expected once the controller is
    // back, and whether polling resumes.
    QTest::newRow("polling") << "cmdRun"
                             << "Stop" << true;
    QTest::newRow("monitor") << "cmdMonitor"
                             << "Exit Monitor" << true;
    QTest::newRow("remote control") << "cmdRemoteControl"
                                    << "Remote Control" << false;
    QTest::newRow("calibrate") << "cmdCalibrate"
                               << "Calibrate" << false;
}

void TestFrmMain::lossLeavesEveryModeAndPollingComesBack()
{
    QFETCH(QString, mode);
    QFETCH(QString, caption);
    QFETCH(bool, pollingComesBack);
    MainWindowUnderTest<SimulatedPort> m(3);
    m.window.load();
    auto* button = m.button(mode);
    // The caption before the click is the one expected after the loss, since every mode is left.
    const QString offCaption = button->text();
    QTest::mouseClick(button, Qt::LeftButton);
    if (pollingComesBack)
        QTRY_VERIFY_WITH_TIMEOUT(m.text("txtSP") != "---", 3000);

    m.port.vanish(); // the cable is pulled
    // Forces a display tick so the shown boxes and indicators reflect the loss without waiting for
    // the timer.
    m.window.LiveDisplayTick();
    QCOMPARE(button->text(), offCaption);
    QCOMPARE(m.caption("cmdRun"), QString("Scan"));
    QCOMPARE(m.control<QLabel>("lblConnect")->text(), QString("Not Connected"));
    for (const char* box : {"txtSP", "txtPV", "txtER", "txtLV"})
        QCOMPARE(m.text(box), QString("---"));
    // The transmit indicator goes grey once the link is gone.
    QCOMPARE(m.control<ShapeWidget>("shpTx")->fillColor(), QColor(192, 192, 192));
    QVERIFY(!m.window.link().isPolling());
    // Remote control's scan timer must stop too, not only the link's polling.
    QVERIFY(!m.window.remote().tmrRScan().isActive());
    QCOMPARE(m.enabledButtons("FrameCalib"), 0);
    QCOMPARE(m.enabledButtons("FrameConnect"), 1); // Scan: to look again at once

    m.port.reappear(); // and plugged in again: found within one retry, quietly
    // Reconnection is expected within 3 s, without any click.
    QTRY_COMPARE_WITH_TIMEOUT(m.control<QLabel>("lblConnect")->text(), QString("Connected"), 3000);
    QCOMPARE(VisibleText(button->text()), caption);
    // Only polling and monitor resume. Remote control and calibrate come back off.
    QCOMPARE(m.window.link().isPolling(), pollingComesBack);
    QCOMPARE(m.enabledButtons("FrameCalib"), 0);
    if (pollingComesBack)
        QTRY_VERIFY_WITH_TIMEOUT(m.window.link().state().SPReading.text != "---", 3000);
}

void TestFrmMain::realPortReachedThroughAMovedLink()
{
#ifndef Q_OS_UNIX
    // QSKIP returns, so nothing below runs on systems without pseudo-terminals.
    QSKIP("pseudo-terminals are a POSIX facility");
#endif
    QTemporaryDir dir;
    const QString link = dir.filePath("controller");
    const QString history = dir.filePath("stroke.txt");
    auto controller = std::make_unique<SimulatorServer>();
    if (!controller->start())
        QSKIP("no pseudo-terminal can be opened here");
    // The window is given the symbolic link, not the device itself, so the link can later point at
    // a new device under the same name.
    QVERIFY(QFile::link(controller->devicePath(), link));

    // The real serial backend with an empty port list, so only the chosen path can be reached.
    MainWindowUnderTest<QtSerialPortBackend> m(ListPortNamer({}));
    m.window.link().setPortChoice({ParsePortName(link), std::nullopt});
    m.window.askSavePath = [&] { return history; };
    m.window.load();
    // Shown whole, or shortened with the whole path in its tooltip when the temporary folder's
    // name is long.
    const QLabel* usb = m.control<QLabel>("lblUSB");
    // A long temporary path may be shortened in the label. In that case the tooltip must carry the
    // whole path, so either form is reduced to the same full text.
    QCOMPARE(usb->toolTip().isEmpty() ? usb->text() : "USB Port: " + usb->toolTip(), "USB Port: " + link);
    QCOMPARE(m.control<QLabel>("lblConnect")->text(), QString("Connected"));
    m.click({"cmdRecord"});
    m.click({"cmdRun"});
    // Recording and polling together until at least five samples are kept.
    QTRY_VERIFY_WITH_TIMEOUT(m.window.recorder.RecordBuffer.count >= 5, 3000);

    // Destroying the simulator closes its pseudo-terminal, which is what the window sees as the
    // controller leaving.
    controller.reset(); // the controller goes away
    QTRY_COMPARE_WITH_TIMEOUT(m.control<QLabel>("lblConnect")->text(), QString("Not Connected"), 3000);
    QCOMPARE(m.caption("cmdRun"), QString("Scan"));
    // The recording stopped as with STOP RC and went through the save dialog.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(history), 2000);
    QCOMPARE(m.caption("cmdRecord"), QString("REC"));
    QVERIFY(m.window.recorder.RecordBuffer.count >= 5);

    // It comes back on another pseudo-terminal behind the same path.
    controller = std::make_unique<SimulatorServer>();
    QVERIFY(controller->start());
    QVERIFY(QFile::remove(link));
    QVERIFY(QFile::link(controller->devicePath(), link));
    QTRY_COMPARE_WITH_TIMEOUT(m.control<QLabel>("lblConnect")->text(), QString("Connected"), 15000);
    // Polling, running at the loss, is expected to resume by itself.
    QCOMPARE(m.caption("cmdRun"), QString("Stop"));
    QTRY_VERIFY_WITH_TIMEOUT(m.window.link().state().LevelReading.text != "---", 3000);
    // Stops polling so the window does not go on talking to the simulator while the test tears
    // down.
    m.click({"cmdRun"});
}

void TestFrmMain::longDevicePathIsShortenedInTheMiddle_data()
{
    // The absent row builds no simulator and no link, so the path names nothing.
    QTest::addColumn<bool>("controller"); // the simulator behind the path, or nothing at all
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QString>("tail");
    QTest::newRow("connected") << true << "USB Port: /"
                               << "port0";
    // An absent port keeps both the "Not Found (" start and the " is absent)" end around the
    // shortened path.
    QTest::newRow("absent") << false << "USB Port: Not Found (/"
                            << "port0 is absent)";
}

// A stable name of a USB serial adapter is longer than the Connect frame is wide: its middle gives
// way, its start and end stay, and the tooltip holds it whole.
void TestFrmMain::longDevicePathIsShortenedInTheMiddle()
{
#ifndef Q_OS_UNIX
    QSKIP("pseudo-terminals are a POSIX facility");
#endif
    QFETCH(bool, controller);
    QFETCH(QString, lead);
    QFETCH(QString, tail);
    QTemporaryDir dir;
    // Creates a by-id style folder so the full path is long, while its last part ends in port0.
    QVERIFY(QDir(dir.path()).mkpath("serial/by-id"));
    const QString path =
        dir.filePath("serial/by-id/usb-Tessavar_Instruments_EHA4_Actuator_Controller_A137-if00-port0");
    SimulatorServer simulator;
    if (controller) {
        if (!simulator.start())
            QSKIP("no pseudo-terminal can be opened here");
        // The long name is only a link to the simulator's device, as a stable adapter name is.
        QVERIFY(QFile::link(simulator.devicePath(), path));
    }

    MainWindowUnderTest<QtSerialPortBackend> m(ListPortNamer({}));
    m.window.link().setPortChoice({ParsePortName(path), std::nullopt});
    m.window.load();
    const QLabel* label = m.control<QLabel>("lblUSB");
    QVERIFY2(label->text().startsWith(lead) && label->text().endsWith(tail), qPrintable(label->text()));
    // The middle gives way to a single ellipsis character, U+2026.
    QVERIFY2(label->text().contains(QChar(0x2026)), qPrintable(label->text())); // the ellipsis
    // After shortening, the text must fit the label's width.
    QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
    QCOMPARE(label->toolTip(), path);
}

void TestFrmMain::statusTextStaysReadable_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("polling") << "cmdRun";
    QTest::newRow("monitor") << "cmdMonitor";
    QTest::newRow("remote control") << "cmdRemoteControl";
    QTest::newRow("calibrate") << "cmdCalibrate";
}

void TestFrmMain::statusTextStaysReadable()
{
    QFETCH(QString, mode);
    MainWindowUnderTest<SimulatedPort> m(3);
    m.window.load();
    // Each row enters one mode, and the checks below must hold in all four.
    m.click({mode});
    // Labels and frame captions are never greyed: only buttons are.
    for (QWidget* w : m.window.findChildren<QWidget*>()) {
        // Only labels and group boxes are checked: they must stay enabled, so their text is never
        // greyed, whatever buttons are locked.
        if (qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w))
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    }
    // At most one button, the one that leaves the mode, stays usable in the control panel.
    QVERIFY(m.enabledButtons("FrameControlPanel") <= 1);
}

void TestFrmMain::oilBarStaysOffTheValueFrame()
{
    MainWindowUnderTest<FakeSerialPort> m;
    m.window.load();
    auto* oil = m.control<ShapeWidget>("shpLevel");
    // The tank's bottom edge, where the oil bar must stay anchored however high the level reads.
    const int floor = m.control<ShapeWidget>("shpOil")->geometry().bottom();
    m.port.feed("A09999,0\r"); // 999.9 %: far above the tank
    // The fake port has the level reply queued, and this tick shows it.
    m.window.LiveDisplayTick();
    // A level far above full grows the bar upward past the tank, but not into the values frame.
    QVERIFY(!oil->geometry().intersects(m.control<QGroupBox>("Frame3")->geometry()));
    QCOMPARE(oil->geometry().bottom(), floor);
    QVERIFY(oil->height() > m.control<ShapeWidget>("shpOil")->height());
}

void TestFrmMain::parameterWindowShowsItsTextsWhole()
{
    // A default identity and a default parameter set are enough to lay the dialog out.
    const DeviceIdentity identity;
    frmParameters dialog(ParameterSet{}, identity);
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
        // A label and a line edit with the same parent must not overlap. Widgets with different
        // parents are not compared.
        for (const QLineEdit* box : dialog.findChildren<QLineEdit*>())
            QVERIFY2(label->parent() != box->parent() || !label->geometry().intersects(box->geometry()),
                     qPrintable(label->text()));
    }
    for (const QComboBox* list : dialog.findChildren<QComboBox*>()) {
        QVERIFY(list->sizeHint().width() <= list->width()); // "Down Valve ON" too
        // Each list must end inside its parent, so its right edge is not clipped.
        QVERIFY(list->geometry().right() < list->parentWidget()->width());
    }
}

void TestFrmMain::noControllerDisablesThePanel()
{
    // A fake port with no controller placed, so the scan at load finds nothing.
    MainWindowUnderTest<FakeSerialPort> m;
    m.window.load();
    QCOMPARE(m.control<QLabel>("lblUSB")->text(), QString("USB Port: Not Found"));
    QCOMPARE(m.enabledButtons("FrameControlPanel"), 0);
    QCOMPARE(m.control<QLabel>("lblConnect")->text(), QString("Not Connected"));

    // The cable was plugged in late: Scan stays enabled and scans again.
    m.port.placeController(2, "@1.07EHA4210315A137\r");
    m.click({"cmdRun"});
    QCOMPARE(m.control<QLabel>("lblUSB")->text(), QString("USB Port: 2"));
    QCOMPARE(m.control<QLabel>("lblConnect")->text(), QString("Connected"));
    // Scan connects but does not start polling, so the caption stays Scan.
    QCOMPARE(m.caption("cmdRun"), QString("Scan"));
    QCOMPARE(m.enabledButtons("FrameControlPanel"), 6);
}

void TestFrmMain::remoteControlDrivesTheControllerSetPoint()
{
    MainWindowUnderTest<SimulatedPort> m(3);
    m.window.load();
    m.window.show();
    auto* knob = m.control<ShapeWidget>("shpKnob");
    const QPoint knobAtZero = knob->pos();
    for (int i = 0; i < 3; ++i)
        m.click({"cmdUp"});
    QCOMPARE(m.text("txtRSP"), QString("0.3"));
    QVERIFY(knob->pos() != knobAtZero);

    // A drag over the upper half of the dial, rightwards, turns it clockwise.
    auto* dial = m.control<QWidget>("picDial");
    for (int x : {80, 110, 140}) {
        // Moves are sent with the left button held and no press, and go straight to the dial
        // widget.
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 70), dial->mapToGlobal(QPointF(x, 70)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dial, &move);
    }
    const int dialled = m.window.remote().DialValue;
    // Three moves to the right over the upper half are expected to raise the value past the three
    // steps above.
    QVERIFY2(dialled > 3, qPrintable(QString::number(dialled)));

    m.click({"cmdRemoteControl"});
    QCOMPARE(m.noticeTexts(), QStringList{"Remote Control Mode ON"});
    QCOMPARE(m.caption("cmdRemoteControl"), QString("Exit Control"));
    QVERIFY(!m.button("cmdMonitor")->isEnabled());
    // The controller's set point is expected to equal the dialled value in tenths, reached within
    // 2 s.
    QTRY_COMPARE_WITH_TIMEOUT(m.port.model().setPoint(), dialled / 10.0, 2000);

    m.click({"cmdRemoteControl"});
    QCOMPARE(m.noticeTexts().last(), QString("Remote Control Mode OFF"));
    // Leaving the mode also turns remote control off in the controller itself.
    QVERIFY(!m.port.model().remoteControl());
    QVERIFY(m.button("cmdMonitor")->isEnabled());
}

void TestFrmMain::calibrationModeSendsZeroAndSpan()
{
    MainWindowUnderTest<SimulatedPort> m(3);
    // The simulator is told to answer calibration commands with a failure, so the failure notice
    // is what is checked.
    m.port.faults.answerFail = true;
    m.window.load();
    m.click({"cmdCalibrate"});
    // Calibrate mode enables all eight calibration buttons and locks the Connect frame.
    QCOMPARE(m.enabledButtons("FrameCalib"), 8);
    QCOMPARE(m.enabledButtons("FrameConnect"), 0);
    QCOMPARE(m.caption("cmdCalibrate"), QString("Exit Calibrate"));
    m.click({"cmdCalib(5)"});
    QCOMPARE(m.titledNotices(), QStringList{"Settings: Calibration failed"});
    m.click({"cmdCalibrate"});
    QCOMPARE(m.enabledButtons("FrameCalib"), 0);
}

void TestFrmMain::parametersAreReadCheckedAndUploaded()
{
    MainWindowUnderTest<SimulatedPort> m(3);
    QStringList windowNotices;
    QString shownPulseDelay;
    bool passwordMasked = false;
    // Runs on the parameter dialog before it is shown. The script it posts then reads the values
    // loaded from the controller and makes two edits.
    m.window.configureParameters = [&](frmParameters& dialog) {
        dialog.showNotice = [&](const Notice& n) { windowNotices << n.title + " " + n.text; };
        QTimer::singleShot(0, &dialog, [&] {
            auto* pulse = dialog.findChild<QLineEdit*>("txtPara(6)");
            shownPulseDelay = pulse->text();
            passwordMasked = dialog.findChild<QLineEdit*>("txtPassWord")->echoMode() == QLineEdit::Password;
            // Every confirmation is answered yes, so only range checking can refuse the change.
            dialog.askYesNo = [](const QString&, const QString&) { return true; };
            pulse->setText("24");
            // 24 is out of range for the pulse delay, so a notice is given and the dialog stays
            // open for the next try.
            dialog.clickModify(); // refused: the window stays open
            pulse->setText("120");
            // 120 is accepted, and clicking the real button lets the dialog close as it would for
            // a user.
            QTest::mouseClick(dialog.findChild<QPushButton*>("cmdModify"), Qt::LeftButton);
        });
    };
    m.window.load();
    m.click({"cmdParameters"});

    QCOMPARE(shownPulseDelay, QString("100"));
    QVERIFY(passwordMasked);
    QCOMPARE(windowNotices, QStringList{"Pulse Delay: Parameter Out of Range"});
    QCOMPARE(m.noticeTexts(), QStringList{"Settings modified successfully"});
    // The change lands in the controller's word 29. Word 13 shows the whole set goes back with
    // only that change.
    QCOMPARE(m.port.model().word(29), 120);
    QCOMPARE(m.port.model().word(13), 50); // the other settings travel back unchanged
}

void TestFrmMain::outputCalibrationIsBracketed()
{
    MainWindowUnderTest<FakeSerialPort> m;
    m.port.placeController(3, "@1.07EHA4210315A137\r");
    // Each reply comes 10 ms after its command, so the window must wait for answers and not read
    // them at once.
    m.port.replyDelayMs = 10;
    // Only this command has a reply of its own.
    m.port.replies["%U0480D\r"] = {"OK\r"};
    QString title;
    m.window.configureCalOut = [&](frmCalOut& dialog) {
        QTimer::singleShot(0, &dialog, [&] {
            title = dialog.windowTitle();
            QTest::mouseClick(dialog.findChild<QPushButton*>("cmdUp"), Qt::LeftButton);
            QTest::mouseClick(dialog.findChild<QPushButton*>("cmdSetOut(0)"), Qt::LeftButton);
            QTest::mouseClick(dialog.findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
        });
    };
    m.window.load();
    // Cleared after load so only the calibration traffic is compared.
    m.port.writes.clear();
    m.click({"cmdCalibrate"});
    m.click({"cmdCalibOut(1)"});

    QCOMPARE(title, QString("Calibrate Feedback"));
    // The two commands the dialog sends sit between %Q- before and %Q+ after.
    QCOMPARE(m.port.writtenTexts(), QByteArrayList({"%Q-\r", "%US480D\r", "%U0480D\r", "%Q+\r"}));
    QCOMPARE(m.noticeTexts(), QStringList{"Calibration successful"});
    QVERIFY(m.window.CalibFeedback);
}

void TestFrmMain::diagnosticsRunsAStepTestOnTheLink()
{
    MainWindowUnderTest<SimulatedPort> m(3);
    m.port.model().setLocalSetPoint(20.0);
    std::optional<StepTestOutcome> outcome;
    bool pollingDuringTest = true;
    QStringList windowNotices;
    m.window.configureDiagnostics = [&](frmDiagnostics& dialog) {
        // Yes to every question, both the isolation question before the test and the discard at
        // the end.
        dialog.askYesNo = [](const QString&, const QString&) { return true; }; // isolated; discard at the end
        dialog.showNotice = [&](const Notice& n) { windowNotices << n.text; };
        // Records the result and whether polling was on while the test ran, then closes the dialog
        // so the click below returns.
        connect(&dialog, &frmDiagnostics::testFinished, &dialog, [&](StepTestOutcome o) {
            outcome = o;
            pollingDuringTest = m.window.link().isPolling();
            dialog.close();
        });
        QTimer::singleShot(0, &dialog, [&] {
            for (auto [box, text] :
                 {std::pair{"txtStart", "20"}, {"txtEnd", "25"}, {"txtStep", "5"}, {"txtHold", "1"}})
                dialog.findChild<QLineEdit*>(box)->setText(text);
            dialog.clickStart();
        });
    };
    m.window.load();
    auto* diagnostics = m.button("cmdDiagnostics");
    QVERIFY(diagnostics->isEnabled());
    m.click({"cmdRun"});
    // Diagnostics cannot run beside polling, and comes back when polling stops.
    QVERIFY(!diagnostics->isEnabled()); // not beside polling
    m.click({"cmdRun"});
    QVERIFY(diagnostics->isEnabled());

    m.click({"cmdDiagnostics"});
    QCOMPARE(outcome, StepTestOutcome::Completed);
    QVERIFY(windowNotices.isEmpty());
    // Polling was off for the whole test and remote control was handed back at its end.
    QVERIFY(!pollingDuringTest);
    QVERIFY(!m.port.model().remoteControl());
    const auto rows = m.rows();
    // The test leaves exactly one service log row, with its settings, port and controller serial
    // number.
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(rows[0].command, QString("step test 20.0-25.0 % by 5.0 %, hold 1.0 s, round trip"));
    QCOMPARE(rows[0].outcome, ServiceOutcome::Ok);
    QCOMPARE(rows[0].port, QString("3"));
    QCOMPARE(rows[0].identity.SerialNo, QString("A137"));
    QVERIFY(diagnostics->isEnabled());
}

void TestFrmMain::recordSaveAndReport()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("stroke.txt");
    MainWindowUnderTest<SimulatedPort> m(3);
    m.window.askSavePath = [&] { return path; };
    m.window.askOpenPath = [&] { return path; };
    m.window.load();
    m.window.show();

    // The blink timer runs only while recording.
    QVERIFY(!m.window.tmrRecLabel().isActive()); // nothing to blink for
    m.click({"cmdRecord"});
    QCOMPARE(m.caption("cmdRecord"), QString("STOP RC"));
    QVERIFY(m.control<QLabel>("lblHistory")->isVisible());
    QTRY_VERIFY(m.control<QLabel>("lblRec")->isVisible()); // the indicator blinks
    // The indicator is seen both shown and hidden, which proves it blinks.
    QTRY_VERIFY(!m.control<QLabel>("lblRec")->isVisible());
    m.click({"cmdRun"});
    QTRY_VERIFY_WITH_TIMEOUT(m.window.recorder.RecordBuffer.count >= 5, 3000);
    m.click({"cmdRun"});
    m.click({"cmdRecord"});
    // Read after STOP RC, so it is the final count saved to the file.
    const int recorded = m.window.recorder.RecordBuffer.count;
    QCOMPARE(m.control<QLabel>("lblHistory")->isVisible(), false);
    QVERIFY(!m.control<QLabel>("lblRec")->isVisible());
    QVERIFY(!m.window.tmrRecLabel().isActive());
    QVERIFY(QFile::exists(path));

    m.click({"cmdReport"});
    frmHistory* report = m.window.reportWindow();
    QVERIFY(report);
    // An ordinary window, centred, that the main window can be raised above.
    QCOMPARE(report->windowType(), Qt::Window);
    QVERIFY(!report->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The centre is allowed 8 pixels of Manhattan distance from the screen's centre, room for the
    // window frame.
    QVERIFY((report->geometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center())
                .manhattanLength() <= 8); // within the window frame's margins
    QCOMPARE(report->findChild<QLabel*>("lblPoints")->text(), QString::number(recorded));
    QCOMPARE(report->ReportXStep(), 100);
    report->pressed(QPointF(1200, 6000), Qt::LeftButton); // sample 2
    QVERIFY(report->findChild<QLabel*>("lblSample")->text().startsWith("Input Signal: "));
    report->pointerMoved(QPointF(1700, 5000));
    QCOMPARE(report->findChild<QLabel*>("lblPos")->text(), QString("0.7, 60.0"));
    report->pressed(QPointF(1700, 5000), Qt::LeftButton);
    QTest::mouseClick(report->findChild<QPushButton*>("cmdTravelDown"), Qt::LeftButton);
    // The marks made by the two presses give a downward travel time of 0.5 s. The upward line
    // stays empty.
    QCOMPARE(report->findChild<QLabel*>("lblTravel(1)")->text(), QString("Travel Time (100% to 0%) : 0.5s"));
    QCOMPARE(report->findChild<QLabel*>("lblTravel(0)")->text(), QString("Travel Time (0% to 100%) :"));
    report->pressed(QPointF(1700, 5000), Qt::RightButton); // marks removed: the buttons do nothing
    QTest::mouseClick(report->findChild<QPushButton*>("cmdTravelUp"), Qt::LeftButton);
    QCOMPARE(report->findChild<QLabel*>("lblTravel(0)")->text(), QString("Travel Time (0% to 100%) :"));

    // An export names the controller connected when it is made, as such, and none once it is gone.
    QCOMPARE(ReportCaptionLines(report->exportContent()).value(1),
             QString("Connected when exported: EHA4-210315 A137"));
    m.port.vanish();
    QTRY_VERIFY(!m.window.link().isConnected());
    // Once the link has dropped, the second caption line gives the sample count instead of a
    // controller.
    QCOMPARE(ReportCaptionLines(report->exportContent()).value(1), QString("Samples: %1").arg(recorded));
}

void TestFrmMain::failedHistorySaveOffersTheDialogAgain()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("stroke.txt");
    // Old content that must survive a failed write of the new file.
    const QByteArray old = "1\r\n1,2\r\n";
    writeFile(path, old);
    MainWindowUnderTest<FakeSerialPort> m;
    m.window.load();
    const QString pipe = dir.filePath("pipe.txt");
    if (!MakeFifo(pipe))
        QSKIP("no named pipes on this platform");
    DialogScript script;
    // In turn: a path in a missing folder, a named pipe, the real path while the size limit holds,
    // a cancel answered "no" to discard, and the real path again once the limit is gone.
    script.savePaths = {dir.filePath("no-such-folder/stroke.txt"), pipe, path, "", path};
    script.discardAnswers = {false};
    // The limit of 4096 bytes is far below the roughly 11 kB recording.
    auto full = std::make_unique<FileSizeLimit>(4096);
    if (!full->active())
        QSKIP("no file size limit on this platform");
    bool oldFileKept = true;
    script.beforeSaveDialog = [&] {
        // The count is still 4 before the fifth dialog. By then the write to path has failed and
        // the cancel has been refused, so the old file is checked and then the limit is lifted.
        if (script.saveDialogs == 4) { // after the full disk: the file must be as it was, then room is made
            oldFileKept = fileContent(path) == old;
            full.reset();
        }
    };
    script.attach(m.window);

    recordAndStop(m, 1000); // about 11 kB, more than the full file system takes

    QCOMPARE(script.saveDialogs, 5);
    // One warning for each failed write: folder, pipe and full file. The cancel gives a question,
    // not a warning.
    QCOMPARE(m.notices.size(), 3);
    for (const QString& notice : m.titledNotices()) {
        QVERIFY2(notice.startsWith("Record: The history file could not be written:\n"), qPrintable(notice));
        QVERIFY2(notice.size() > QString("Record: The history file could not be written:\n").size(),
                 "the warning names the reason");
    }
    // The pipe's warning is the second one, and it names the pipe by its native path.
    QVERIFY2(m.titledNotices().value(1).contains(QDir::toNativeSeparators(pipe)),
             qPrintable(m.titledNotices().value(1)));
    QCOMPARE(FileKind(pipe), QString("pipe"));
    QVERIFY(oldFileKept);
    QCOMPARE(script.questions, QStringList{"Record: Discard the recording?"});
    QCOMPARE(fileContent(path), HistoryFileBytes(m.window.recorder.RecordBuffer));
    // Count first, then set point and PV per sample: 45.3 with PV 0.0, then 0.1 written as ".1".
    QVERIFY(fileContent(path).startsWith("1000\r\n45.3,0\r\n45.3,.1\r\n"));
}

void TestFrmMain::cancelledSaveDiscardsOnlyWhenTheUserSaysSo_data()
{
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<int>("dialogs");
    // With no save paths every dialog cancels, so each "no" costs one more save dialog.
    QTest::newRow("yes at once") << QList<bool>{true} << 1;
    QTest::newRow("no, then yes") << QList<bool>{false, true} << 2;
}

void TestFrmMain::cancelledSaveDiscardsOnlyWhenTheUserSaysSo()
{
    QFETCH(QList<bool>, answers);
    MainWindowUnderTest<FakeSerialPort> m;
    m.window.load();
    DialogScript script;
    script.discardAnswers = answers;
    script.attach(m.window);
    recordAndStop(m, 3);
    QTEST(script.saveDialogs, "dialogs");
    QCOMPARE(script.questions.size(), answers.size());
    QVERIFY(m.notices.isEmpty());
    QCOMPARE(m.caption("cmdRecord"), QString("REC"));
    // Discarding keeps the three samples in memory until the next recording starts.
    QCOMPARE(m.window.recorder.RecordBuffer.count, 3); // kept until the next REC
}

void TestFrmMain::fullRecordingStopsAndIsSaved()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("long.txt");
    MainWindowUnderTest<SimulatedPort> m(3);
    m.port.model().placePiston(10.0);
    m.port.model().setLocalSetPoint(90.0);
    m.window.load();
    m.window.show();
    DialogScript script;
    script.savePaths = {path};
    QString pvWhenSaved;
    // Keeps the PV shown at the save so later polling can be seen to change it.
    script.beforeSaveDialog = [&] { pvWhenSaved = m.text("txtPV"); };
    script.attach(m.window);

    m.click({"cmdRecord"});
    // Three more samples fill the buffer to Capacity, so recording ends by itself during polling.
    m.window.recorder.RecordBuffer.count = HistoryBuffer::Capacity - 3; // two hours later
    m.click({"cmdRun"});
    QTRY_COMPARE_WITH_TIMEOUT(script.saveDialogs, 1, 5000);

    QCOMPARE(m.caption("cmdRecord"), QString("REC"));
    QVERIFY(!m.window.recorder.Recording);
    QVERIFY(!m.control<QLabel>("lblHistory")->isVisible());
    // The file's first line gives the count, 75001, which equals Capacity.
    QCOMPARE(m.control<QLabel>("lblHistory")->text(), QString("75001"));
    QCOMPARE(m.notices.size(), 1);
    const QString told = m.titledNotices().value(0);
    QVERIFY2(told.startsWith("Record: The recording is full"), qPrintable(told));
    // A full recording is saved without the discard question.
    QVERIFY(script.questions.isEmpty());
    QVERIFY(fileContent(path).startsWith("75001\r\n"));
    QCOMPARE(m.window.recorder.RecordBuffer.count, HistoryBuffer::Capacity);
    // Polling and the live display go on.
    QTRY_VERIFY_WITH_TIMEOUT(m.text("txtPV") != pvWhenSaved, 3000);
    QCOMPARE(m.caption("cmdRun"), QString("Stop"));
    m.click({"cmdRun"});
}

void TestFrmMain::endingKeepsTheRecordingWithoutDialogs()
{
    MainWindowUnderTest<FakeSerialPort> m;
    m.port.placeController(3, "@1.07EHA4210315A137\r");
    m.window.load();
    int dialogs = 0;
    m.window.askSavePath = [&] {
        ++dialogs;
        return QString();
    };
    m.click({"cmdRecord"});
    for (int i = 0; i < 5; ++i)
        m.port.feed("C00453,00100,00000,00\r");
    // Told to end (a signal): the port closes next, and no dialog is answered any more.
    m.window.endWithoutDialogs();
    m.port.vanish();
    QCoreApplication::processEvents();
    QCOMPARE(dialogs, 0);
    const QString saved = m.window.recordingSavedOnEnd();
    QVERIFY(saved.endsWith(".txt") && QFile::exists(saved));
    HistoryBuffer loaded;
    // LoadHistory is expected to report no error on the file saved at the end, and all five
    // samples must be in it.
    QVERIFY(!LoadHistory(saved, loaded));
    QCOMPARE(loaded.count, 5);
    QFile::remove(saved);
}

void TestFrmMain::endingStopsAndKeepsAStepTest()
{
    MainWindowUnderTest<SimulatedPort> m(3);
    m.port.model().setLocalSetPoint(20.0);
    int dialogs = 0;
    m.window.configureDiagnostics = [&](frmDiagnostics& dialog) {
        // Only the first question, the isolation one before the test, is answered yes. Any later
        // question or notice would raise the count above 1.
        dialog.askYesNo = [&](const QString&, const QString&) { return ++dialogs == 1; }; // isolated
        dialog.showNotice = [&](const Notice&) { ++dialogs; };
        QTimer::singleShot(0, &dialog, [&] {
            for (auto [box, text] :
                 {std::pair{"txtStart", "20"}, {"txtEnd", "25"}, {"txtStep", "5"}, {"txtHold", "5"}})
                dialog.findChild<QLineEdit*>(box)->setText(text);
            dialog.clickStart();
            // Told to end (a signal) during the step: the port closes next and the loops end.
            connect(dialog.run(), &StepTestRun::stepStarted, &dialog, [&] {
                // 300 ms into the 5 s hold, the window is told to end and the dialog is dismissed.
                // That must stop the test's loops instead of letting them run on.
                QTimer::singleShot(300, &dialog, [&] {
                    m.window.endWithoutDialogs();
                    dialog.done(QDialog::Rejected);
                });
            });
        });
    };
    m.window.load();
    m.click({"cmdDiagnostics"});
    // The stop asks nothing and tells nothing. Only the question before the test was shown.
    QCOMPARE(dialogs, 1); // the question before the test, nothing after it
    QVERIFY(!m.port.model().remoteControl());
    const QString folder = m.window.stepTestSavedOnEnd();
    QVERIFY2(QFileInfo(folder).fileName().startsWith("steptest-"), qPrintable(folder));
    // An interrupted test still saves its results, samples and report in a folder named steptest-.
    for (const char* name : {"results.csv", "samples.csv", "report.pdf"})
        QVERIFY2(QFile::exists(QDir(folder).filePath(name)), name);
    const auto rows = m.rows();
    QCOMPARE(rows.size(), std::size_t(1));
    // The log row says Stopped and names the folder where the test was saved.
    QCOMPARE(rows[0].outcome, ServiceOutcome::Stopped);
    QCOMPARE(rows[0].detail, "The test was stopped; saved in " + QDir::toNativeSeparators(folder));
    // Removed here because the folder was created outside the temporary directories.
    QDir(folder).removeRecursively();
}

void TestFrmMain::refusedReportFileLeavesTheOpenReport_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("path"); // instead of the content, when set
    QTest::addColumn<QString>("said");
    QTest::newRow("nan sample") << QByteArray("3\r\n1,2\r\n3,nan\r\n5,6\r\n") << QString()
                                << "Line 3: The value \"nan\"";
    // Each row is content for a refused file, or a device path used instead, and the text the
    // warning must contain.
    QTest::newRow("nan count") << QByteArray("nan\r\n") << QString() << "Line 1: The sample count \"nan\"";
    QTest::newRow("short file") << QByteArray("5\r\n1,2\r\n") << QString()
                                << "Line 3: The file ends after 1 of its 5 samples.";
    // A character device is refused before any content is read.
    QTest::newRow("device") << QByteArray() << "/dev/zero"
                            << "The file cannot be shown as a report.\nThis is not a regular file";
}

void TestFrmMain::refusedReportFileLeavesTheOpenReport()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, path);
    QFETCH(QString, said);
    // A device that is not present on the platform skips the row.
    if (!path.isEmpty() && !QFile::exists(path))
        QSKIP("no such device on this platform");
    QTemporaryDir dir;
    const QString good = dir.filePath("good.txt");
    QByteArray text = "250\r\n";
    for (int i = 0; i < 250; ++i)
        text += QByteArray::number(i % 100) + ",50\r\n";
    writeFile(good, text);
    if (path.isEmpty()) {
        path = dir.filePath("refused.txt");
        writeFile(path, content);
    }
    MainWindowUnderTest<FakeSerialPort> m;
    QString answer = good;
    m.window.askOpenPath = [&] { return answer; };
    m.window.load();

    m.click({"cmdReport"});
    // QPointer becomes null if the report is deleted, which is what the check after the refusal
    // looks for.
    QPointer<frmHistory> report = m.window.reportWindow();
    QVERIFY(report && report->isVisible());
    report->pointerMoved(QPointF(3490, 6000)); // sample 249
    // The readout near the last sample, compared after the refusal to show the report's view did
    // not change.
    const QString readout = report->findChild<QLabel*>("lblVal")->text();

    answer = path;
    m.click({"cmdReport"});
    QCOMPARE(m.notices.size(), 1);
    const QString told = m.titledNotices().value(0);
    QVERIFY2(told.startsWith("Report: The file cannot be shown as a report.\n"), qPrintable(told));
    QVERIFY2(told.contains(said), qPrintable(told));
    // Delivers any deleteLater now, so a report deleted by the refusal would already show as null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(report);
    QCOMPARE(m.window.reportWindow(), report.data());
    QVERIFY(report->isVisible());
    QCOMPARE(report->findChild<QLabel*>("lblPoints")->text(), QString("250"));
    QCOMPARE(m.window.ReportBuffer.count, 250);
    // In the nan-sample row the refused file's second sample has SP 3, so an SP of 1 shows its
    // samples were not loaded.
    QCOMPARE(m.window.ReportBuffer.samples[1].SP, 1.0f); // the refused file's samples did not reach it
    report->pointerMoved(QPointF(3490, 6000));
    QCOMPARE(report->findChild<QLabel*>("lblVal")->text(), readout);
}

void TestFrmMain::serialNumberIsWrittenBehindTheAccessCode()
{
    MainWindowUnderTest<SimulatedPort> m(3);
    QString typed = "0";
    m.window.askAccessCode = [&] { return typed; };
    m.window.load();
    m.window.show();
    auto* setup = m.control<QGroupBox>("FrameSetup");

    m.click({"cmdSetup"});
    // A wrong access code keeps the setup frame hidden and gives a notice.
    QVERIFY(!setup->isVisible());
    QCOMPARE(m.noticeTexts(), QStringList{"Wrong access code"});
    m.notices.clear();
    typed = "7162";
    m.click({"cmdSetup"});
    QVERIFY(setup->isVisible());
    // While setup is open the control panel is locked, and it gets all six buttons back after
    // cancel.
    QCOMPARE(m.enabledButtons("FrameControlPanel"), 0);
    m.control<QLineEdit>("txtSetup")->setText("C042");
    m.click({"cmdSetupSend"});
    QCOMPARE(m.noticeTexts(), QStringList{"Serial Number Modified"});
    QCOMPARE(m.port.model().serialNo, QString("C042"));
    // The controller is asked who it is now.
    QCOMPARE(m.control<QLabel>("lblSerial")->text(), QString("Serial No. C042"));
    m.click({"cmdCancelSetup"});
    QVERIFY(!setup->isVisible());
    QCOMPARE(m.enabledButtons("FrameControlPanel"), 6);
}

void TestFrmMain::parameterFileSaveLoadAndUpload()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("controller.par");
    MainWindowUnderTest<SimulatedPort> m(3);
    bool uploadAfterLoad = false;
    QString restored;
    QStringList questions;
    m.window.configureParameters = [&](frmParameters& dialog) {
        // The dialog's notices go into the same list as the window's, so one check covers both.
        dialog.showNotice = [&](const Notice& n) { m.notices << n; };
        dialog.askSavePath = [&] { return path; };
        dialog.askOpenPath = [&] { return path; };
        dialog.askYesNo = [&](const QString& text, const QString&) {
            questions << text;
            return true;
        };
        QTimer::singleShot(0, &dialog, [&] {
            auto* pulse = dialog.findChild<QLineEdit*>("txtPara(6)");
            QTest::mouseClick(dialog.findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
            // The file as another controller's settings were kept: its pulse delay differs.
            writeFile(path, fileContent(path).replace("'PulseDelay': '100'", "'PulseDelay': '120'"));
            // Typed before the load, so the load must overwrite it.
            pulse->setText("150"); // an edit after the load is not part of the upload
            QTest::mouseClick(dialog.findChild<QPushButton*>("cmdLoad"), Qt::LeftButton);
            restored = pulse->text();
            // Typed after the load. The upload below is expected to send the loaded values, so 150
            // never reaches the controller.
            pulse->setText("150");
            uploadAfterLoad = dialog.findChild<QPushButton*>("cmdUpdate")->isEnabled();
            QTest::mouseClick(dialog.findChild<QPushButton*>("cmdUpdate"), Qt::LeftButton);
            if (dialog.isVisible())
                dialog.reject(); // the test fails below rather than hang on a modal window
        });
    };
    m.window.load();
    m.click({"cmdParameters"});

    QVERIFY(QFile::exists(path));
    QCOMPARE(restored, QString("120"));
    QVERIFY(uploadAfterLoad);
    // The question lists only the one value that differs from the controller, 100 to 120, and
    // names the controller.
    QCOMPARE(questions, QStringList{QStringLiteral(
                            "Pulse Delay: 100 \u2192 120\n\nSend 1 change to EHA4-210315 A137?")});
    QCOMPARE(m.noticeTexts(), QStringList{"Settings modified successfully"});
    QCOMPARE(m.port.model().word(29), 120);
}

void TestFrmMain::chartSurfaceFollowsThePixelRatio()
{
    MainWindowUnderTest<SimulatedPort> m(3);
    m.window.load();
    m.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m.window));
    auto* chart = m.control<TrendChartWidget>("pic");
    chart->plot(m.window.trend());
    const qreal dpr = chart->devicePixelRatioF();
    // The surface is sized in device pixels, the widget size times the ratio, and carries that
    // ratio.
    QCOMPARE(chart->surface().size(), (QSizeF(chart->size()) * dpr).toSize());
    QCOMPARE(chart->surface().devicePixelRatio(), dpr);
    // Only checked when the run sets a scale factor of 2 from outside.
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == "2")
        QCOMPARE(dpr, 2.0); // the run at scale factor 2 draws on twice the pixels
}

QTEST_MAIN(TestFrmMain)
#include "tst_frmMain.moc"
