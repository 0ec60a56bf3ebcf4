#include "FakeSerialPort.h"
#include "MainWindowUnderTest.h"
#include "NoticeBox.h"
#include "frmCalOut.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The main window's commands go out only as the user meant them: not on a pulled cable, not
// twice, not lost to a click during a wait, and Setup not without its code.
class TestFrmMainExchanges : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void unpluggedCableSendsNothingAndSaysSo_data();
    void unpluggedCableSendsNothingAndSaysSo();
    void closedPortIsToldNotWritten_data();
    void closedPortIsToldNotWritten();
    void buttonsWaitWithTheExchange_data();
    void buttonsWaitWithTheExchange();
    void outputCalibrationWaitsAndIgnoresEnter();
    void questionBeforeTheWriteTakesAReason_data();
    void questionBeforeTheWriteTakesAReason();
    void enterInTheReasonBoxAnswersNo();
    void damagedAccessCodeSettingKeepsSetupLocked();

private:
    QTemporaryDir settings_;
};

namespace {
// The main window, loaded, on a fake controller at port 3 that answers each command as scripted.
struct Bench : MainWindowUnderTest<FakeSerialPort>
{
    bool calOutOpened = false;

    Bench()
    {
        port.placeController(3, "@1.07EHA4210315A137\r");
        port.replyDelayMs = 10;
        window.askAccessCode = [] { return QString("7162"); };
        window.configureCalOut = [this](frmCalOut& dialog) {
            calOutOpened = true;
            QTimer::singleShot(0, &dialog, &QDialog::reject);
        };
        window.load();
        port.writes.clear();
    }
};
} // namespace

void TestFrmMainExchanges::initTestCase()
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
}

void TestFrmMainExchanges::unpluggedCableSendsNothingAndSaysSo_data()
{
    QTest::addColumn<QStringList>("before"); // clicked while the cable is in
    QTest::addColumn<QString>("action");     // clicked after it was pulled
    QTest::addColumn<QString>("notice");     // empty: the loss locked the button
    QTest::newRow("zero") << QStringList{"cmdCalibrate"} << "cmdCalib(0)"
                          << "";
    QTest::newRow("calibrate output") << QStringList{"cmdCalibrate"} << "cmdCalibOut(0)"
                                      << "";
    QTest::newRow("serial number") << QStringList{"cmdSetup"} << "cmdSetupSend"
                                   << ""; // the loss closed Setup
    QTest::newRow("parameters") << QStringList{} << "cmdParameters"
                                << "";
    QTest::newRow("enter remote control") << QStringList{} << "cmdRemoteControl"
                                          << "";
    QTest::newRow("leave remote control") << QStringList{"cmdRemoteControl"} << "cmdRemoteControl"
                                          << "";
    QTest::newRow("monitor") << QStringList{} << "cmdMonitor"
                             << "";
}

void TestFrmMainExchanges::unpluggedCableSendsNothingAndSaysSo()
{
    QFETCH(QStringList, before);
    QFETCH(QString, action);
    Bench b;
    b.port.replies["%R1\r"] = {"FAIL\r"}; // remote control on, but the set point timer stays off
    b.click(before);
    b.notices.clear();
    b.port.vanish();

    // The loss leaves the mode and locks the panel's buttons; what stays clickable says why it
    // cannot write. Nothing claims success.
    QFETCH(QString, notice);
    const bool clickable = b.button(action)->isEnabled() && b.button(action)->isVisibleTo(&b.window);
    QCOMPARE(clickable, !notice.isEmpty());
    if (clickable)
        b.click({action});
    QCOMPARE(b.titledNotices().join('\n'), notice);
    QVERIFY2(b.port.writesWhileClosed.isEmpty(), b.port.writesWhileClosed.join(' ').constData());
    QVERIFY(!b.calOutOpened);
    QCOMPARE(b.caption("cmdRemoteControl"), QString("Remote Control"));
    QCOMPARE(b.caption("cmdRun"), QString("Scan"));
    QCOMPARE(b.caption("cmdMonitor"), QString("Monitor"));
}

