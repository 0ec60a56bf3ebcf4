/*
 * Keyboard checks for the main window in several states and for its dialogs. Each data row carries
 * a WindowMaker, a function that builds a fresh window only when the row runs. It returns the
 * window as a shared_ptr<QWidget> that shares ownership with a bench, so one pointer keeps the
 * window and what it works on alive together. MainBench puts a fake controller on the line and
 * answers the window's dialogs in code. The tests cover Alt keys that differ, Esc and Enter in
 * dialogs, and dial keys compared step for step with the arrow buttons. They also check that set
 * points are sent only in remote control, that the dial draws its focus, and the Tab order.
 */
#include "ConnectedController.h"
#include "DialWidget.h"
#include "FakeSerialPort.h"
#include "Language.h"
#include "MainWindowUnderTest.h"
#include "NoticeBox.h"
#include "PlantChannel.h"
#include "RecordRows.h"
#include "RecordsSharing.h"
#include "SampleParameters.h"
#include "ServerDialog.h"
#include "ServiceRecorder.h"
#include "ShapeWidget.h"
#include "frmCalOut.h"
#include "frmDevices.h"
#include "frmDiagnostics.h"
#include "frmHistory.h"
#include "frmParameters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// The windows work from the keyboard: every button has an Alt key that no other button pressable at
// the same time has, Esc closes a dialog and the report, Enter presses only a button that sends
// nothing, the dial takes the arrow keys, and Tab goes through a window in reading order.
class TestKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Every row starts in English, whatever language the row before it switched to.
    void cleanup() { UseEnglish(); }
    void everyButtonHasAnAltKeyOfItsOwn_data();
    void everyButtonHasAnAltKeyOfItsOwn();
    void escapeCloses_data();
    void escapeCloses();
    void enterPressesNoButtonThatSends_data();
    void enterPressesNoButtonThatSends();
    void dialKeysStepAsTheArrowButtons_data();
    void dialKeysStepAsTheArrowButtons();
    void dialKeysReachTheControllerOnlyInRemoteControl();
    void dialShowsItsFocus();
    void tabFollowsTheLayout_data();
    void tabFollowsTheLayout();

private:
    QTemporaryDir settings_;
};

