#include "FakeSerialPort.h"
#include "FileSizeLimit.h"
#include "ParameterExchange.h"
#include "QtSerialPortBackend.h"
#include "ShapeWidget.h"
#include "SimulatedPort.h"
#include "SimulatorServer.h"
#include "TrendChartWidget.h"
#include "frmCalOut.h"
#include "frmMain.h"
#include "frmParameters.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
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
    void statusTextStaysReadable_data();
    void statusTextStaysReadable();
    void oilBarStaysOffTheValueFrame();
    void parameterWindowShowsItsTextsWhole();
    void noControllerDisablesThePanel();
    void remoteControlDrivesTheControllerSetPoint();
    void calibrationModeSendsZeroAndSpan();
    void parametersAreReadCheckedAndUploaded();
    void outputCalibrationIsBracketed();
    void recordSaveAndReport();
    void failedHistorySaveOffersTheDialogAgain();
    void cancelledSaveDiscardsOnlyWhenTheUserSaysSo_data();
    void cancelledSaveDiscardsOnlyWhenTheUserSaysSo();
    void fullRecordingStopsAndIsSaved();
    void refusedReportFileLeavesTheOpenReport_data();
    void refusedReportFileLeavesTheOpenReport();
    void serialNumberIsWrittenBehindTheAccessCode();
    void parameterFileSaveLoadAndUpload();
    void chartSurfaceFollowsThePixelRatio();

private:
    QTemporaryDir settings_;
};

void TestFrmMain::initTestCase()
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
}

namespace {
template <typename W> W* child(const QWidget& window, const char* name)
{
    auto* w = window.findChild<W*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

QString text(const QWidget& window, const char* name)
{
    return child<QLineEdit>(window, name)->text();
}

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the test file");
}

// Answers the window's dialogs in turn and keeps what it was told and asked.
struct DialogScript
{
    QStringList savePaths; // "" cancels the dialog
    QList<bool> discardAnswers;
    QStringList notices;   // "title: text"
    QStringList questions; // "title: text"
    int saveDialogs = 0;
    std::function<void()> beforeSaveDialog;

    void attach(frmMain& window)
    {
        window.showNotice = [this](const Notice& n) { notices << n.title + ": " + n.text; };
        window.askSavePath = [this] {
            if (beforeSaveDialog)
                beforeSaveDialog();
            ++saveDialogs;
            // A test that runs out of answers cancels and discards, so it fails instead of looping.
            return savePaths.isEmpty() ? QString() : savePaths.takeFirst();
        };
        window.askYesNo = [this](const QString& text, const QString& title) {
            questions << title + ": " + text;
            return discardAnswers.isEmpty() || discardAnswers.takeFirst();
        };
    }
};

// Records n samples with REC, the hook the reply reader calls, and STOP RC.
void recordAndStop(frmMain& window, int samples)
{
    QTest::mouseClick(child<QPushButton>(window, "cmdRecord"), Qt::LeftButton);
    for (int i = 0; i < samples; ++i)
        window.link().reader().hooks.AppendRecordSample(45.3f, float(i % 1000) / 10.0f);
    QTest::mouseClick(child<QPushButton>(window, "cmdRecord"), Qt::LeftButton);
}

// A locked frame locks its buttons, not its captions and labels.
int enabledButtons(const QWidget& window, const char* frame)
{
    const auto buttons = child<QWidget>(window, frame)->findChildren<QPushButton*>();
    return int(std::count_if(buttons.begin(), buttons.end(), [](QPushButton* b) { return b->isEnabled(); }));
}
} // namespace

