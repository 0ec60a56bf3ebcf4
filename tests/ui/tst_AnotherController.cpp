#include "FakeSerialPort.h"
#include "MainWindowUnderTest.h"
#include "QtSerialPortBackend.h"
#include "SimulatedPort.h"
#include "SimulatorServer.h"
#include "frmCalOut.h"
#include "frmDiagnostics.h"
#include "frmMain.h"
#include "frmParameters.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// What a window read from one controller is never sent to another, and nothing keeps writing for a
// controller that was lost: the quiet reconnect behind open windows, message boxes and timers.
class TestAnotherController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void parameterWindowKeepsItsController();
    void outputCalibrationEndsWithItsController();
    void answerHoldsForTheControllerAsked_data();
    void answerHoldsForTheControllerAsked();
    void diagnosticsWindowKeepsItsController();
    void remoteSetPointStopsAtALossForGood();
    void untrueNoticeClosesItself();
    void stepTestAloneWritesAfterRemoteControl();

private:
    QTemporaryDir settings_;
};

namespace {
const QByteArray IdentityA = "@1.07EHA4210315A137\r";
const QByteArray IdentityB = "@2.01EHA9990001B222\r";

QString labelText(const QWidget& window, const QString& name)
{
    return Control<QLabel>(window, name)->text();
}

// The fake controller at port 3 is unplugged, and another one answers there at the next retry.
template <typename Window> bool replaceController(MainWindowUnderTest<FakeSerialPort>& m, const Window& open)
{
    m.port.vanish();
    m.port.placeController(3, IdentityB);
    return QTest::qWaitFor([&] { return m.window.link().isConnected(); }, 5000) && open.isVisible();
}
} // namespace

void TestAnotherController::initTestCase()
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
    QStandardPaths::setTestModeEnabled(true);
}

void TestAnotherController::parameterWindowKeepsItsController()
{
#ifndef Q_OS_UNIX
    QSKIP("pseudo-terminals are a POSIX facility");
#endif
    // Controller A on a real pseudo-terminal behind a path; B comes on another one behind the same path.
    QTemporaryDir dir;
    const QString path = dir.filePath("controller");
    const QString saved = dir.filePath("settings.txt");
    auto a = std::make_unique<SimulatorServer>(SimPace::Fast);
    if (!a->start())
        QSKIP("no pseudo-terminal can be opened here");
    QVERIFY(QFile::link(a->devicePath(), path));
    SimulatorServer b(SimPace::Fast);
    b.model().modelNo = "EHA9-990001";
    b.model().serialNo = "B222";
    QVERIFY(b.start());

    MainWindowUnderTest<QtSerialPortBackend> m(ListPortNamer({}));
    m.window.link().setPortChoice({ParsePortName(path), std::nullopt});
    bool modifyLocked = false;
    QString banner;
    m.window.configureParameters = [&](frmParameters& dialog) {
        dialog.askYesNo = [](const QString&, const QString&) { return true; };
        dialog.askSavePath = [&] { return saved; };
        QTimer::singleShot(0, &dialog, [&] {
            a.reset(); // unplugged
            QTRY_COMPARE_WITH_TIMEOUT(labelText(m.window, "lblConnect"), QString("Not Connected"), 3000);
            QVERIFY(QFile::remove(path) && QFile::link(b.devicePath(), path));
            QTRY_COMPARE_WITH_TIMEOUT(labelText(m.window, "lblSerial"), QString("Serial No. B222"), 5000);
            modifyLocked = !Control<QPushButton>(dialog, "cmdModify")->isEnabled();
            banner = labelText(dialog, "lblDisconnected");
            Control<QLineEdit>(dialog, "txtPara(6)")->setText("120");
            dialog.clickModify(); // as if the button had been reached anyway
            dialog.clickSave();
            dialog.reject();
        });
    };
    m.window.load();
    QCOMPARE(labelText(m.window, "lblSerial"), QString("Serial No. A137"));
    m.click({"cmdParameters"});

    QVERIFY(modifyLocked);
    QCOMPARE(banner, QString("The controller was disconnected. Read the parameters again."));
    QVERIFY(m.notices.isEmpty());
    QCOMPARE(b.model().word(29), std::int16_t(100)); // B's pulse delay as it was
    QVERIFY(m.rows().empty());
    // What was read from A is saved under A's name.
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY2(text.contains("'SerialNo': 'A137'") && !text.contains("B222"), text.constData());
}

