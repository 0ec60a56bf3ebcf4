/*
 * Checks what Qt's accessibility layer reports for the program's controls: names, roles and values
 * of the custom-painted ones, the dial's value interface, the charts' summaries and tooltips
 * exposed as descriptions. Readings builds the main window on a FakeSerialPort, feeds it
 * controller replies and runs one LiveDisplayTick so the controls show them. Each test then looks
 * up QAccessibleInterface objects by control name and compares their texts with what the readings
 * imply. Every test builds its own window, so no state carries over between rows.
 */
#include "FakeSerialPort.h"
#include "MainWindowUnderTest.h"
#include "ReportChartWidget.h"
#include "SampleParameters.h"
#include "StepChartWidget.h"
#include "StepTrendWidget.h"
#include "frmCalOut.h"
#include "frmHistory.h"
#include "frmParameters.h"

#include "ConnectedController.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

// What a screen reader hears of the controls the program draws itself: a name and a value ("PV",
// "47.5 %") that follow the readings; and the tooltips a technician reads, which a screen reader
// tells as descriptions.
class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void drawnControlsTellNameAndValue_data();
    void drawnControlsTellNameAndValue();
    void valuesFollowTheReadings();
    void dialIsSetAsByItsKeys();
    void chartsTellWhatTheyShow();
    void tooltipsAnswerWhatThisIs_data();
    void tooltipsAnswerWhatThisIs();
};

namespace {

// The main window on a fake controller at port 3, showing SP 48.1 %, PV 47.5 %, the up valve open,
// the oil at 52.0 % and the alarm relay on.
struct Readings : MainWindowUnderTest<FakeSerialPort>
{
    // The readings are fed before the first tick, so every control already shows them when a test
    // starts.
    Readings()
    {
        port.placeController(3, "@1.07EHA4210315A137\r");
        window.load();
        show("C00481,00475,00006,10\r", "A00520,1\r");
    }
    // Both replies must be queued before the tick, which is when the window reads them.
    void show(const QByteArray& controlStatus, const QByteArray& level)
    {
        port.feed(controlStatus);
        port.feed(level);
        window.LiveDisplayTick();
    }
    QAccessibleInterface* reader(const QString& name) const
    {
        return QAccessible::queryAccessibleInterface(control(name));
    }
};

// At namespace scope; tests that have a local named value reach it as ::value.
QString value(QAccessibleInterface* reader)
{
    return reader->text(QAccessible::Value);
}

} // namespace

// Needed so the Role column can be added and fetched by QTest.
Q_DECLARE_METATYPE(QAccessible::Role)

void TestAccessibility::drawnControlsTellNameAndValue_data()
{
    // Values come out in tenths of a percent; the status reply's 00481 is read as 48.1 %.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("SP box") << "txtSP" << QAccessible::StaticText << "SP"
                            << "48.1 %";
    QTest::newRow("PV box") << "txtPV" << QAccessible::StaticText << "PV"
                            << "47.5 %";
    // 0.6 % is also 48.1 minus 47.5.
    QTest::newRow("error box") << "txtER" << QAccessible::StaticText << "Error"
                               << "0.6 %";
    QTest::newRow("level box") << "txtLV" << QAccessible::StaticText << "Level"
                               << "52.0 %";
    // The remote set point is still at its starting 0.0 % because nothing has set it.
    QTest::newRow("remote SP box") << "txtRSP" << QAccessible::StaticText << "Remote SP"
                                   << "0.0 %";
    QTest::newRow("cylinder") << "shpCylinder" << QAccessible::Graphic << "Cylinder"
                              << "piston at 47.5 %";
    QTest::newRow("piston") << "shpPiston" << QAccessible::Graphic << "Piston"
                            << "47.5 %";
    QTest::newRow("set point marker") << "imgSP" << QAccessible::Graphic << "Set point marker"
                                      << "48.1 %";
    QTest::newRow("tank") << "shpOil" << QAccessible::Graphic << "Oil tank"
                          << "oil at 52.0 %";
    QTest::newRow("oil") << "shpLevel" << QAccessible::Graphic << "Oil level"
                         << "52.0 %";
    QTest::newRow("UP lamp") << "shpUp" << QAccessible::Indicator << "UP"
                             << "on";
    QTest::newRow("DN lamp") << "shpDn" << QAccessible::Indicator << "DN"
                             << "off";
    QTest::newRow("RELAY lamp") << "shpRelay" << QAccessible::Indicator << "RELAY"
                                << "on";
    QTest::newRow("dial") << "picDial" << QAccessible::Dial << "Remote set point"
                          << "0.0 %";
    // The chart draws whole percent, halves to even.
    QTest::newRow("trend chart") << "pic" << QAccessible::Chart << "Trend chart"
                                 << "SP 48 %, PV 48 %";
}