void TestFrmMain::startsConnectedAndIdle()
{
    SimulatedPort port(3);
    frmMain window(port);
    window.load();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(300);

    QCOMPARE(child<QLabel>(window, "lblUSB")->text(), QString("USB Port: 3"));
    QCOMPARE(child<QLabel>(window, "lblConnect")->text(), QString("Connected"));
    QCOMPARE(child<QLabel>(window, "lblModel")->text(), QString("Model No. EHA4-210315"));
    QCOMPARE(child<QLabel>(window, "lblSerial")->text(), QString("Serial No. A137"));
    QCOMPARE(child<QLabel>(window, "lblVersion")->text(), QString("Version 1.07"));
    for (const char* name : {"lblModel", "lblSerial", "lblVersion", "lblUSB", "lblConnect"}) {
        const QLabel* label = child<QLabel>(window, name);
        QVERIFY2(label->sizeHint().width() <= label->width(), name); // shown whole in this font
    }
    for (const char* box : {"txtSP", "txtPV", "txtER", "txtLV"})
        QCOMPARE(text(window, box), QString("---"));
    // Nothing polled yet: marker and piston at the bottom of the cylinder, no oil.
    const QRect cylinder = child<ShapeWidget>(window, "shpCylinder")->geometry();
    QCOMPARE(child<ShapeWidget>(window, "shpPiston")->geometry().bottom(), cylinder.bottom());
    QCOMPARE(child<QLabel>(window, "imgSP")->geometry().center().y(), cylinder.bottom());
    QCOMPARE(child<ShapeWidget>(window, "shpLevel")->height(), 0);
    QCOMPARE(child<QPushButton>(window, "cmdRun")->text(), QString("Scan"));
    QCOMPARE(enabledButtons(window, "FrameControlPanel"), 6);
    QCOMPARE(enabledButtons(window, "FrameCalib"), 0);
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(!(w->objectName() == "frmSplash" && w->isVisible()));
}

