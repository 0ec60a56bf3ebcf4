/*
 * Checks the main window's controls against layout numbers written out in twips and divided by 15
 * into pixels. Each test builds frmMain on a SimulatedPort at port 3. The reading tests first set
 * the simulated piston and local set point, then call load() and click cmdRun. They wait for txtSP
 * and txtPV to show the reading before checking where the marker and piston sit. The scaling tests
 * show the window through showAt at a new size, compare geometry, font and icon sizes with those
 * recorded at the laid-out size, and then return to that size.
 */
#include "SimulatedPort.h"
#include "frmMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The main window against the numbers of its layout, in twips (15 to a pixel), written out here
// rather than computed by the code that places the controls.
class TestLayout : public QObject
{
    Q_OBJECT
private slots:
    void controlsSitWhereLaidOut_data();
    void controlsSitWhereLaidOut();
    void markerAndPistonFollowTheReadings_data();
    void markerAndPistonFollowTheReadings();
    void setupCoversCalibration();
    void twiceTheSizeDoublesEveryControl_data();
    void twiceTheSizeDoublesEveryControl();
    void widerWindowCentresTheLayout();
    void shapesFollowTheReadingsAtTwiceTheSize();
};

namespace {
// Finds a control by object name anywhere below the window. A missing name aborts the whole run
// with qFatal rather than failing one row, since every later step would use a null pointer.
QWidget* child(QWidget& window, const QString& name)
{
    auto* w = window.findChild<QWidget*>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

// The main window shown at size, with its controls placed for it.
void showAt(QWidget& window, QSize size)
{
    // The window must be exposed before it is resized, so the resize acts on a real window.
    // QTRY_COMPARE waits for the new size to land, and processEvents lets the control placing that
    // follows it run before the caller reads any geometry.
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window did not show");
    window.resize(size);
    QTRY_COMPARE(window.size(), size);
    QCoreApplication::processEvents();
}
} // namespace

void TestLayout::controlsSitWhereLaidOut_data()
{
    QTest::addColumn<QString>("container");
    // Each row's tag is the object name the test looks up, and container is the name of that
    // control's direct parent.
    QTest::addColumn<QRect>("twips"); // left, top inside the container; width, height

    // Frame1 at (240, 120) twips sized 14775 by 7455 becomes (16, 8) sized 985 by 497 pixels.
    QTest::newRow("Frame1") << "frmMain" << QRect(240, 120, 14775, 7455);
    QTest::newRow("shpCylinder") << "Frame1" << QRect(840, 480, 2295, 4335);
    QTest::newRow("shpOil") << "Frame1" << QRect(3360, 3000, 975, 1815);
    QTest::newRow("Frame3") << "Frame1" << QRect(3360, 240, 2535, 2295);
    QTest::newRow("txtSP") << "Frame3" << QRect(1200, 360, 1095, 495);
    QTest::newRow("Frame11") << "Frame1" << QRect(6120, 240, 8415, 4335);
    QTest::newRow("pic") << "Frame11" << QRect(120, 240, 8175, 3615);
    QTest::newRow("cmdRecord") << "Frame11" << QRect(3840, 3960, 855, 255);
    QTest::newRow("FrameCalib") << "Frame1" << QRect(6120, 4680, 3975, 2055);
    QTest::newRow("picDial") << "Frame1" << QRect(10200, 4680, 3135, 2775);
    QTest::newRow("txtRSP") << "Frame1" << QRect(13440, 5040, 1095, 495);
    QTest::newRow("FrameControlPanel") << "Frame1" << QRect(840, 4920, 3735, 2295);
    QTest::newRow("cmdCalibrate") << "FrameControlPanel" << QRect(240, 360, 1455, 495);
    QTest::newRow("cmdDiagnostics") << "FrameControlPanel" << QRect(1920, 960, 1455, 495);
    QTest::newRow("cmdSetup") << "FrameControlPanel" << QRect(1920, 1560, 1455, 495);
    QTest::newRow("cmdReport") << "Frame1" << QRect(4680, 5040, 1335, 495);
    // FrameConnect and cmdHelp sit in Frame10 and Frame2, not Frame1. The parent check catches a
    // control moved to another frame even if its offsets are unchanged.
    QTest::newRow("FrameConnect") << "Frame10" << QRect(240, 240, 3735, 1455);
    QTest::newRow("cmdRun") << "FrameConnect" << QRect(240, 360, 1455, 495);
    QTest::newRow("lblConnect") << "FrameConnect" << QRect(1920, 360, 1455, 255);
    QTest::newRow("cmdHelp") << "Frame2" << QRect(6120, 1200, 495, 495);
}

void TestLayout::controlsSitWhereLaidOut()
{
    QFETCH(QString, container);
    QFETCH(QRect, twips);
    // Geometry is checked right after construction, without load() or show().
    SimulatedPort port(3);
    frmMain window(port);
    QWidget* control = child(window, QString::fromLatin1(QTest::currentDataTag()));
    // Compared by object name; the expected offsets are relative to this parent, as
    // QWidget::geometry is.
    QCOMPARE(control->parentWidget()->objectName(), container);
    // Every number above is a whole number of pixels.
    QCOMPARE(control->geometry(),
             QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
}

void TestLayout::markerAndPistonFollowTheReadings_data()
{
    // The simulated piston rests at its set point. Marker top: (100 - SP) x 4335 / 100 + 240 twips;
    // piston top: (100 - PV) x 4080 / 100 + 480 twips, both inside Frame1.
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("markerTop"); // pixels
    QTest::addColumn<int>("pistonTop");
    // At 90 % the marker top is 10 x 43.35 + 240 = 673.5 twips, or 44.9 pixels, expected as 45.
    // The piston top is 10 x 40.8 + 480 = 888 twips, or 59.2 pixels, expected as 59. So tops go to
    // the nearest pixel.
    QTest::newRow("90 %") << 90.0 << 45 << 59;   // 673.5 and 888 twips
    // The piston top of 3744 / 15 = 249.6 pixels is expected as 250, where truncating would give
    // 249.
    QTest::newRow("20 %") << 20.0 << 247 << 250; // 3708 and 3744 twips
    QTest::newRow("0 %") << 0.0 << 305 << 304;   // 4575 and 4560 twips: the bottom of the cylinder
    QTest::newRow("100 %") << 100.0 << 16 << 32; // 240 and 480 twips: its top
}

void TestLayout::markerAndPistonFollowTheReadings()
{
    QFETCH(double, percent);
    QFETCH(int, markerTop);
    QFETCH(int, pistonTop);
    SimulatedPort port(3);
    // Piston and set point are given the same percentage before the window exists, so the SP and
    // PV readings both come out as that value.
    port.model().placePiston(percent);
    port.model().setLocalSetPoint(percent);
    frmMain window(port);
    window.load();
    // Shape positions are checked only once both text fields show the reading to one decimal,
    // waited on for up to 3000 ms after cmdRun.
    QTest::mouseClick(child(window, "cmdRun"), Qt::LeftButton);
    const QString reading = QString::number(percent, 'f', 1);
    QTRY_COMPARE_WITH_TIMEOUT(qobject_cast<QLineEdit*>(child(window, "txtSP"))->text(), reading, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(qobject_cast<QLineEdit*>(child(window, "txtPV"))->text(), reading, 3000);
    QTRY_COMPARE(child(window, "imgSP")->y(), markerTop);
    QTRY_COMPARE(child(window, "shpPiston")->y(), pistonTop);
    // Marker and piston keep heights of 480 and 255 twips (32 and 17 pixels) whatever the reading;
    // only their tops move.
    QCOMPARE(child(window, "imgSP")->height(), 480 / 15);
    QCOMPARE(child(window, "shpPiston")->height(), 255 / 15);
}

void TestLayout::setupCoversCalibration()
{
    SimulatedPort port(3);
    frmMain window(port);
    QWidget* frame1 = child(window, "Frame1");
    QWidget* setup = child(window, "FrameSetup");
    QWidget* calibration = child(window, "FrameCalib");
    // The two frames overlap in the layout, so what follows tests stacking, not position.
    QVERIFY(setup->geometry().intersects(calibration->geometry())); // as laid out
    setup->show();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Nothing of Calibration shows through Setup: the same picture with Calibration gone.
    const QImage over = frame1->grab(setup->geometry()).toImage();
    calibration->hide();
    QCOMPARE(frame1->grab(setup->geometry()).toImage(), over);
}

void TestLayout::twiceTheSizeDoublesEveryControl_data()
{
    QTest::addColumn<QString>("name");
    // txtSP sits in Frame3 inside Frame1, and its geometry is relative to Frame3. Its doubling
    // therefore shows that each level scales by 2, not by 2 per ancestor.
    for (const char* name : {"Frame1", "Frame3", "txtSP", "Label8", "pic", "cmdUp", "cmdSetup", "Image1",
                             "FrameConnect", "lblConnect", "sbrStatus"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestLayout::twiceTheSizeDoublesEveryControl()
{
    QFETCH(QString, name);
    SimulatedPort port(3);
    frmMain window(port);
    QWidget* control = child(window, name);
    const QSize laidOut = window.size();
    const QRect geometry = control->geometry();
    // QFontInfo gives the pixel size actually resolved, so fonts are compared by their rendered
    // size.
    const int fontPixels = QFontInfo(control->font()).pixelSize();
    auto* button = qobject_cast<QPushButton*>(control);
    // Non-buttons keep an empty QSize; icon size is checked only for a button that has an icon.
    const QSize iconSize = button ? button->iconSize() : QSize();

    showAt(window, laidOut * 2);
    // Position and size must double exactly. Frame1 at (16, 8) sized 985 by 497 must land at (32,
    // 16) sized 1970 by 994.
    QCOMPARE(control->geometry(), QRect(geometry.topLeft() * 2, geometry.size() * 2));
    QCOMPARE(QFontInfo(control->font()).pixelSize(), 2 * fontPixels);
    if (button && !button->icon().isNull())
        QCOMPARE(button->iconSize(), iconSize * 2);

    // And back, exactly.
    showAt(window, laidOut);
    // Back at the laid-out size every number must match the first reading, so no rounding may
    // build up across the round trip.
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(QFontInfo(control->font()).pixelSize(), fontPixels);
}

void TestLayout::widerWindowCentresTheLayout()
{
    SimulatedPort port(3);
    frmMain window(port);
    const QSize laidOut = window.size();
    const QRect frame1 = child(window, "Frame1")->geometry();
    const QRect txtSP = child(window, "txtSP")->geometry();
    // Only the width grows, by 200 pixels. The controls keep their laid-out size and Frame1 moves
    // right by half the extra width.
    showAt(window, laidOut + QSize(200, 0));
    // At its laid-out size, with 100 pixels of the window's background on either side.
    QCOMPARE(child(window, "Frame1")->geometry(), frame1.translated(100, 0));
    // txtSP is placed relative to Frame3, which moves along with Frame1, so its own geometry must
    // be unchanged.
    QCOMPARE(child(window, "txtSP")->geometry(), txtSP);
}

void TestLayout::shapesFollowTheReadingsAtTwiceTheSize()
{
    // 20 %: marker top 3708 twips, piston top 3744, as above.
    SimulatedPort port(3);
    port.model().placePiston(20);
    port.model().setLocalSetPoint(20);
    frmMain window(port);
    window.load();
    const QSize laidOut = window.size();
    // The window is doubled before cmdRun, so the shapes are first placed from readings while
    // already at twice the size.
    showAt(window, laidOut * 2);
    QTest::mouseClick(child(window, "cmdRun"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(qobject_cast<QLineEdit*>(child(window, "txtPV"))->text(), QString("20.0"),
                              3000);
    // The piston is expected at 2 x 250 = 500, not at 2 x 249.6 = 499.2 rounded to 499. So the
    // pixel top at the laid-out size is what gets doubled. The marker keeps its 32-pixel size,
    // doubled to 64.
    QTRY_COMPARE(child(window, "imgSP")->geometry(), QRect(2 * 16, 2 * 247, 2 * 32, 2 * 32));
    QTRY_COMPARE(child(window, "shpPiston")->y(), 2 * 250);
    // The oil stands on the tank's floor at any scale.
    QTRY_COMPARE(child(window, "shpLevel")->geometry().bottom(),
                 child(window, "shpOil")->geometry().bottom());

    showAt(window, laidOut);
    // After shrinking back, the shapes must return to the laid-out pixel tops with the readings
    // unchanged.
    QCOMPARE(child(window, "imgSP")->y(), 247);
    QCOMPARE(child(window, "shpPiston")->y(), 250);
}

QTEST_MAIN(TestLayout)
#include "tst_Layout.moc"