void TestAnotherController::outputCalibrationEndsWithItsController()
{
    MainWindowUnderTest<FakeSerialPort> m;
    m.port.placeController(3, IdentityA);
    m.port.replyDelayMs = 10;
    int enabledAfterLoss = -1;
    m.window.configureCalOut = [&](frmCalOut& dialog) {
        dialog.showNotice = [&](const Notice& n) { m.notices << n; };
        QTimer::singleShot(0, &dialog, [&] {
            QTest::mouseClick(Control<QPushButton>(dialog, "cmdUp"), Qt::LeftButton);
            if (replaceController(m, dialog)) {
                const auto buttons = dialog.findChildren<QPushButton*>();
                enabledAfterLoss = int(std::count_if(buttons.begin(), buttons.end(),
                                                     [](QPushButton* b) { return b->isEnabled(); }));
            }
            QTest::mouseClick(Control<QPushButton>(dialog, "cmdExit"), Qt::LeftButton);
        });
    };
    m.window.load();
    m.click({"cmdCalibrate"});
    m.port.writes.clear();
    m.click({"cmdCalibOut(0)"});

    QCOMPARE(enabledAfterLoss, 1); // Exit
    // B heard its identity asked, nothing of A's calibration, not even its end.
    QCOMPARE(m.port.writtenTexts(), QByteArrayList({"%Q-\r", "%QS480D\r", "?\r"}));
    QCOMPARE(m.noticeTexts(),
             QStringList{"The controller was disconnected during output calibration, so it "
                         "was not told that calibration ended. Calibrate again and close the "
                         "window with Exit."});
}

void TestAnotherController::answerHoldsForTheControllerAsked_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("command"); // as the row names it
    QTest::newRow("zero") << QStringList{"cmdCalibrate"} << "cmdCalib(0)"
                          << "#A";
    QTest::newRow("serial number") << QStringList{"cmdSetup"} << "cmdSetupSend"
                                   << "*SNB001";
}

// A calibration or a serial number asked for A is not sent to B, which took A's place while the
// question was open; A's row keeps the reason, and says nothing was sent.
void TestAnotherController::answerHoldsForTheControllerAsked()
{
    QFETCH(QStringList, before);
    QFETCH(QString, action);
    MainWindowUnderTest<FakeSerialPort> m;
    m.port.placeController(3, IdentityA);
    m.port.replyDelayMs = 10;
    m.window.askAccessCode = [] { return QString("7162"); };
    bool replaced = false;
    m.window.askYesNoWithReason = [&](QWidget*, const QString&, const QString&, QString& reason) {
        m.port.vanish();
        m.port.placeController(3, IdentityB);
        replaced = QTest::qWaitFor([&] { return m.window.link().isConnected(); }, 5000);
        reason = "drift";
        return true;
    };
    m.window.load();
    m.click(before);
    m.port.writes.clear();
    m.click({action});

    QVERIFY(replaced);
    QCOMPARE(m.port.writtenTexts(), QByteArrayList{"?\r"}); // B was asked who it is, nothing else
    QVERIFY(m.noticeTexts().contains("The controller was disconnected. Nothing was sent."));
    const std::vector<StoredAction> actions = m.window.records().actions({});
    QVERIFY(!actions.empty());
    QTEST(actions.front().entry.command, "command");
    QCOMPARE(actions.front().entry.outcome, ServiceOutcome::NotSent);
    QCOMPARE(actions.front().entry.identity.SerialNo, QString("A137"));
    QCOMPARE(actions.front().context.reason, QString("drift"));
}

void TestAnotherController::diagnosticsWindowKeepsItsController()
{
    MainWindowUnderTest<FakeSerialPort> m;
    m.port.placeController(3, IdentityA);
    m.port.replyDelayMs = 10;
    bool startLocked = false;
    m.window.configureDiagnostics = [&](frmDiagnostics& dialog) {
        dialog.askYesNo = [](const QString&, const QString&) { return true; }; // isolated; discard at the end
        dialog.showNotice = [&](const Notice& n) { m.notices << n; };
        QTimer::singleShot(0, &dialog, [&] {
            if (replaceController(m, dialog)) {
                QCoreApplication::processEvents(); // the loss reaches the window queued
                startLocked = !Control<QPushButton>(dialog, "cmdStart")->isEnabled();
            }
            m.port.writes.clear();
            dialog.clickStart();
            dialog.close();
        });
    };
    m.window.load();
    m.click({"cmdDiagnostics"});
    QVERIFY(startLocked);
    QCOMPARE(m.port.writtenTexts(), QByteArrayList{});
}