void TestFrmMain::pollingMovesValuesPistonAndChart()
{
    SimulatedPort port(3);
    port.model().placePiston(10.0);
    port.model().setLocalSetPoint(90.0);
    frmMain window(port);
    window.load();
    window.show();
    const QImage emptyChart = child<TrendChartWidget>(window, "pic")->surface();

    QTest::mouseClick(child<QPushButton>(window, "cmdRun"), Qt::LeftButton);
    QCOMPARE(child<QPushButton>(window, "cmdRun")->text(), QString("Stop"));
    QCOMPARE(enabledButtons(window, "FrameControlPanel"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(text(window, "txtSP"), QString("90.0"), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(text(window, "txtLV") != "---", 3000);
    const QString firstPv = text(window, "txtPV");
    QTRY_VERIFY_WITH_TIMEOUT(text(window, "txtPV") != firstPv, 3000);
    QTest::mouseClick(child<QPushButton>(window, "cmdRun"), Qt::LeftButton);
    window.LiveDisplayTick();

    // The window shows what the link holds (tst_Layout checks where the piston and marker go).
    const ControllerState& s = window.link().state();
    QCOMPARE(text(window, "txtPV"), s.PVReading.text);
    QCOMPARE(child<ShapeWidget>(window, "shpUp")->fillColor(),
             s.UpValveOn ? QColor(255, 0, 0) : QColor(0, 0, 0));
    QVERIFY(s.UpValveOn); // a long way to go up: the up valve is wide open
    QCOMPARE(window.trend().points[100].SP, 90);
    QVERIFY(child<TrendChartWidget>(window, "pic")->surface() != emptyChart);
    QCOMPARE(child<QPushButton>(window, "cmdRun")->text(), QString("Scan"));
}

void TestFrmMain::monitorModeLocksTheConnectFrame()
{
    SimulatedPort port(3);
    frmMain window(port);
    window.load();
    auto* monitor = child<QPushButton>(window, "cmdMonitor");
    QTest::mouseClick(monitor, Qt::LeftButton);
    QCOMPARE(monitor->text(), QString("Exit Monitor"));
    QCOMPARE(enabledButtons(window, "FrameConnect"), 0);
    QVERIFY(!child<QPushButton>(window, "cmdSetup")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(text(window, "txtSP") != "---", 3000);
    QTest::qWait(300);
    QCOMPARE(text(window, "txtLV"), QString("---")); // monitor mode never asks for the level
    QTest::mouseClick(monitor, Qt::LeftButton);
    QCOMPARE(enabledButtons(window, "FrameConnect"), 1);
}

void TestFrmMain::lostPortShowsNotConnected()
{
    SimulatedPort port(3);
    frmMain window(port);
    window.load();
    QTest::mouseClick(child<QPushButton>(window, "cmdRun"), Qt::LeftButton);
    port.vanish();
    QCOMPARE(child<QLabel>(window, "lblConnect")->text(), QString("Not Connected"));
    QTest::qWait(300); // polling into a vanished port does no harm
}

void TestFrmMain::lossLeavesEveryModeAndPollingComesBack_data()
{
    QTest::addColumn<QString>("mode");    // the button that entered the mode
    QTest::addColumn<QString>("caption"); // its caption once the controller is back
    QTest::addColumn<bool>("pollingComesBack");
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
    SimulatedPort port(3);
    frmMain window(port);
    window.showNotice = [](const Notice&) {};
    window.load();
    auto* button = child<QPushButton>(window, qPrintable(mode));
    const QString offCaption = button->text();
    QTest::mouseClick(button, Qt::LeftButton);
    if (pollingComesBack)
        QTRY_VERIFY_WITH_TIMEOUT(text(window, "txtSP") != "---", 3000);

    port.vanish(); // the cable is pulled
    window.LiveDisplayTick();
    QCOMPARE(button->text(), offCaption);
    QCOMPARE(child<QPushButton>(window, "cmdRun")->text(), QString("Scan"));
    QCOMPARE(child<QLabel>(window, "lblConnect")->text(), QString("Not Connected"));
    for (const char* box : {"txtSP", "txtPV", "txtER", "txtLV"})
        QCOMPARE(text(window, box), QString("---"));
    QCOMPARE(child<ShapeWidget>(window, "shpTx")->fillColor(), QColor(192, 192, 192));
    QVERIFY(!window.link().isPolling());
    QVERIFY(!window.remote().tmrRScan().isActive());
    QCOMPARE(enabledButtons(window, "FrameCalib"), 0);
    QCOMPARE(enabledButtons(window, "FrameConnect"), 1); // Scan: to look again at once

    port.reappear(); // and plugged in again: found within one retry, quietly
    QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(window, "lblConnect")->text(), QString("Connected"), 3000);
    QCOMPARE(button->text(), caption);
    QCOMPARE(window.link().isPolling(), pollingComesBack);
    QCOMPARE(enabledButtons(window, "FrameCalib"), 0);
    if (pollingComesBack)
        QTRY_VERIFY_WITH_TIMEOUT(window.link().state().SPReading.text != "---", 3000);
}

void TestFrmMain::realPortReachedThroughAMovedLink()
{
#ifndef Q_OS_UNIX
    QSKIP("pseudo-terminals are a POSIX facility");
#endif
    QTemporaryDir dir;
    const QString link = dir.filePath("controller");
    const QString history = dir.filePath("stroke.txt");
    auto controller = std::make_unique<SimulatorServer>();
    if (!controller->start())
        QSKIP("no pseudo-terminal can be opened here");
    QVERIFY(QFile::link(controller->devicePath(), link));

    QtSerialPortBackend port(ListPortNamer({}));
    frmMain window(port);
    window.link().setPortChoice({ParsePortName(link), std::nullopt});
    window.askSavePath = [&] { return history; };
    window.load();
    QCOMPARE(child<QLabel>(window, "lblUSB")->text(), "USB Port: " + link);
    QCOMPARE(child<QLabel>(window, "lblConnect")->text(), QString("Connected"));
    QTest::mouseClick(child<QPushButton>(window, "cmdRecord"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(window, "cmdRun"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(window.recorder.RecordBuffer.count >= 5, 3000);

    controller.reset(); // the controller goes away
    QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(window, "lblConnect")->text(), QString("Not Connected"), 3000);
    QCOMPARE(child<QPushButton>(window, "cmdRun")->text(), QString("Scan"));
    // The recording stopped as with STOP RC and went through the save dialog.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(history), 2000);
    QCOMPARE(child<QPushButton>(window, "cmdRecord")->text(), QString("REC"));
    QVERIFY(window.recorder.RecordBuffer.count >= 5);

    // It comes back on another pseudo-terminal behind the same path.
    controller = std::make_unique<SimulatorServer>();
    QVERIFY(controller->start());
    QVERIFY(QFile::remove(link));
    QVERIFY(QFile::link(controller->devicePath(), link));
    QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(window, "lblConnect")->text(), QString("Connected"), 5000);
    QCOMPARE(child<QPushButton>(window, "cmdRun")->text(), QString("Stop"));
    QTRY_VERIFY_WITH_TIMEOUT(window.link().state().LevelReading.text != "---", 3000);
    QTest::mouseClick(child<QPushButton>(window, "cmdRun"), Qt::LeftButton);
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
    SimulatedPort port(3);
    frmMain window(port);
    window.showNotice = [](const Notice&) {};
    window.load();
    QTest::mouseClick(child<QPushButton>(window, qPrintable(mode)), Qt::LeftButton);
    // Labels and frame captions are never greyed: only buttons are.
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w))
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    }
    QVERIFY(enabledButtons(window, "FrameControlPanel") <= 1);
}

void TestFrmMain::oilBarStaysOffTheValueFrame()
{
    SimulatedPort port(3);
    frmMain window(port);
    window.load();
    auto* oil = child<ShapeWidget>(window, "shpLevel");
    const int floor = child<ShapeWidget>(window, "shpOil")->geometry().bottom();
    window.link().state().LevelReading.scaled = 999.9f; // far above the tank
    window.LiveDisplayTick();
    QVERIFY(!oil->geometry().intersects(child<QGroupBox>(window, "Frame3")->geometry()));
    QCOMPARE(oil->geometry().bottom(), floor);
    QVERIFY(oil->height() > child<ShapeWidget>(window, "shpOil")->height());
}

void TestFrmMain::parameterWindowShowsItsTextsWhole()
{
    const DeviceIdentity identity;
    frmParameters dialog(ParameterSet{}, identity);
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
        for (const QLineEdit* box : dialog.findChildren<QLineEdit*>())
            QVERIFY2(label->parent() != box->parent() || !label->geometry().intersects(box->geometry()),
                     qPrintable(label->text()));
    }
    for (const QComboBox* list : dialog.findChildren<QComboBox*>()) {
        QVERIFY(list->sizeHint().width() <= list->width()); // "Down Valve ON" too
        QVERIFY(list->geometry().right() < list->parentWidget()->width());
    }
}