namespace {

// A window under test, with whatever it works on kept alive beside it.
using OpenWindow = std::shared_ptr<QWidget>;
using WindowMaker = std::function<OpenWindow()>;

// shared_ptr's aliasing constructor: the result points at window but owns holder, so the holder,
// and the window inside it, goes when the last copy does. window must live inside the holder.
template <typename Holder> OpenWindow keep(std::shared_ptr<Holder> holder, QWidget* window)
{
    return OpenWindow(std::move(holder), window);
}

// The main window, loaded, on a fake controller at port 3 that takes remote control; none on the
// line when absent. Its dialogs are answered without being shown.
struct MainBench : MainWindowUnderTest<FakeSerialPort>
{
    explicit MainBench(bool controller = true)
    {
        if (controller) {
            // A controller at port 3 that answers with its identity, each reply 10 ms late.
            port.placeController(3, "@1.07EHA4210315A137\r");
            port.replyDelayMs = 10;
            // These three commands are answered OK, so switching into remote control succeeds.
            for (const char* command : {"%C0\r", "%R1\r", "%C1\r"})
                port.replies[command] = {"OK\r"};
        }
        // The access code, the save path and every yes-or-no are answered without a dialog, so no
        // modal window stops a test; every question gets yes.
        window.askAccessCode = [] { return QString("7162"); };
        window.askSavePath = [] { return QString(); };
        window.askYesNo = [](const QString&, const QString&) { return true; };
        // Loaded only after the answers are set, so anything load asks is already answered.
        window.load();
        // What load wrote is dropped, so a test sees only the writes it caused.
        port.writes.clear();
    }
};

// The main window after these buttons were clicked.
WindowMaker mainWindow(QStringList clicks, bool controller = true)
{
    // Captures by value and builds a new bench on every call, so each row, and each run of a row,
    // gets its own window, already clicked into its state.
    return [clicks, controller] {
        auto bench = std::make_shared<MainBench>(controller);
        bench->click(clicks);
        return keep(bench, &bench->window);
    };
}

struct CalOutBench
{
    ConnectedController controller;
    // The controller is declared first, so its link exists before the window built on it and
    // outlives it.
    frmCalOut window{controller.link, false};
};

struct DiagnosticsBench
{
    PlantChannel plant;
    QTemporaryDir dir;
    OpenedStore store{dir.filePath("records.sqlite")};
    ServiceRecorder recorder{store};
    frmDiagnostics window{plant, SampleController(), recorder};
};

struct DevicesBench
{
    QTemporaryDir dir;
    RecordsSharing sharing{dir.filePath("records.sqlite")};
    frmDevices window{dir.filePath("records.sqlite")};
    // Both members open the same records file; the window is given the sharing only once both are
    // built.
    DevicesBench() { window.useSharing(sharing); }
};

struct ServerBench
{
    QTemporaryDir dir;
    RecordsSharing sharing{dir.filePath("records.sqlite")};
    ServerDialog window{sharing};
};

struct ReportBench
{
    HistoryBuffer report;
    // The report is made with new and held by a QPointer. If it deletes itself on closing, the
    // pointer turns null and the delete in the destructor does nothing; otherwise the destructor
    // deletes it.
    QPointer<frmHistory> window = new frmHistory(report, "/records/stroke.txt");
    ~ReportBench() { delete window.data(); }
};

OpenWindow parameters()
{
    // The parameter window works on copies it is given, so it needs no bench and is owned
    // directly.
    return std::make_shared<frmParameters>(SampleParameters(), SampleController());
}

OpenWindow outputCalibration()
{
    auto bench = std::make_shared<CalOutBench>();
    return keep(bench, &bench->window);
}

OpenWindow diagnostics()
{
    auto bench = std::make_shared<DiagnosticsBench>();
    return keep(bench, &bench->window);
}

OpenWindow devices()
{
    auto bench = std::make_shared<DevicesBench>();
    return keep(bench, &bench->window);
}

OpenWindow server()
{
    auto bench = std::make_shared<ServerBench>();
    return keep(bench, &bench->window);
}

OpenWindow report()
{
    auto bench = std::make_shared<ReportBench>();
    return keep(bench, bench->window.data());
}

OpenWindow noticeBox()
{
    return NoticeBox(nullptr, WarningNotice("The file could not be written.", "Save"));
}

// Which buttons must differ in their Alt keys: all of the window's, or those that can be pressed
// now (shown and enabled), where the window locks some while others work.
enum class KeysDiffer { InWholeWindow, AmongPressable };

// Relative to the window, so it holds before the window is ever shown: it asks whether the control
// would be seen and could be used.
bool pressable(const QWidget* control, const QWidget* window)
{
    return control->isVisibleTo(window) && control->isEnabledTo(window);
}

// The first control Tab reaches in the window: where the user types.
QWidget* firstControl(QWidget* window)
{
    // Walks the focus chain once around, from the window back to it. Tab bars are passed over so
    // the result is a field. With no such control, the window itself gets the keys.
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && pressable(w, window) && !qobject_cast<QTabBar*>(w))
            return w;
    return window;
}

} // namespace

// Both types are data columns, so Qt's meta-type system must know them.
Q_DECLARE_METATYPE(WindowMaker)
Q_DECLARE_METATYPE(KeysDiffer)

void TestKeyboard::initTestCase()
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
}