void TestFrmMainExchanges::closedPortIsToldNotWritten_data()
{
    QTest::addColumn<QString>("notice");
    QTest::newRow("zero") << "Settings: The controller is not connected.";
}

void TestFrmMainExchanges::closedPortIsToldNotWritten()
{
    // A port that closed without a word (no loss reported yet): the panel still tries, the link
    // refuses to write, and the window says why.
    Bench b;
    b.click({"cmdCalibrate"});
    b.notices.clear();
    b.port.setPortOpen(false);
    b.click({"cmdCalib(0)"});
    QTEST(b.titledNotices().join('\n'), "notice");
    QVERIFY(b.port.writesWhileClosed.isEmpty());
}

void TestFrmMainExchanges::buttonsWaitWithTheExchange_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QByteArray>("firstCommand");
    QTest::addColumn<QByteArray>("secondCommand");
    QTest::addColumn<int>("notices"); // of the first click alone
    QTest::newRow("zero, then span") << QStringList{"cmdCalibrate"} << "cmdCalib(0)"
                                     << "cmdCalib(1)" << QByteArray("#A\r") << QByteArray("#B\r") << 1;
    QTest::newRow("zero, then calibrate output")
        << QStringList{"cmdCalibrate"} << "cmdCalib(0)"
        << "cmdCalibOut(0)" << QByteArray("#A\r") << QByteArray("%Q-\r") << 1;
    QTest::newRow("serial number twice")
        << QStringList{"cmdSetup"} << "cmdSetupSend"
        << "cmdSetupSend" << QByteArray("*SNB001\r") << QByteArray("*SNB001\r") << 1;
    QTest::newRow("parameters, then remote control")
        << QStringList{} << "cmdParameters"
        << "cmdRemoteControl" << QByteArray("?P\r") << QByteArray("%C0\r") << 0;
}

void TestFrmMainExchanges::buttonsWaitWithTheExchange()
{
    QFETCH(QStringList, before);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QByteArray, firstCommand);
    QFETCH(QByteArray, secondCommand);
    Bench b;
    for (const char* command : {"#A\r", "#B\r", "*SNB001\r", "%C0\r", "%R1\r"})
        b.port.replies[command] = {"OK\r"};
    b.click(before);
    b.notices.clear();

    // Zero, then Span 50 ms later: the second button is greyed for the wait, so the click on it
    // visibly goes nowhere instead of being dropped in silence.
    bool enabledDuringWait = true;
    QTimer::singleShot(50, &b.window, [&] {
        enabledDuringWait = b.button(second)->isEnabled();
        QTest::mouseClick(b.button(second), Qt::LeftButton);
    });
    b.click({first});
    QVERIFY(!enabledDuringWait);
    QCOMPARE(b.port.writtenTexts().first(), firstCommand);
    QVERIFY(!b.port.writtenTexts().contains(secondCommand) || first == second);
    QCOMPARE(b.port.writtenTexts().count(firstCommand), 1);
    QTEST(int(b.notices.size()), "notices");
    QVERIFY(b.button(second)->isEnabled());

    b.port.writes.clear();
    b.click({second});
    QCOMPARE(b.port.writtenTexts().value(0), secondCommand);
}