void TestFrmMain::noControllerDisablesThePanel()
{
    FakeSerialPort port;
    frmMain window(port);
    window.load();
    QCOMPARE(child<QLabel>(window, "lblUSB")->text(), QString("USB Port: Not Found"));
    QCOMPARE(enabledButtons(window, "FrameControlPanel"), 0);
    QCOMPARE(child<QLabel>(window, "lblConnect")->text(), QString("Not Connected"));

    // The cable was plugged in late: Scan stays enabled and scans again.
    port.placeController(2, "@1.07EHA4210315A137\r");
    QTest::mouseClick(child<QPushButton>(window, "cmdRun"), Qt::LeftButton);
    QCOMPARE(child<QLabel>(window, "lblUSB")->text(), QString("USB Port: 2"));
    QCOMPARE(child<QLabel>(window, "lblConnect")->text(), QString("Connected"));
    QCOMPARE(child<QPushButton>(window, "cmdRun")->text(), QString("Scan"));
    QCOMPARE(enabledButtons(window, "FrameControlPanel"), 6);
}

void TestFrmMain::remoteControlDrivesTheControllerSetPoint()
{
    SimulatedPort port(3);
    frmMain window(port);
    QStringList notices;
    window.showNotice = [&](const Notice& n) { notices << n.text; };
    window.load();
    window.show();
    auto* knob = child<ShapeWidget>(window, "shpKnob");
    const QPoint knobAtZero = knob->pos();
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(child<QPushButton>(window, "cmdUp"), Qt::LeftButton);
    QCOMPARE(text(window, "txtRSP"), QString("0.3"));
    QVERIFY(knob->pos() != knobAtZero);

    // A drag over the upper half of the dial, rightwards, turns it clockwise.
    auto* dial = child<QWidget>(window, "picDial");
    for (int x : {80, 110, 140}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 70), dial->mapToGlobal(QPointF(x, 70)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dial, &move);
    }
    const int dialled = window.remote().DialValue;
    QVERIFY2(dialled > 3, qPrintable(QString::number(dialled)));

    QTest::mouseClick(child<QPushButton>(window, "cmdRemoteControl"), Qt::LeftButton);
    QCOMPARE(notices, QStringList{"Remote Control Mode ON"});
    QCOMPARE(child<QPushButton>(window, "cmdRemoteControl")->text(), QString("Exit Control"));
    QVERIFY(!child<QPushButton>(window, "cmdMonitor")->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(port.model().setPoint(), dialled / 10.0, 2000);

    QTest::mouseClick(child<QPushButton>(window, "cmdRemoteControl"), Qt::LeftButton);
    QCOMPARE(notices.last(), QString("Remote Control Mode OFF"));
    QVERIFY(!port.model().remoteControl());
    QVERIFY(child<QPushButton>(window, "cmdMonitor")->isEnabled());
}