void TestKeyboard::everyButtonHasAnAltKeyOfItsOwn_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<KeysDiffer>("differ");
    QTest::addColumn<bool>("german");
    using enum KeysDiffer;
    // The German captions choose their Alt keys anew: the same rules hold for them.
    for (const bool german : {false, true}) {
        // German rows get ", German" after their name, e.g. "report, German".
        const auto row = [german](const char* name) -> QTestData& {
            return QTest::addRow("%s%s", name, german ? ", German" : "");
        };
        // The main window locks some buttons while others work, so only the pressable ones must
        // differ; each dialog must differ in all its buttons.
        row("main, no controller") << mainWindow({}, false) << AmongPressable << german;
        row("main, connected") << mainWindow({}) << AmongPressable << german;
        row("main, scanning") << mainWindow({"cmdRun"}) << AmongPressable << german;
        row("main, monitor") << mainWindow({"cmdMonitor"}) << AmongPressable << german;
        row("main, remote control") << mainWindow({"cmdRemoteControl"}) << AmongPressable << german;
        row("main, calibration") << mainWindow({"cmdCalibrate"}) << AmongPressable << german;
        row("main, setup") << mainWindow({"cmdSetup"}) << AmongPressable << german;
        row("main, recording paused") << mainWindow({"cmdRecord", "cmdPause"}) << AmongPressable << german;
        row("parameters") << WindowMaker(parameters) << InWholeWindow << german;
        row("output calibration") << WindowMaker(outputCalibration) << InWholeWindow << german;
        row("diagnostics") << WindowMaker(diagnostics) << InWholeWindow << german;
        row("report") << WindowMaker(report) << InWholeWindow << german;
        row("devices") << WindowMaker(devices) << InWholeWindow << german;
        row("records server") << WindowMaker(server) << InWholeWindow << german;
        row("notice") << WindowMaker(noticeBox) << InWholeWindow << german;
    }
}

void TestKeyboard::everyButtonHasAnAltKeyOfItsOwn()
{
    QFETCH(WindowMaker, make);
    QFETCH(KeysDiffer, differ);
    QFETCH(bool, german);
    if (german)
        QVERIFY(UseLanguage(QLocale(QLocale::German, QLocale::Germany)));
    const OpenWindow window = make();
    QHash<QKeySequence, QString> owners;
    int keyed = 0;
    auto own = [&](QWidget* control, const QString& caption) {
        // A button whose caption has no letter (the "?") has a shortcut of its own.
        const auto* button = qobject_cast<QAbstractButton*>(control);
        // The key comes from the caption's ampersand. A caption without one, such as "?", falls
        // back on the button's own shortcut. A label has no such fallback.
        const QKeySequence key = !QKeySequence::mnemonic(caption).isEmpty() || !button
                                     ? QKeySequence::mnemonic(caption)
                                     : button->shortcut();
        // Every captioned button needs a key, whether or not it can be pressed now.
        QVERIFY2(!key.isEmpty(), qPrintable(control->objectName() + ": " + caption));
        ++keyed;
        // A hidden or disabled button still counts as keyed but claims no key, so two buttons
        // never pressable at the same time may share one.
        if (differ == KeysDiffer::AmongPressable && !pressable(control, window.get()))
            return;
        // value() gives an empty caption for an unowned key. With "&Save" and "&Start" both
        // pressable, the second fails with "Alt+S: &Save and &Start".
        const QString owner = owners.value(key);
        QVERIFY2(owner.isEmpty(), qPrintable(key.toString() + ": " + owner + " and " + caption));
        owners.insert(key, caption);
    };
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // Without a caption: a part of another control (a table's corner, a tab bar's arrows), or a
        // picture button, which Tab reaches and which tells a screen reader what it is instead.
        if (button->text().isEmpty()) {
            // An uncaptioned button passes if Tab never reaches it, if it sits in a tab bar, or if
            // it has an accessible name.
            QVERIFY2(!(button->focusPolicy() & Qt::TabFocus) ||
                         qobject_cast<QTabBar*>(button->parentWidget()) ||
                         !button->accessibleName().isEmpty(),
                     qPrintable(button->objectName()));
            continue;
        }
        own(button, button->text());
        // A QVERIFY2 failing inside the lambda leaves only the lambda, so the loop checks after
        // each call and stops at the first failure.
        if (QTest::currentTestFailed())
            return;
    }
    // A label's Alt key goes to its box: it must not take a button's.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // Only a label that passes its key to a box and has an ampersand takes part; other labels
        // have no key to clash.
        if (label->buddy() && label->text().contains('&'))
            own(label, label->text());
        if (QTest::currentTestFailed())
            return;
    }
    // A window with no keyed control at all fails rather than passing with nothing checked.
    QVERIFY(keyed > 0);
}