void TestFrmMainExchanges::outputCalibrationWaitsAndIgnoresEnter()
{
    Bench b;
    b.port.replies["%Q0E40C\r"] = {"OK\r"};
    b.port.replies["%Q1E40C\r"] = {"OK\r"};
    QStringList buttonsEnabledDuringWait;
    bool anyDefault = false;
    qsizetype writesBeforeEnter = -1;
    qsizetype writesAfterEnter = -1;
    b.window.configureCalOut = [&](frmCalOut& dialog) {
        dialog.showNotice = [&](const Notice& n) { b.notices << n; };
        QTimer::singleShot(0, &dialog, [&] {
            auto* save = Control<QPushButton>(dialog, "cmdSetOut(0)");
            QTimer::singleShot(50, &dialog, [&] {
                for (QPushButton* button : dialog.findChildren<QPushButton*>())
                    if (button->isEnabled())
                        buttonsEnabledDuringWait << button->objectName();
                QTest::mouseClick(Control<QPushButton>(dialog, "cmdSetOut(1)"), Qt::LeftButton);
            });
            QTest::mouseClick(save, Qt::LeftButton);
            for (QPushButton* button : dialog.findChildren<QPushButton*>())
                anyDefault = anyDefault || button->autoDefault() || button->isDefault();

            // Enter, as when it dismissed the message, sends nothing again.
            writesBeforeEnter = b.port.writes.size();
            save->setFocus();
            QTest::keyClick(save, Qt::Key_Return);
            QTest::keyClick(&dialog, Qt::Key_Enter);
            writesAfterEnter = b.port.writes.size();
            QTest::mouseClick(Control<QPushButton>(dialog, "cmdExit"), Qt::LeftButton);
        });
    };
    b.click({"cmdCalibrate", "cmdCalibOut(0)"});

    QCOMPARE(buttonsEnabledDuringWait, QStringList{});
    QCOMPARE(writesAfterEnter, writesBeforeEnter);
    QVERIFY(!anyDefault);
    QCOMPARE(b.port.writtenTexts(), QByteArrayList({"%Q-\r", "%Q0E40C\r", "%Q+\r"}));
    QCOMPARE(b.titledNotices(), QStringList{"Settings: Calibration successful"});
}

void TestFrmMainExchanges::questionBeforeTheWriteTakesAReason_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("action"); // clicked twice: answered No, then Yes with a reason
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("question");
    QTest::newRow("zero") << QStringList{"cmdCalibrate"} << "cmdCalib(0)" << QByteArray("#A\r")
                          << "Settings: Calibrate SP Zero of EHA4-210315 A137?";
    QTest::newRow("span") << QStringList{"cmdCalibrate"} << "cmdCalib(5)" << QByteArray("#F\r")
                          << "Settings: Calibrate Level Span of EHA4-210315 A137?";
    QTest::newRow("output point") << QStringList{"cmdCalibrate", "cmdCalibOut(0)"} << "cmdSetOut(0)"
                                  << QByteArray("%Q0E40C\r")
                                  << "Settings: Save output 0% = 4mA at 3300 to EHA4-210315 A137?";
    QTest::newRow("serial number") << QStringList{"cmdSetup"} << "cmdSetupSend" << QByteArray("*SNB001\r")
                                   << "Edit SN: Write the serial number B001 to EHA4-210315 A137?";
}

// A calibration and a new serial number are asked for first: No sends nothing and leaves no row;
// Yes sends the command alone, and what was typed under the question goes with its row, as one line.
void TestFrmMainExchanges::questionBeforeTheWriteTakesAReason()
{
    QFETCH(QStringList, before);
    QFETCH(QString, action);
    QFETCH(QByteArray, command);
    Bench b;
    b.port.replies[command] = {"OK\r"};
    const QString typed = "valve sticks\r\n#A\r\x1b[2J after repair";
    b.reasonAnswers = {std::nullopt, typed};
    QByteArrayList writtenAfterNo;
    // The output points are saved in their own window, opened by the last click before.
    const bool inCalOut = action.startsWith("cmdSetOut");
    b.window.configureCalOut = [&](frmCalOut& dialog) {
        dialog.showNotice = [&](const Notice& n) { b.notices << n; };
        QTimer::singleShot(0, &dialog, [&] {
            QTest::mouseClick(Control<QPushButton>(dialog, action), Qt::LeftButton);
            writtenAfterNo = b.port.writtenTexts();
            QTest::mouseClick(Control<QPushButton>(dialog, action), Qt::LeftButton);
            dialog.accept();
        });
    };
    b.click(before);
    if (!inCalOut) {
        b.click({action});
        writtenAfterNo = b.port.writtenTexts();
        b.click({action});
    }

    QFETCH(QString, question);
    QCOMPARE(b.reasonQuestions, QStringList(2, question));
    QVERIFY2(!writtenAfterNo.contains(command), writtenAfterNo.join(' ').constData());
    QCOMPARE(b.port.writtenTexts().count(command), 1);
    // Only the command reached the line: nothing of the reason did.
    for (const QByteArray& written : b.port.writtenTexts())
        QVERIFY2(!written.contains("valve") && !written.contains("\x1b"), written.constData());
    const std::vector<StoredAction> actions = b.window.records().actions({});
    QCOMPARE(actions.size(), std::size_t(1));
    QCOMPARE(actions[0].entry.command + "\r", QString::fromLatin1(command));
    QCOMPARE(actions[0].entry.outcome, ServiceOutcome::Ok);
    QCOMPARE(actions[0].context.reason, QString("valve sticks #A [2J after repair"));
}