void TestAccessibility::drawnControlsTellNameAndValue()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, value);
    // A fresh window for each row.
    Readings m;
    QAccessibleInterface* reader = m.reader(control);
    QVERIFY(reader);
    QCOMPARE(reader->role(), role);
    QCOMPARE(reader->text(QAccessible::Name), name);
    QCOMPARE(::value(reader), value);
}

void TestAccessibility::valuesFollowTheReadings()
{
    Readings m;
    // The interfaces are taken before the new readings arrive, so the checks show they report the
    // current values rather than values copied when they were made.
    QAccessibleInterface* pv = m.reader("txtPV");
    QAccessibleInterface* piston = m.reader("shpPiston");
    QAccessibleInterface* up = m.reader("shpUp");
    QAccessibleInterface* down = m.reader("shpDn");
    QAccessibleInterface* relay = m.reader("shpRelay");
    // PV 00123 is read as 12.3 %, and the last fields turn the up lamp off, the down lamp on and,
    // with ",0", the relay off.
    m.show("C00481,00123,00358,01\r", "A00520,0\r");
    QCOMPARE(value(pv), QString("12.3 %"));
    QCOMPARE(value(piston), QString("12.3 %"));
    QCOMPARE(value(up), QString("off"));
    QCOMPARE(value(down), QString("on"));
    QCOMPARE(value(relay), QString("off"));
    // The controller is lost: the boxes show no reading, and say so.
    m.port.vanish();
    // One more tick is needed for the window to notice the port is gone.
    m.window.LiveDisplayTick();
    QCOMPARE(value(pv), QString("no reading"));
}

void TestAccessibility::dialIsSetAsByItsKeys()
{
    Readings m;
    QAccessibleInterface* dial = m.reader("picDial");
    QAccessibleValueInterface* range = dial->valueInterface();
    QVERIFY(range);
    QCOMPARE(range->minimumValue().toDouble(), 0.0);
    QCOMPARE(range->maximumValue().toDouble(), 100.0);
    QCOMPARE(range->minimumStepSize().toDouble(), 0.1);
    // PageUp moves by 1.0 %, ten times the minimum step of 0.1.
    QTest::keyClick(m.control("picDial"), Qt::Key_PageUp);
    QCOMPARE(range->currentValue().toDouble(), 1.0);
    QCOMPARE(value(dial), QString("1.0 %"));
    // The remote SP box follows the dial.
    QCOMPARE(value(m.reader("txtRSP")), QString("1.0 %"));

    // A screen reader sets it through the same path as the keys and the arrows: within 0 to 100 %.
    range->setCurrentValue(25.0);
    // The text is four digits in tenths: 25.0 % becomes 0250.
    QCOMPARE(m.window.remote().RemoteSetPointText, QString("0250"));
    QCOMPARE(value(dial), QString("25.0 %"));
    range->setCurrentValue(150.0);
    // 150 is clamped to the top of the range, 100.0 %, which gives 1000.
    QCOMPARE(m.window.remote().RemoteSetPointText, QString("1000"));
    range->setCurrentValue(qQNaN());
    // NaN is ignored, so the text stays at 1000.
    QCOMPARE(m.window.remote().RemoteSetPointText, QString("1000"));
    // Moving the dial sends no remote set point command while remote control is off.
    for (const QByteArray& written : m.port.writtenTexts())
        QVERIFY2(!written.startsWith("%RS"), written.constData()); // remote control is off
}