void TestKeyboard::escapeCloses_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::newRow("parameters") << WindowMaker(parameters);
    QTest::newRow("output calibration") << WindowMaker(outputCalibration);
    QTest::newRow("diagnostics") << WindowMaker(diagnostics);
    QTest::newRow("devices") << WindowMaker(devices);
    QTest::newRow("records server") << WindowMaker(server);
    QTest::newRow("report") << WindowMaker(report);
}

void TestKeyboard::escapeCloses()
{
    QFETCH(WindowMaker, make);
    const OpenWindow window = make();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QPointer<QWidget> shown = window.get(); // the report goes once closed
    // Esc goes to the control that would have focus, not to the window, as it would when a user
    // presses it.
    QTest::keyClick(firstControl(window.get()), Qt::Key_Escape);
    // Either the window was destroyed or it is hidden.
    QVERIFY(!shown || !shown->isVisible());
    // Esc must reject the dialog, not accept it.
    if (auto* dialog = qobject_cast<QDialog*>(shown.data()))
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
}

void TestKeyboard::enterPressesNoButtonThatSends_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QString>("defaultButton"); // empty: Enter presses none
    QTest::newRow("parameters") << WindowMaker(parameters) << "";
    QTest::newRow("output calibration") << WindowMaker(outputCalibration) << "";
    QTest::newRow("diagnostics") << WindowMaker(diagnostics) << "";
    QTest::newRow("devices") << WindowMaker(devices) << "";
    // Only the records server has a default button, and its caption is "&OK".
    QTest::newRow("records server") << WindowMaker(server) << "&OK";
}

void TestKeyboard::enterPressesNoButtonThatSends()
{
    QFETCH(WindowMaker, make);
    QFETCH(QString, defaultButton);
    const OpenWindow window = make();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QStringList defaults;
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->isDefault() || (defaultButton.isEmpty() && button->autoDefault()))
            defaults << button->text();
    QCOMPARE(defaults, defaultButton.isEmpty() ? QStringList() : QStringList{defaultButton});
    if (!defaultButton.isEmpty())
        return;
    // Enter where the user types leaves the window as it was.
    QTest::keyClick(firstControl(window.get()), Qt::Key_Return);
    QTest::keyClick(firstControl(window.get()), Qt::Key_Enter);
    QVERIFY(window->isVisible());
    // The parameter window must report no change after the keys.
    if (auto* parameterWindow = qobject_cast<frmParameters*>(window.get()))
        QVERIFY(!parameterWindow->change());
}

void TestKeyboard::dialKeysStepAsTheArrowButtons_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("clicks"); // the same steps by the arrow buttons
    QTest::addColumn<QString>("setPoint");   // the text that is sent
    auto up = [](int times) { return QStringList(times, "cmdUp"); };
    auto down = [](int times) { return QStringList(times, "cmdDown"); };
    // Up and Right each step up one, Down and Left step down one: three up and one down leave 2,
    // sent as "0002".
    QTest::newRow("arrows") << QList<int>{Qt::Key_Up, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}
                            << up(3) + down(1) << "0002";
    // Page Up steps ten: 10 + 10 − 1 = 19.
    QTest::newRow("page up") << QList<int>{Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_Down} << up(20) + down(1)
                             << "0019";
    // Page Down from 1 stops at 0, and the keys down after it leave it there; twelve clicks down
    // from 1 reach the same 0.
    QTest::newRow("stops at 0") << QList<int>{Qt::Key_Up, Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Left}
                                << up(1) + down(12) << "0000";
    // 110 Page Ups ask for 1100 steps and 1001 clicks for 1001, but both stop at 1000.
    QTest::newRow("stops at 100 %") << QList<int>(110, Qt::Key_PageUp) << up(1001) << "1000";
}