// The reason box under the real question: Enter there answers No, as the question's default; only
// Yes sends, and the reason typed for it is kept.
void TestFrmMainExchanges::enterInTheReasonBoxAnswersNo()
{
    Bench b;
    b.window.askYesNoWithReason = AskYesNoWithReason;
    b.port.replies["*SNB001\r"] = {"OK\r"};
    b.click({"cmdSetup"});
    QStringList shown; // the question's text, then the reason box's name, as the dialog shows them
    const auto answer = [&](bool yes) {
        QTimer::singleShot(0, &b.window, [&, yes] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return; // not asked: the checks below fail
            auto* box = dialog->findChild<QLineEdit*>("txtReason");
            const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
            shown << (labels.isEmpty() ? QString() : labels.front()->text())
                  << (box ? box->objectName() : "");
            if (!box) {
                dialog->reject();
                return;
            }
            box->setFocus();
            box->insert("pasted\nover two lines"); // as a paste puts it there
            if (yes)
                QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Yes),
                                  Qt::LeftButton);
            else
                QTest::keyClick(box, Qt::Key_Return);
            if (dialog->isVisible())
                dialog->reject(); // the test fails below rather than hang on a modal window
        });
        b.click({"cmdSetupSend"});
    };

    answer(false);
    QCOMPARE(shown, QStringList({"Write the serial number B001 to EHA4-210315 A137?", "txtReason"}));
    QVERIFY(!b.port.writtenTexts().contains("*SNB001\r"));
    QVERIFY(b.window.records().actions({}).empty());

    answer(true);
    QCOMPARE(b.port.writtenTexts().count("*SNB001\r"), 1);
    const std::vector<StoredAction> actions = b.window.records().actions({});
    QCOMPARE(actions.size(), std::size_t(1));
    QCOMPARE(actions[0].context.reason, QString("pasted over two lines"));
}

void TestFrmMainExchanges::damagedAccessCodeSettingKeepsSetupLocked()
{
    {
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Tessavar", "Tessavar");
        settings.setValue("service/accessCode", "7162"); // a code in the clear, as kept before
    }
    Bench b;
    bool asked = false;
    b.window.askAccessCode = [&] {
        asked = true;
        return QString("7162");
    };
    b.click({"cmdSetup"});
    QSettings(QSettings::IniFormat, QSettings::UserScope, "Tessavar", "Tessavar")
        .remove("service/accessCode");

    QVERIFY(!asked);
    QVERIFY(!b.control<QGroupBox>("FrameSetup")->isVisibleTo(&b.window));
    QCOMPARE(b.notices.size(), 1);
    const QString told = b.titledNotices().value(0);
    QVERIFY2(told.startsWith("Setup: ") && told.contains("service/accessCode"), qPrintable(told));
}

QTEST_MAIN(TestFrmMainExchanges)
#include "tst_frmMainExchanges.moc"