void TestAnotherController::remoteSetPointStopsAtALossForGood()
{
    MainWindowUnderTest<SimulatedPort> m(3);
    // The cable is pulled while "Remote Control Mode ON" is up; the user then dismisses it.
    m.window.showNotice = [&](const Notice& n) {
        m.notices << n;
        if (n.text == "Remote Control Mode ON")
            m.port.vanish();
    };
    m.window.load();
    QSignalSpy tx(&m.window.link(), &ControllerLink::txLampChanged);
    m.click({"cmdRemoteControl"});
    QCOMPARE(m.noticeTexts(), QStringList{"Remote Control Mode ON"});
    QCOMPARE(m.caption("cmdRemoteControl"), QString("Remote Control"));
    QVERIFY(!m.window.remote().tmrRScan().isActive());
    // Nothing is sent for the mode that was left: the Tx lamp, lit by every "%RS", stays dark.
    tx.clear();
    QTest::qWait(350);
    QCOMPARE(tx.count(), 0);

    m.port.reappear();
    QTRY_COMPARE_WITH_TIMEOUT(labelText(m.window, "lblConnect"), QString("Connected"), 5000);
    tx.clear();
    QTest::qWait(350);
    QCOMPARE(tx.count(), 0);
    QVERIFY(!m.window.remote().tmrRScan().isActive());
}

void TestAnotherController::untrueNoticeClosesItself()
{
    MainWindowUnderTest<SimulatedPort> m(3);
    m.window.load();
    Notice on = InformationNotice("Remote Control Mode ON", "Remote Control");
    on.lasts = Notice::Lasts::WhileConnected;
    QTimer::singleShot(50, &m.window, [&] { m.port.vanish(); });
    // A box that stays would block the test: it is closed after a while, and the test fails then.
    bool closedByHand = false;
    QTimer::singleShot(5000, &m.window, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            closedByHand = true;
            box->reject();
        }
    });
    m.window.showNoticeBox(on);
    QVERIFY(!closedByHand);
}

void TestAnotherController::stepTestAloneWritesAfterRemoteControl()
{
    MainWindowUnderTest<SimulatedPort> m(3);
    m.port.model().setLocalSetPoint(20.0);
    m.window.load();
    m.window.remote().DialValue = 5; // an old remote set point of 0.5 %
    m.window.remote().UpdateDial();
    m.click({"cmdRemoteControl", "cmdRemoteControl"}); // in and out: "%RS" goes on after an exit
    QCOMPARE(m.noticeTexts(), QStringList({"Remote Control Mode ON", "Remote Control Mode OFF"}));
    QVERIFY(m.window.remote().tmrRScan().isActive());

    std::optional<StepTestOutcome> outcome;
    std::vector<ResponseSample> samples;
    bool stoppedForTheTest = false;
    int strayWritesTaken = 0;
    QTimer stray; // anything else that would write during the test, e.g. a timer of the main window
    stray.setInterval(100);
    connect(&stray, &QTimer::timeout, &m.window,
            [&] { strayWritesTaken += m.window.link().write("%RS0005\r"); });
    m.window.configureDiagnostics = [&](frmDiagnostics& dialog) {
        dialog.askYesNo = [](const QString&, const QString&) { return true; }; // isolated; discard at the end
        stoppedForTheTest = !m.window.remote().tmrRScan().isActive();
        connect(&dialog, &frmDiagnostics::testFinished, &dialog, [&](StepTestOutcome o) {
            outcome = o;
            samples = dialog.run()->samples();
            stray.stop();
            dialog.close();
        });
        QTimer::singleShot(0, &dialog, [&] {
            for (auto [box, text] :
                 {std::pair{"txtStart", "20"}, {"txtEnd", "30"}, {"txtStep", "10"}, {"txtHold", "2"}})
                Control<QLineEdit>(dialog, box)->setText(text);
            Control<QCheckBox>(dialog, "chkRoundTrip")->setChecked(false);
            stray.start();
            dialog.clickStart();
        });
    };
    m.click({"cmdDiagnostics"});
    QVERIFY(stoppedForTheTest);
    QCOMPARE(strayWritesTaken, 0);
    QCOMPARE(outcome, StepTestOutcome::Completed);
    QVERIFY(!samples.empty());
    // The controller's set point was the test's throughout: 20 %, then 30 %, never 0.5 %.
    for (const ResponseSample& s : samples)
        QVERIFY2(s.spPct >= 19.9 && s.spPct <= 30.1, qPrintable(QString::number(s.spPct)));
    QVERIFY(samples.back().spPct > 29.9);
    // Afterwards the old remote set point stays stopped until the user starts remote control again.
    QVERIFY(!m.window.remote().tmrRScan().isActive());
}

QTEST_MAIN(TestAnotherController)
#include "tst_AnotherController.moc"
