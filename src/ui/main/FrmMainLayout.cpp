#include "FrmMainLayout.h"

#include "AccessibleReadout.h"
#include "Artwork.h"
#include "Banner.h"
#include "DialWidget.h"
#include "PictureLabel.h"
#include "ShapeWidget.h"
#include "TrendChartWidget.h"
#include "Widgets.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <initializer_list>

namespace {

QGroupBox* frame(QWidget* container, const QString& name, QRect geometry, const QString& caption = {})
{
    return Place<QGroupBox>(container, name, geometry, caption);
}

QPushButton* button(QWidget* container, const QString& name, QRect geometry, const QString& caption)
{
    return Place<QPushButton>(container, name, geometry, caption);
}

ShapeWidget* shape(QWidget* container, const QString& name, QRect geometry, ShapeWidget::Kind kind,
                   const QColor& fill)
{
    auto* s = Place<ShapeWidget>(container, name, geometry, kind);
    s->setFillColor(fill);
    return s;
}

// A value box: centred text on a coloured back, in the rounded display font.
QLineEdit* valueBox(QWidget* container, const QString& name, QRect geometry, const QColor& back,
                    const QString& text = QStringLiteral("100.0"))
{
    auto* box = Place<QLineEdit>(container, name, geometry, text);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(RoundedFont(15.75));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    SetBackground(box, back);
    return box;
}

QLabel* blackLabel(QWidget* container, const QString& name, QRect geometry, const QString& caption,
                   const QColor& text, Qt::Alignment alignment = Qt::AlignCenter)
{
    auto* label = PlaceLabel(container, name, geometry, caption, alignment);
    SetBackground(label, Qt::black);
    SetForeground(label, text);
    return label;
}

// The tooltip of a control and of the label beside it.
void explain(std::initializer_list<QWidget*> widgets, const QString& text)
{
    for (QWidget* w : widgets)
        w->setToolTip(text);
}

// A box that shows a reading in percent: a screen reader hears its name and "48.1 %".
void describeReading(QLineEdit* box, const QString& name)
{
    auto* readout = AccessibleReadout::Attach(box, QAccessible::StaticText, name,
                                              [box] { return PercentText(box->text()); });
    QObject::connect(box, &QLineEdit::textChanged, readout, &AccessibleReadout::valueChanged);
}

// A picture of what a box reads (the piston of PV): its value is the box's, in place of "%1" in format.
void describePicture(QWidget* picture, const QString& name, QLineEdit* box,
                     const QString& format = QStringLiteral("%1"))
{
    auto* readout = AccessibleReadout::Attach(picture, QAccessible::Graphic, name,
                                              [box, format] { return format.arg(PercentText(box->text())); });
    QObject::connect(box, &QLineEdit::textChanged, readout, &AccessibleReadout::valueChanged);
}

// A lamp is laid out dark, and on while it shows another colour; it tells each change itself.
void describeLamp(ShapeWidget* lamp, const QString& name)
{
    const QColor dark = lamp->fillColor();
    AccessibleReadout::Attach(lamp, QAccessible::Indicator, name, [lamp, dark] {
        //: What a screen reader tells of a lamp.
        return lamp->fillColor() == dark ? QCoreApplication::translate("frmMain", "off")
                                         : QCoreApplication::translate("frmMain", "on");
    });
}

void legendLine(QWidget* container, const QString& name, int x1, int x2, int y, const QColor& colour)
{
    auto* line = Place<QWidget>(container, name, QRect(Px(x1), Px(y), Px(x2 - x1), 1));
    SetBackground(line, colour);
}

void buildDisplay(FrmMainControls& c, QWidget* f1)
{
    using Kind = ShapeWidget::Kind;
    c.shpCylinder =
        shape(f1, "shpCylinder", TwipsRect(840, 480, 2295, 4335), Kind::Rectangle, QColor(0, 0, 128));
    c.shpCylinder->setBorderWidth(4);
    c.shpPiston =
        shape(f1, "shpPiston", TwipsRect(840, 4200, 2295, 255), Kind::Rectangle, QColor(0, 192, 192));
    c.shpPiston->setBorderColor(QColor(128, 255, 255));
    c.imgSP = Place<PictureLabel>(f1, "imgSP", TwipsRect(240, 4560, 480, 480), &Artwork::SetPointMarker);
    c.shpOil = shape(f1, "shpOil", TwipsRect(3360, 3000, 975, 1815), Kind::RoundedRectangle,
                     f1->palette().color(QPalette::Base));
    c.shpOil->setBorderWidth(2);
    c.shpLevel =
        shape(f1, "shpLevel", TwipsRect(3360, 3840, 960, 975), Kind::RoundedRectangle, QColor(192, 192, 0));
    c.Label8 =
        //: On the oil tank's picture, in large letters; 49 px wide.
        PlaceLabel(f1, "Label8", TwipsRect(3480, 3720, 735, 255),
                   QCoreApplication::translate("frmMain", "OIL"), Qt::AlignHCenter | Qt::AlignTop);
    c.Label8->setFont(SansFont(12, true));
    SetForeground(c.Label8, QColor(128, 128, 0));
    c.txtLV = valueBox(f1, "txtLV", TwipsRect(4560, 4320, 1095, 495), QColor(192, 192, 0));

    auto* frame3 = c.Frame3 = frame(f1, "Frame3", TwipsRect(3360, 240, 2535, 2295));
    // The readings' names in the large display font: the first two have 41 px, the third 65 px.
    const char* captions[] = {QT_TRANSLATE_NOOP("frmMain", "SP:"), QT_TRANSLATE_NOOP("frmMain", "PV:"),
                              QT_TRANSLATE_NOOP("frmMain", "Error:")};
    const int tops[] = {360, 960, 1560};
    const int widths[] = {615, 615, 975};
    for (int i = 0; i < 3; ++i) {
        auto* label =
            PlaceLabel(frame3, QStringLiteral("Label%1").arg(i + 1), TwipsRect(240, tops[i], widths[i], 375),
                       QCoreApplication::translate("frmMain", captions[i]), Qt::AlignLeft | Qt::AlignVCenter);
        label->setFont(RoundedFont(i == 2 ? 14.25 : 15.75));
    }
    c.txtSP = valueBox(frame3, "txtSP", TwipsRect(1200, 360, 1095, 495), QColor(255, 255, 128));
    c.txtPV = valueBox(frame3, "txtPV", TwipsRect(1200, 960, 1095, 495), QColor(128, 255, 128));
    c.txtER = valueBox(frame3, "txtER", TwipsRect(1200, 1560, 1095, 495), QColor(255, 192, 192));

    auto* frame4 = frame(f1, "Frame4", TwipsRect(4440, 2880, 1455, 1335));
    //: The up valve's lamp; its label is 17 px wide, room for two capitals.
    auto* upLabel = PlaceLabel(frame4, "Label4", TwipsRect(120, 240, 255, 255),
                               QCoreApplication::translate("frmMain", "UP"));
    //: The down valve's lamp; its label is 17 px wide, room for two capitals.
    auto* downLabel = PlaceLabel(frame4, "Label5", TwipsRect(120, 600, 255, 255),
                                 QCoreApplication::translate("frmMain", "DN"));
    //: The oil level alarm relay's lamp; its label is 41 px wide.
    auto* relayLabel = PlaceLabel(frame4, "Label6", TwipsRect(120, 960, 615, 255),
                                  QCoreApplication::translate("frmMain", "RELAY"));
    c.shpUp = shape(frame4, "shpUp", TwipsRect(480, 240, 855, 255), Kind::RoundedRectangle, Qt::black);
    c.shpDn = shape(frame4, "shpDn", TwipsRect(480, 600, 855, 255), Kind::RoundedRectangle, Qt::black);
    c.shpRelay = shape(frame4, "shpRelay", TwipsRect(840, 960, 495, 255), Kind::RoundedRectangle, Qt::black);
    explain({upLabel, c.shpUp},
            QCoreApplication::translate("frmMain", "UP: lit red while the controller opens the up valve"));
    explain({downLabel, c.shpDn},
            QCoreApplication::translate("frmMain", "DN: lit red while the controller opens the down valve"));
    explain({relayLabel, c.shpRelay},
            //: "Oil Level Alarm" is a setting of the controller, as the parameter window names it.
            QCoreApplication::translate("frmMain", "RELAY: lit green while the oil level alarm relay is on "
                                                   "(the level is below Oil Level Alarm)"));
    //: The up valve's lamp, as a screen reader names it: the whole words have room here.
    describeLamp(c.shpUp, QCoreApplication::translate("frmMain", "UP", "screen reader"));
    //: The down valve's lamp, as a screen reader names it: the whole words have room here.
    describeLamp(c.shpDn, QCoreApplication::translate("frmMain", "DN", "screen reader"));
    //: The oil level alarm relay's lamp, as a screen reader names it.
    describeLamp(c.shpRelay, QCoreApplication::translate("frmMain", "RELAY", "screen reader"));

    // What a screen reader calls the readings and the pictures.
    //: The set point, as a screen reader names its box: the whole word has room here.
    describeReading(c.txtSP, QCoreApplication::translate("frmMain", "SP", "screen reader"));
    //: The process value (the piston's position), as a screen reader names its box.
    describeReading(c.txtPV, QCoreApplication::translate("frmMain", "PV", "screen reader"));
    //: The control error, SP minus PV, as a screen reader names its box.
    describeReading(c.txtER, QCoreApplication::translate("frmMain", "Error", "screen reader"));
    //: The oil level, as a screen reader names its box.
    describeReading(c.txtLV, QCoreApplication::translate("frmMain", "Level", "screen reader"));
    describePicture(c.shpCylinder, QCoreApplication::translate("frmMain", "Cylinder"), c.txtPV,
                    //: %1 is a reading: "48.1 %" or "no reading".
                    QCoreApplication::translate("frmMain", "piston at %1"));
    describePicture(c.shpPiston, QCoreApplication::translate("frmMain", "Piston"), c.txtPV);
    describePicture(c.imgSP, QCoreApplication::translate("frmMain", "Set point marker"), c.txtSP);
    describePicture(c.shpOil, QCoreApplication::translate("frmMain", "Oil tank"), c.txtLV,
                    //: %1 is a reading: "48.1 %" or "no reading".
                    QCoreApplication::translate("frmMain", "oil at %1"));
    describePicture(c.shpLevel, QCoreApplication::translate("frmMain", "Oil level"), c.txtLV);
}

void buildChart(FrmMainControls& c, QWidget* f1)
{
    c.Frame11 = Place<QFrame>(f1, "Frame11", TwipsRect(6120, 240, 8415, 4335));
    c.Frame11->setFrameShape(QFrame::Box);
    SetBackground(c.Frame11, Qt::black);
    SetForeground(c.Frame11, QColor(128, 128, 128));
    c.pic = Place<TrendChartWidget>(c.Frame11, "pic", TwipsRect(120, 240, 8175, 3615));
    //: The chart's legend: the set point's trace; 25 px wide.
    blackLabel(c.Frame11, "lblLegend(0)", TwipsRect(240, 3960, 375, 255),
               QCoreApplication::translate("frmMain", "SP :"), Qt::white, Qt::AlignLeft);
    legendLine(c.Frame11, "LineLegend(0)", 600, 1080, 4080, QColor(255, 255, 128));
    //: The chart's legend: the process value's trace; 25 px wide.
    blackLabel(c.Frame11, "lblLegend(1)", TwipsRect(1560, 3960, 375, 255),
               QCoreApplication::translate("frmMain", "PV :"), Qt::white, Qt::AlignLeft);
    legendLine(c.Frame11, "LineLegend(1)", 1920, 2400, 4080, QColor(128, 255, 128));
    // Captioned by the window, from its recorder.
    c.cmdPause = button(c.Frame11, "cmdPause", TwipsRect(2760, 3960, 855, 255), QString());
    c.cmdRecord = button(c.Frame11, "cmdRecord", TwipsRect(3840, 3960, 855, 255), QString());
    c.lblHistory =
        blackLabel(c.Frame11, "lblHistory", TwipsRect(5400, 3960, 1335, 255), "00000", QColor(0, 128, 0));
    //: Blinks while a recording runs; 41 px wide.
    c.lblRec = blackLabel(c.Frame11, "lblRec", TwipsRect(6840, 3960, 615, 255),
                          QCoreApplication::translate("frmMain", "REC"), QColor(0, 255, 0));
    //: Shown while the chart is paused; 57 px wide.
    c.lblPause = blackLabel(c.Frame11, "lblPause", TwipsRect(7440, 3960, 855, 255),
                            QCoreApplication::translate("frmMain", "PAUSED"), QColor(255, 255, 0));
    c.lblHistory->hide();
    c.lblRec->hide();
    c.lblPause->hide();
}

void buildServicePanels(FrmMainControls& c, QWidget* f1)
{
    c.FrameCalib = frame(f1, "FrameCalib", TwipsRect(6120, 4680, 3975, 2055),
                         QCoreApplication::translate("frmMain", "Calibration"));
    // The columns' headings: 41 px each.
    const char* heads[] = {QT_TRANSLATE_NOOP("frmMain", "SP"), QT_TRANSLATE_NOOP("frmMain", "PV"),
                           QT_TRANSLATE_NOOP("frmMain", "Level")};
    const int headLefts[] = {480, 1560, 2760};
    // The style draws the frame's border below its caption: the headings stand clear of it, above
    // the Zero buttons.
    const int headHeight = Px(255);
    const int headTop =
        std::min(std::max(Px(240), c.FrameCalib->contentsRect().top() + 2), Px(600) - headHeight);
    for (int i = 0; i < 3; ++i)
        PlaceLabel(c.FrameCalib, QStringLiteral("Label12(%1)").arg(i),
                   QRect(Px(headLefts[i]), headTop, Px(615), headHeight),
                   QCoreApplication::translate("frmMain", heads[i]), Qt::AlignHCenter | Qt::AlignTop);
    // Three buttons share each caption: each column's gets a letter of its own. The keys of the
    // other service buttons serve here too, as calibration locks those buttons.
    // 65 px each; the columns are SP, PV and Level.
    const char* calibCaptions[] = {
        QT_TRANSLATE_NOOP("frmMain", "&Zero"), QT_TRANSLATE_NOOP("frmMain", "&Span"),
        QT_TRANSLATE_NOOP("frmMain", "Z&ero"), QT_TRANSLATE_NOOP("frmMain", "Sp&an"),
        QT_TRANSLATE_NOOP("frmMain", "Zer&o"), QT_TRANSLATE_NOOP("frmMain", "Spa&n"),
    };
    for (int i = 0; i < 6; ++i)
        c.cmdCalib[std::size_t(i)] = button(c.FrameCalib, QStringLiteral("cmdCalib(%1)").arg(i),
                                            TwipsRect(240 + 1200 * (i / 2), i % 2 ? 1080 : 600, 975, 375),
                                            QCoreApplication::translate("frmMain", calibCaptions[i]));
    //: Opens the calibration of the output channel; 113 px wide.
    c.cmdCalibOut[0] = button(c.FrameCalib, "cmdCalibOut(0)", TwipsRect(240, 1560, 1695, 375),
                              QCoreApplication::translate("frmMain", "Calibrate Out&put"));
    //: Opens the calibration of the position feedback channel; 113 px wide.
    c.cmdCalibOut[1] = button(c.FrameCalib, "cmdCalibOut(1)", TwipsRect(2040, 1560, 1695, 375),
                              QCoreApplication::translate("frmMain", "Calibrate &Feedback"));
    // Calibration is off until the mode is entered: its buttons wait disabled, its headings stay
    // readable.
    for (QPushButton* b : c.cmdCalib)
        b->setEnabled(false);
    for (QPushButton* b : c.cmdCalibOut)
        b->setEnabled(false);

    c.picDial = Place<DialWidget>(f1, "picDial", TwipsRect(10200, 4680, 3135, 2775));
    c.picDial->disc()->setGeometry(TwipsRect(120, 240, 2175, 1935));
    c.picDial->knob()->setGeometry(TwipsRect(840, 1320, 375, 495));
    //: Above the remote set point's box, in bold; 73 px wide.
    auto* label7 = PlaceLabel(f1, "Label7", TwipsRect(13440, 4680, 1095, 255),
                              QCoreApplication::translate("frmMain", "Remote SP"), Qt::AlignCenter);
    label7->setFont(SansFont(8.25, true));
    c.txtRSP = valueBox(f1, "txtRSP", TwipsRect(13440, 5040, 1095, 495), QColor(0, 0, 192), "0.0");
    SetForeground(c.txtRSP, Qt::white);
    describeReading(c.txtRSP, QCoreApplication::translate("frmMain", "Remote SP", "screen reader"));
    c.cmdUp = button(f1, "cmdUp", TwipsRect(13560, 5640, 615, 615), QString());
    c.cmdUp->setIcon(Artwork::Arrow(true));
    c.cmdUp->setAccessibleName(QCoreApplication::translate("frmMain", "Raise remote set point"));
    c.cmdUp->setToolTip(QCoreApplication::translate(
        "frmMain", "Raises the remote set point by 0.1 % (on the dial: the arrow keys; Page Up for 1 %)"));
    c.cmdDown = button(f1, "cmdDown", TwipsRect(13560, 6240, 615, 615), QString());
    c.cmdDown->setIcon(Artwork::Arrow(false));
    c.cmdDown->setAccessibleName(QCoreApplication::translate("frmMain", "Lower remote set point"));
    c.cmdDown->setToolTip(QCoreApplication::translate(
        "frmMain", "Lowers the remote set point by 0.1 % (on the dial: the arrow keys; Page Down for 1 %)"));
    for (QPushButton* b : {c.cmdUp, c.cmdDown})
        b->setIconSize(b->size() * 0.7);

    c.FrameControlPanel = frame(f1, "FrameControlPanel", TwipsRect(840, 4920, 3735, 2295),
                                QCoreApplication::translate("frmMain", "CONTROL PANEL"));
    QWidget* panel = c.FrameControlPanel;
    // The service buttons: 97 px each, Report and Devices 89 px.
    c.cmdCalibrate = button(panel, "cmdCalibrate", TwipsRect(240, 360, 1455, 495),
                            QCoreApplication::translate("frmMain", "&Calibrate"));
    c.cmdRemoteControl = button(panel, "cmdRemoteControl", TwipsRect(1920, 360, 1455, 495),
                                QCoreApplication::translate("frmMain", "Remote Co&ntrol"));
    //: Opens the controller's settings.
    c.cmdParameters = button(panel, "cmdParameters", TwipsRect(240, 960, 1455, 495),
                             QCoreApplication::translate("frmMain", "&Parameters"));
    //: Opens the step test window.
    c.cmdDiagnostics = button(panel, "cmdDiagnostics", TwipsRect(1920, 960, 1455, 495),
                              QCoreApplication::translate("frmMain", "&Diagnostics"));
    //: Polls SP, PV and error only.
    c.cmdMonitor = button(panel, "cmdMonitor", TwipsRect(240, 1560, 1455, 495),
                          QCoreApplication::translate("frmMain", "&Monitor"));
    //: Opens the serial number setup, after the access code.
    c.cmdSetup = button(panel, "cmdSetup", TwipsRect(1920, 1560, 1455, 495),
                        QCoreApplication::translate("frmMain", "S&etup"));
    //: Shows a history file as a report.
    c.cmdReport = button(f1, "cmdReport", TwipsRect(4680, 5040, 1335, 495),
                         QCoreApplication::translate("frmMain", "Repor&t"));
    // The records of every controller, with or without one connected: under Report.
    c.cmdDevices = button(f1, "cmdDevices", TwipsRect(4680, 5640, 1335, 495),
                          QCoreApplication::translate("frmMain", "De&vices"));

    //: The frame of the serial number setup.
    c.FrameSetup = frame(f1, "FrameSetup", TwipsRect(4680, 6360, 5415, 855),
                         QCoreApplication::translate("frmMain", "Setup"));
    //: The box for the new serial number covers all but the first 80 px of this label.
    PlaceLabel(c.FrameSetup, "lblSetup", TwipsRect(240, 360, 1695, 255),
               QCoreApplication::translate("frmMain", "New Serial No."));
    c.txtSetup = Place<QLineEdit>(c.FrameSetup, "txtSetup", TwipsRect(1440, 360, 855, 285), "B001");
    //: Writes the new serial number to the controller; 81 px wide.
    c.cmdSetupSend = button(c.FrameSetup, "cmdSetupSend", TwipsRect(2640, 240, 1215, 495),
                            QCoreApplication::translate("frmMain", "&Write"));
    //: Closes the serial number setup; 73 px wide.
    c.cmdCancelSetup = button(c.FrameSetup, "cmdCancelSetup", TwipsRect(4080, 240, 1095, 495),
                              QCoreApplication::translate("frmMain", "&Close"));
    // Setup lies over the foot of Calibration: it covers it whole, so that no line of Calibration's
    // border runs through its buttons.
    c.FrameSetup->setAutoFillBackground(true);
    c.FrameSetup->raise();
    c.FrameSetup->hide();
}

void buildConnection(FrmMainControls& c, QWidget* window)
{
    auto* frame10 = frame(window, "Frame10", TwipsRect(7080, 7560, 7935, 1935));
    //: The frame of the connection to the controller.
    c.FrameConnect = frame(frame10, "FrameConnect", TwipsRect(240, 240, 3735, 1455),
                           QCoreApplication::translate("frmMain", "Connect"));
    //: Polls the controller; 97 px wide.
    c.cmdRun = button(c.FrameConnect, "cmdRun", TwipsRect(240, 360, 1455, 495),
                      QCoreApplication::translate("frmMain", "&Scan"));
    //: 97 px wide.
    c.lblConnect = PlaceLabel(c.FrameConnect, "lblConnect", TwipsRect(1920, 360, 1455, 255),
                              QCoreApplication::translate("frmMain", "Not Connected"));
    c.shpRx = shape(c.FrameConnect, "shpRx", TwipsRect(2640, 720, 495, 255), ShapeWidget::Kind::Circle,
                    QColor(192, 192, 192));
    c.shpTx = shape(c.FrameConnect, "shpTx", TwipsRect(3120, 720, 495, 255), ShapeWidget::Kind::Circle,
                    QColor(192, 192, 192));
    c.lblConnect->setToolTip(QCoreApplication::translate(
        "frmMain", "Connected: a controller answers on the port below. Not Connected: Scan looks for one."));
    c.shpRx->setToolTip(
        QCoreApplication::translate("frmMain", "Receive: flashes green when the controller answers"));
    c.shpTx->setToolTip(QCoreApplication::translate(
        "frmMain", "Transmit: flashes yellow when a command goes to the controller"));
    //: The lamp of the replies, as a screen reader names it.
    describeLamp(c.shpRx, QCoreApplication::translate("frmMain", "Receive"));
    //: The lamp of the commands, as a screen reader names it.
    describeLamp(c.shpTx, QCoreApplication::translate("frmMain", "Transmit"));
    // A device path is longer than a port number: the label reaches the frame's right margin.
    c.lblUSB = PlaceLabel(c.FrameConnect, "lblUSB", TwipsRect(240, 1080, 3735 - 240 - 120, 255),
                          QCoreApplication::translate("frmMain", "USB Port:"));

    auto* frame6 = frame(frame10, "Frame6", TwipsRect(4200, 240, 3495, 1575),
                         QCoreApplication::translate("frmMain", "Controller Details"));
    // The identity is shown whole whatever the font: each label reaches the frame's right margin.
    const int detailsWidth = 3495 - 240 - 120;
    //: Before the controller has told its model number.
    c.lblModel = PlaceLabel(frame6, "lblModel", TwipsRect(240, 360, detailsWidth, 255),
                            QCoreApplication::translate("frmMain", "Model No."));
    //: Before the controller has told its serial number.
    c.lblSerial = PlaceLabel(frame6, "lblSerial", TwipsRect(240, 720, detailsWidth, 255),
                             QCoreApplication::translate("frmMain", "Serial No."));
    //: Before the controller has told its firmware version.
    c.lblVersion = PlaceLabel(frame6, "lblVersion", TwipsRect(240, 1080, detailsWidth, 255),
                              QCoreApplication::translate("frmMain", "Version."));
}

} // namespace

FrmMainControls BuildFrmMain(QWidget* window)
{
    FrmMainControls c{};
    c.Frame1 = frame(window, "Frame1", TwipsRect(240, 120, 14775, 7455));
    buildDisplay(c, c.Frame1);
    buildChart(c, c.Frame1);
    buildServicePanels(c, c.Frame1);

    auto* frame2 = Place<QFrame>(window, "Frame2", TwipsRect(240, 7680, 6735, 1815));
    BuildBanner(frame2);
    // Beside the maker's address, in the banner's free corner.
    c.cmdHelp = button(frame2, "cmdHelp", TwipsRect(6120, 1200, 495, 495), "?");
    c.cmdHelp->setFont(SansFont(12, true));
    // A question mark has no letter to underline: Alt+H, a key no other button of the window takes.
    c.cmdHelp->setShortcut(QKeySequence(Qt::ALT | Qt::Key_H));
    //: "Alt+H" is the button's key; keep it.
    c.cmdHelp->setToolTip(QCoreApplication::translate("frmMain", "Help (Alt+H)"));
    c.cmdHelp->setAccessibleName(QCoreApplication::translate("frmMain", "Help"));
    buildConnection(c, window);
    return c;
}