void TestFrmMain::calibrationModeSendsZeroAndSpan()
{
    SimulatedPort port(3);
    port.faults.answerFail = true;
    frmMain window(port);
    QStringList notices;
    window.showNotice = [&](const Notice& n) { notices << n.title + ": " + n.text; };
    window.load();
    QTest::mouseClick(child<QPushButton>(window, "cmdCalibrate"), Qt::LeftButton);
    QCOMPARE(enabledButtons(window, "FrameCalib"), 8);
    QCOMPARE(enabledButtons(window, "FrameConnect"), 0);
    QCOMPARE(child<QPushButton>(window, "cmdCalibrate")->text(), QString("Exit Calibrate"));
    QTest::mouseClick(child<QPushButton>(window, "cmdCalib(5)"), Qt::LeftButton);
    QCOMPARE(notices, QStringList{"Settings: Calibration failed"});
    QTest::mouseClick(child<QPushButton>(window, "cmdCalibrate"), Qt::LeftButton);
    QCOMPARE(enabledButtons(window, "FrameCalib"), 0);
}

void TestFrmMain::parametersAreReadCheckedAndUploaded()
{
    SimulatedPort port(3);
    frmMain window(port);
    QStringList notices;
    window.showNotice = [&](const Notice& n) { notices << n.text; };
    QStringList windowNotices;
    QString shownPulseDelay;
    bool passwordMasked = false;
    window.configureParameters = [&](frmParameters& dialog) {
        dialog.showNotice = [&](const Notice& n) { windowNotices << n.title + " " + n.text; };
        QTimer::singleShot(0, &dialog, [&] {
            auto* pulse = dialog.findChild<QLineEdit*>("txtPara(6)");
            shownPulseDelay = pulse->text();
            passwordMasked = dialog.findChild<QLineEdit*>("txtPassWord")->echoMode() == QLineEdit::Password;
            pulse->setText("24");
            dialog.clickModify(); // refused: the window stays open
            pulse->setText("120");
            QTest::mouseClick(dialog.findChild<QPushButton*>("cmdModify"), Qt::LeftButton);
        });
    };
    window.load();
    QTest::mouseClick(child<QPushButton>(window, "cmdParameters"), Qt::LeftButton);

    QCOMPARE(shownPulseDelay, QString("100"));
    QVERIFY(passwordMasked);
    QCOMPARE(windowNotices, QStringList{"Pulse Delay: Parameter Out of Range"});
    QCOMPARE(notices, QStringList{"Settings modified successfully"});
    QCOMPARE(port.model().word(29), 120);
    QCOMPARE(port.model().word(13), 50); // the other settings travel back unchanged
}