void TestKeyboard::dialKeysStepAsTheArrowButtons()
{
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, clicks);
    QFETCH(QString, setPoint);
    // Two windows, one driven by keys and one by buttons; all their results must be equal.
    MainBench byKeys;
    MainBench byButtons;
    auto* dial = byKeys.control<DialWidget>("picDial");
    for (int key : keys)
        QTest::keyClick(dial, Qt::Key(key));
    byButtons.click(clicks);

    QCOMPARE(byKeys.window.remote().RemoteSetPointText, setPoint);
    QCOMPARE(byButtons.window.remote().RemoteSetPointText, setPoint);
    // The shown set point and the knob's place must match too, not only the text that is sent.
    QCOMPARE(byKeys.text("txtRSP"), byButtons.text("txtRSP"));
    QCOMPARE(dial->knob()->pos(), byButtons.control<DialWidget>("picDial")->knob()->pos());
    // With a modifier the key is another shortcut's: the dial stays.
    QTest::keyClick(dial, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(byKeys.window.remote().RemoteSetPointText, setPoint);
}

void TestKeyboard::dialKeysReachTheControllerOnlyInRemoteControl()
{
    MainBench m;
    auto* dial = m.control<DialWidget>("picDial");
    // Every write that starts with "%RS", in the order it was written.
    auto setPointsSent = [&] {
        QByteArrayList sent;
        for (const QByteArray& text : m.port.writtenTexts())
            if (text.startsWith("%RS"))
                sent << text;
        return sent;
    };
    QTest::keyClick(dial, Qt::Key_PageUp);
    // Remote control is off: the set point timer does not run, and a few of its periods go by unused.
    QVERIFY(!m.window.remote().tmrRScan().isActive());
    // Three of the timer's periods, long enough for it to have sent had it been running.
    QTest::qWait(3 * m.window.remote().tmrRScan().interval());
    QCOMPARE(setPointsSent(), QByteArrayList());

    // Switching on shows one notice. The value already set by Page Up, 10, is sent as soon as the
    // timer runs.
    m.click({"cmdRemoteControl"});
    QCOMPARE(m.noticeTexts(), QStringList{"Remote Control Mode ON"});
    QTRY_VERIFY(setPointsSent().contains("%RS0010\r"));
    // One step down from 10 must be sent as 9.
    QTest::keyClick(dial, Qt::Key_Down);
    QTRY_COMPARE(setPointsSent().last(), QByteArray("%RS0009\r"));
}

void TestKeyboard::dialShowsItsFocus()
{
    MainBench m;
    m.window.show();
    // Waits for the window to be active, because a widget in an inactive window does not take
    // focus.
    m.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m.window));
    auto* dial = m.control<DialWidget>("picDial");
    const QImage unfocused = dial->grab().toImage();
    dial->setFocus(Qt::TabFocusReason);
    QVERIFY(dial->hasFocus());
    QVERIFY(dial->grab().toImage() != unfocused);
    // Once focus moves to another control, the dial draws exactly as it did before it had it.
    m.button("cmdRun")->setFocus(Qt::TabFocusReason);
    QVERIFY(!dial->hasFocus());
    QCOMPARE(dial->grab().toImage(), unfocused);
}