void TestAccessibility::chartsTellWhatTheyShow()
{
    StepChartWidget step;
    QAccessibleInterface* stepReader = QAccessible::queryAccessibleInterface(&step);
    QCOMPARE(stepReader->role(), QAccessible::Chart);
    QCOMPARE(stepReader->text(QAccessible::Name), QString("Step response chart"));
    QCOMPARE(value(stepReader), QString("no samples"));
    // The first field is in milliseconds: 300 is reported as 0.3 s, and the value describes the
    // last sample.
    const std::vector<ResponseSample> samples = {{0, 20.0, 19.5, 0}, {300, 40.0, 31.2, 1}};
    step.show(&samples, 10.0);
    QCOMPARE(value(stepReader), QString("2 samples; at 0.3 s SP 40.0 %, PV 31.2 %"));

    ReportChartWidget report;
    QAccessibleInterface* reportReader = QAccessible::queryAccessibleInterface(&report);
    QCOMPARE(reportReader->text(QAccessible::Name), QString("Recording chart"));
    auto recording = std::make_unique<HistoryBuffer>();
    // Only the count is set; the value reports it as "42 samples".
    recording->count = 42;
    report.plot(*recording);
    QCOMPARE(value(reportReader), QString("42 samples"));

    StepTrendWidget trend;
    QAccessibleInterface* trendReader = QAccessible::queryAccessibleInterface(&trend);
    QCOMPARE(trendReader->text(QAccessible::Name), QString("Step test trend"));
    QCOMPARE(value(trendReader), QString("0 complete step tests"));
    // One default point switches the text to the singular "step test".
    trend.show({StepTrendPoint{}});
    QCOMPARE(value(trendReader), QString("1 complete step test"));
}

void TestAccessibility::tooltipsAnswerWhatThisIs_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("says"); // a part of the tooltip
    QTest::newRow("raise") << "main"
                           << "cmdUp"
                           << "Raises the remote set point by 0.1 %";
    QTest::newRow("lower") << "main"
                           << "cmdDown"
                           << "Lowers the remote set point by 0.1 %";
    QTest::newRow("UP") << "main"
                        << "Label4"
                        << "up valve";
    QTest::newRow("UP lamp") << "main"
                             << "shpUp"
                             << "up valve";
    QTest::newRow("DN lamp") << "main"
                             << "shpDn"
                             << "down valve";
    QTest::newRow("RELAY lamp") << "main"
                                << "shpRelay"
                                << "alarm relay";
    QTest::newRow("connected") << "main"
                               << "lblConnect"
                               << "a controller answers";
    QTest::newRow("receive lamp") << "main"
                                  << "shpRx"
                                  << "controller answers";
    QTest::newRow("transmit lamp") << "main"
                                   << "shpTx"
                                   << "command goes";
    QTest::newRow("pointer readout") << "report"
                                     << "lblPos"
                                     << "seconds from the start";
    QTest::newRow("value readout") << "report"
                                   << "lblVal"
                                   << "(SP)";
    QTest::newRow("sample count") << "report"
                                  << "lblPoints"
                                  << "Samples in the recording";
    QTest::newRow("output count") << "output calibration"
                                  << "txtValue"
                                  << "in counts (1000 to 20000)";
    QTest::newRow("coarse step") << "output calibration"
                                 << "optCoarse"
                                 << "100 counts";
    QTest::newRow("raise output") << "output calibration"
                                  << "cmdUp"
                                  << "Raises the output";
    QTest::newRow("coarse control") << "parameters"
                                    << "txtPara(0)"
                                    << "In %, 0.1 to 20.0.";
    QTest::newRow("coarse control label") << "parameters"
                                          << "Label1(0)"
                                          << "In %, 0.1 to 20.0.";
    QTest::newRow("fine control") << "parameters"
                                  << "txtPara(3)"
                                  << "In %, 0.1 to 10.0.";
    QTest::newRow("pulse delay") << "parameters"
                                 << "txtPara(6)"
                                 << "In ms, 25 to 175.";
}

void TestAccessibility::tooltipsAnswerWhatThisIs()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, says);
    // controller is declared before shown, so the calibration form is destroyed before the link it
    // was given.
    std::unique_ptr<Readings> main;
    std::unique_ptr<ConnectedController> controller;
    std::unique_ptr<QWidget> shown;
    auto recording = std::make_unique<HistoryBuffer>();
    if (window == "main") {
        main = std::make_unique<Readings>();
    } else if (window == "report") {
        shown = std::make_unique<frmHistory>(*recording, "/records/stroke.txt");
    } else if (window == "output calibration") {
        controller = std::make_unique<ConnectedController>();
        shown = std::make_unique<frmCalOut>(controller->link, false);
    } else {
        shown = std::make_unique<frmParameters>(SampleParameters(), SampleController());
    }
    // The control is looked up by name in whichever window this row built.
    QWidget* w = Control<QWidget>(main ? static_cast<QWidget&>(main->window) : *shown, control);
    QVERIFY2(w->toolTip().contains(says), qPrintable(w->toolTip()));
    // A screen reader tells the tooltip as the control's description.
    QCOMPARE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description), w->toolTip());
}

// A full QApplication, since these tests create widgets.
QTEST_MAIN(TestAccessibility)
#include "tst_Accessibility.moc"