void TestFrmMain::outputCalibrationIsBracketed()
{
    FakeSerialPort port;
    port.placeController(3, "@1.07EHA4210315A137\r");
    port.replyDelayMs = 10;
    port.replies["%U0480D\r"] = {"OK\r"};
    frmMain window(port);
    QStringList notices;
    window.showNotice = [&](const Notice& n) { notices << n.text; };
    QString title;
    window.configureCalOut = [&](frmCalOut& dialog) {
        QTimer::singleShot(0, &dialog, [&] {
            title = dialog.windowTitle();
            QTest::mouseClick(dialog.findChild<QPushButton*>("cmdUp"), Qt::LeftButton);
            QTest::mouseClick(dialog.findChild<QPushButton*>("cmdSetOut(0)"), Qt::LeftButton);
            QTest::mouseClick(dialog.findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
        });
    };
    window.load();
    port.writes.clear();
    QTest::mouseClick(child<QPushButton>(window, "cmdCalibrate"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(window, "cmdCalibOut(1)"), Qt::LeftButton);

    QCOMPARE(title, QString("Calibrate Feedback"));
    QCOMPARE(port.writtenTexts(), QByteArrayList({"%Q-\r", "%US480D\r", "%U0480D\r", "%Q+\r"}));
    QCOMPARE(notices, QStringList{"Calibration successful"});
    QVERIFY(window.CalibFeedback);
}

void TestFrmMain::recordSaveAndReport()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("stroke.txt");
    SimulatedPort port(3);
    frmMain window(port);
    window.askSavePath = [&] { return path; };
    window.askOpenPath = [&] { return path; };
    window.load();
    window.show();

    QTest::mouseClick(child<QPushButton>(window, "cmdRecord"), Qt::LeftButton);
    QCOMPARE(child<QPushButton>(window, "cmdRecord")->text(), QString("STOP RC"));
    QVERIFY(child<QLabel>(window, "lblHistory")->isVisible());
    QTest::mouseClick(child<QPushButton>(window, "cmdRun"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(window.recorder.RecordBuffer.count >= 5, 3000);
    QTest::mouseClick(child<QPushButton>(window, "cmdRun"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(window, "cmdRecord"), Qt::LeftButton);
    const int recorded = window.recorder.RecordBuffer.count;
    QCOMPARE(child<QLabel>(window, "lblHistory")->isVisible(), false);
    QVERIFY(QFile::exists(path));

    QTest::mouseClick(child<QPushButton>(window, "cmdReport"), Qt::LeftButton);
    frmHistory* report = window.reportWindow();
    QVERIFY(report);
    // An ordinary window, centred, that the main window can be raised above.
    QCOMPARE(report->windowType(), Qt::Window);
    QVERIFY(!report->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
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
    QCOMPARE(report->findChild<QLabel*>("lblTravel(1)")->text(), QString("Travel Time (100% to 0%) : 0.5s"));
    QCOMPARE(report->findChild<QLabel*>("lblTravel(0)")->text(), QString("Travel Time (0% to 100%) :"));
    report->pressed(QPointF(1700, 5000), Qt::RightButton); // marks removed: the buttons do nothing
    QTest::mouseClick(report->findChild<QPushButton*>("cmdTravelUp"), Qt::LeftButton);
    QCOMPARE(report->findChild<QLabel*>("lblTravel(0)")->text(), QString("Travel Time (0% to 100%) :"));
}

void TestFrmMain::failedHistorySaveOffersTheDialogAgain()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("stroke.txt");
    const QByteArray old = "1\r\n1,2\r\n";
    writeFile(path, old);
    FakeSerialPort port;
    frmMain window(port);
    window.load();
    DialogScript script;
    script.savePaths = {dir.filePath("no-such-folder/stroke.txt"), path, "", path};
    script.discardAnswers = {false};
    auto full = std::make_unique<FileSizeLimit>(4096);
    if (!full->active())
        QSKIP("no file size limit on this platform");
    bool oldFileKept = true;
    script.beforeSaveDialog = [&] {
        if (script.saveDialogs == 3) { // after the full disk: the file must be as it was, then room is made
            oldFileKept = fileContent(path) == old;
            full.reset();
        }
    };
    script.attach(window);

    recordAndStop(window, 1000); // about 11 kB, more than the full file system takes

    QCOMPARE(script.saveDialogs, 4);
    QCOMPARE(script.notices.size(), 2);
    for (const QString& notice : script.notices) {
        QVERIFY2(notice.startsWith("Record: The history file could not be written:\n"), qPrintable(notice));
        QVERIFY2(notice.size() > QString("Record: The history file could not be written:\n").size(),
                 "the warning names the reason");
    }
    QVERIFY(oldFileKept);
    QCOMPARE(script.questions, QStringList{"Record: Discard the recording?"});
    QCOMPARE(fileContent(path), HistoryFileBytes(window.recorder.RecordBuffer));
    QVERIFY(fileContent(path).startsWith("1000\r\n45.3,0\r\n45.3,.1\r\n"));
}

void TestFrmMain::cancelledSaveDiscardsOnlyWhenTheUserSaysSo_data()
{
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<int>("dialogs");
    QTest::newRow("yes at once") << QList<bool>{true} << 1;
    QTest::newRow("no, then yes") << QList<bool>{false, true} << 2;
}

void TestFrmMain::cancelledSaveDiscardsOnlyWhenTheUserSaysSo()
{
    QFETCH(QList<bool>, answers);
    FakeSerialPort port;
    frmMain window(port);
    window.load();
    DialogScript script;
    script.discardAnswers = answers;
    script.attach(window);
    recordAndStop(window, 3);
    QTEST(script.saveDialogs, "dialogs");
    QCOMPARE(script.questions.size(), answers.size());
    QVERIFY(script.notices.isEmpty());
    QCOMPARE(child<QPushButton>(window, "cmdRecord")->text(), QString("REC"));
    QCOMPARE(window.recorder.RecordBuffer.count, 3); // kept until the next REC
}

void TestFrmMain::fullRecordingStopsAndIsSaved()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("long.txt");
    SimulatedPort port(3);
    port.model().placePiston(10.0);
    port.model().setLocalSetPoint(90.0);
    frmMain window(port);
    window.load();
    window.show();
    DialogScript script;
    script.savePaths = {path};
    QString pvWhenSaved;
    script.beforeSaveDialog = [&] { pvWhenSaved = text(window, "txtPV"); };
    script.attach(window);

    QTest::mouseClick(child<QPushButton>(window, "cmdRecord"), Qt::LeftButton);
    window.recorder.RecordBuffer.count = HistoryBuffer::Capacity - 3; // two hours later
    QTest::mouseClick(child<QPushButton>(window, "cmdRun"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(script.saveDialogs, 1, 5000);

    QCOMPARE(child<QPushButton>(window, "cmdRecord")->text(), QString("REC"));
    QVERIFY(!window.recorder.Recording);
    QVERIFY(!child<QLabel>(window, "lblHistory")->isVisible());
    QCOMPARE(child<QLabel>(window, "lblHistory")->text(), QString("75001"));
    QCOMPARE(script.notices.size(), 1);
    QVERIFY2(script.notices[0].startsWith("Record: The recording is full"), qPrintable(script.notices[0]));
    QVERIFY(script.questions.isEmpty());
    QVERIFY(fileContent(path).startsWith("75001\r\n"));
    QCOMPARE(window.recorder.RecordBuffer.count, HistoryBuffer::Capacity);
    // Polling and the live display go on.
    QTRY_VERIFY_WITH_TIMEOUT(text(window, "txtPV") != pvWhenSaved, 3000);
    QCOMPARE(child<QPushButton>(window, "cmdRun")->text(), QString("Stop"));
    QTest::mouseClick(child<QPushButton>(window, "cmdRun"), Qt::LeftButton);
}

void TestFrmMain::refusedReportFileLeavesTheOpenReport_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("path"); // instead of the content, when set
    QTest::addColumn<QString>("said");
    QTest::newRow("nan sample") << QByteArray("3\r\n1,2\r\n3,nan\r\n5,6\r\n") << QString()
                                << "Line 3: The value \"nan\"";
    QTest::newRow("nan count") << QByteArray("nan\r\n") << QString() << "Line 1: The sample count \"nan\"";
    QTest::newRow("short file") << QByteArray("5\r\n1,2\r\n") << QString()
                                << "Line 3: The file ends after 1 of its 5 samples.";
    QTest::newRow("device") << QByteArray() << "/dev/zero"
                            << "The file cannot be shown as a report.\nThis is not a regular file";
}

void TestFrmMain::refusedReportFileLeavesTheOpenReport()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, path);
    QFETCH(QString, said);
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
    FakeSerialPort port;
    frmMain window(port);
    QStringList notices;
    window.showNotice = [&](const Notice& n) { notices << n.title + ": " + n.text; };
    QString answer = good;
    window.askOpenPath = [&] { return answer; };
    window.load();

    QTest::mouseClick(child<QPushButton>(window, "cmdReport"), Qt::LeftButton);
    QPointer<frmHistory> report = window.reportWindow();
    QVERIFY(report && report->isVisible());
    report->pointerMoved(QPointF(3490, 6000)); // sample 249
    const QString readout = report->findChild<QLabel*>("lblVal")->text();

    answer = path;
    QTest::mouseClick(child<QPushButton>(window, "cmdReport"), Qt::LeftButton);
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices[0].startsWith("Report: The file cannot be shown as a report.\n"),
             qPrintable(notices[0]));
    QVERIFY2(notices[0].contains(said), qPrintable(notices[0]));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(report);
    QCOMPARE(window.reportWindow(), report.data());
    QVERIFY(report->isVisible());
    QCOMPARE(report->findChild<QLabel*>("lblPoints")->text(), QString("250"));
    QCOMPARE(window.ReportBuffer.count, 250);
    QCOMPARE(window.ReportBuffer.samples[1].SP, 1.0f); // the refused file's samples did not reach it
    report->pointerMoved(QPointF(3490, 6000));
    QCOMPARE(report->findChild<QLabel*>("lblVal")->text(), readout);
}

void TestFrmMain::serialNumberIsWrittenBehindTheAccessCode()
{
    SimulatedPort port(3);
    frmMain window(port);
    QStringList notices;
    window.showNotice = [&](const Notice& n) { notices << n.text; };
    QString typed = "0";
    window.askAccessCode = [&] { return typed; };
    window.load();
    window.show();
    auto* setup = child<QGroupBox>(window, "FrameSetup");

    QTest::mouseClick(child<QPushButton>(window, "cmdSetup"), Qt::LeftButton);
    QVERIFY(!setup->isVisible());
    QCOMPARE(notices, QStringList{"Wrong access code"});
    notices.clear();
    typed = "7162";
    QTest::mouseClick(child<QPushButton>(window, "cmdSetup"), Qt::LeftButton);
    QVERIFY(setup->isVisible());
    QCOMPARE(enabledButtons(window, "FrameControlPanel"), 0);
    child<QLineEdit>(window, "txtSetup")->setText("C042");
    QTest::mouseClick(child<QPushButton>(window, "cmdSetupSend"), Qt::LeftButton);
    QCOMPARE(notices, QStringList{"Serial Number Modified"});
    QCOMPARE(port.model().serialNo, QString("C042"));
    // The controller is asked who it is now.
    QCOMPARE(child<QLabel>(window, "lblSerial")->text(), QString("Serial No. C042"));
    QTest::mouseClick(child<QPushButton>(window, "cmdCancelSetup"), Qt::LeftButton);
    QVERIFY(!setup->isVisible());
    QCOMPARE(enabledButtons(window, "FrameControlPanel"), 6);
}

void TestFrmMain::parameterFileSaveLoadAndUpload()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("controller.par");
    SimulatedPort port(3);
    frmMain window(port);
    QStringList notices;
    window.showNotice = [&](const Notice& n) { notices << n.text; };
    bool uploadAfterLoad = false;
    QString restored;
    window.configureParameters = [&](frmParameters& dialog) {
        dialog.showNotice = [&](const Notice& n) { notices << n.text; };
        dialog.askSavePath = [&] { return path; };
        dialog.askOpenPath = [&] { return path; };
        QTimer::singleShot(0, &dialog, [&] {
            auto* pulse = dialog.findChild<QLineEdit*>("txtPara(6)");
            QTest::mouseClick(dialog.findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
            pulse->setText("150"); // an edit after the load is not part of the upload
            QTest::mouseClick(dialog.findChild<QPushButton*>("cmdLoad"), Qt::LeftButton);
            restored = pulse->text();
            pulse->setText("150");
            uploadAfterLoad = dialog.findChild<QPushButton*>("cmdUpdate")->isEnabled();
            QTest::mouseClick(dialog.findChild<QPushButton*>("cmdUpdate"), Qt::LeftButton);
            if (dialog.isVisible())
                dialog.reject(); // the test fails below rather than hang on a modal window
        });
    };
    window.load();
    QTest::mouseClick(child<QPushButton>(window, "cmdParameters"), Qt::LeftButton);

    QVERIFY(QFile::exists(path));
    QCOMPARE(restored, QString("100"));
    QVERIFY(uploadAfterLoad);
    QCOMPARE(notices, QStringList{"Settings modified successfully"});
    QCOMPARE(port.model().word(29), 100);
}

void TestFrmMain::chartSurfaceFollowsThePixelRatio()
{
    SimulatedPort port(3);
    frmMain window(port);
    window.load();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* chart = child<TrendChartWidget>(window, "pic");
    chart->plot(window.trend());
    const qreal dpr = chart->devicePixelRatioF();
    QCOMPARE(chart->surface().size(), (QSizeF(chart->size()) * dpr).toSize());
    QCOMPARE(chart->surface().devicePixelRatio(), dpr);
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == "2")
        QCOMPARE(dpr, 2.0); // the run at scale factor 2 draws on twice the pixels
}

QTEST_MAIN(TestFrmMain)
#include "tst_frmMain.moc"