void TestKeyboard::tabFollowsTheLayout_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QStringList>("order"); // the controls Tab reaches, from the first
    // The main window's buttons in the order Tab reaches them from the first, with picDial among
    // the controls.
    QTest::newRow("main") << mainWindow({})
                          << QStringList{
                                 "cmdPause",       "cmdRecord",      "cmdCalibrate", "cmdRemoteControl",
                                 "cmdParameters",  "cmdDiagnostics", "cmdMonitor",   "cmdSetup",
                                 "cmdReport",      "cmdDevices",     "txtSetup",     "cmdSetupSend",
                                 "cmdCancelSetup", "cmdCalib(0)",    "cmdCalib(2)",  "cmdCalib(4)",
                                 "cmdCalib(1)",    "cmdCalib(3)",    "cmdCalib(5)",  "cmdCalibOut(0)",
                                 "cmdCalibOut(1)", "picDial",        "cmdUp",        "cmdDown",
                                 "cmdHelp",        "cmdRun"};
    QTest::newRow("parameters") << WindowMaker(parameters)
                                << QStringList{"txtPara(0)", "txtPara(2)",  "txtPara(1)", "txtPara(3)",
                                               "txtPara(4)", "txtPara(6)",  "txtPara(5)", "cmbSPFail",
                                               "cmbPVFail",  "txtPassWord", "cmdUpdate",  "cmdLoad",
                                               "cmdSave",    "cmdModify",   "cmdCancel"};
    QTest::newRow("output calibration")
        << WindowMaker(outputCalibration)
        << QStringList{"cmdUp",        "cmdDown",      "optCoarse",    "optFine",
                       "optMinute",    "txtValue",     "cmdSetOut(0)", "cmdSetOut(1)",
                       "cmdSetOut(2)", "cmdSetOut(3)", "cmdSetOut(4)", "cmdExit"};
    QTest::newRow("diagnostics") << WindowMaker(diagnostics)
                                 << QStringList{"tabDiagnostics",   "txtStart",      "txtEnd",
                                                "txtStep",          "txtHold",       "chkRoundTrip",
                                                "txtTolerance",     "txtTimeout",    "txtSettle",
                                                "txtSequence",      "cmdSmallSteps", "txtCustomer",
                                                "txtTag",           "txtTechnician", "cmdStart",
                                                "cmdStop",          "cmdSave",       "cmdCompare",
                                                "cmdClearBaseline", "grdResults",    "chkShowAll",
                                                "cmdExport",        "grdLog"};
    QTest::newRow("devices") << WindowMaker(devices)
                             << QStringList{"txtSearch", "grdDevices", "cmdServer", "tabDevice",   "cboKind",
                                            "dtpFrom",   "cmdExport",  "cmdReport", "grdTimeline", "cboLeft",
                                            "cboRight",  "grdCompare", "grdTests",  "cmdReference"};
    QTest::newRow("records server") << WindowMaker(server)
                                    << QStringList{"txtUrl", "cboPull", "txtPassword", "&OK", "&Cancel"};
    QTest::newRow("report") << WindowMaker(report)
                            << QStringList{"cmdTravelUp", "cmdTravelDown", "cmdExport", "cmdClose"};
}

void TestKeyboard::tabFollowsTheLayout()
{
    QFETCH(WindowMaker, make);
    QFETCH(QStringList, order);
    const OpenWindow window = make();
    QStringList reached;
    // Walks the focus chain once around the window. A button without an object name, such as a
    // button box's, is recorded by its caption instead.
    for (QWidget* w = window->nextInFocusChain(); w != window.get(); w = w->nextInFocusChain()) {
        // Qt's own parts of a control (a tab bar's, a date box's) go with it.
        const bool part = w->objectName().startsWith("qt_") || qobject_cast<QTabBar*>(w->parentWidget());
        if ((w->focusPolicy() & Qt::TabFocus) && !part) {
            const auto* button = qobject_cast<QAbstractButton*>(w);
            reached << (w->objectName().isEmpty() && button ? button->text() : w->objectName());
        }
    }
    QCOMPARE(reached, order);
}

QTEST_MAIN(TestKeyboard)
#include "tst_Keyboard.moc"
