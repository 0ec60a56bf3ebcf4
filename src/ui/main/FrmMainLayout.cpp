#include "FrmMainLayout.h"

#include "AccessibleReadout.h"
#include "Artwork.h"
#include "Banner.h"
#include "DialWidget.h"
#include "PictureLabel.h"
#include "ShapeWidget.h"
#include "TrendChartWidget.h"
#include "Widgets.h"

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

// A picture of what a box reads (the piston of PV): its value is the box's, after lead.
void describePicture(QWidget* picture, const QString& name, QLineEdit* box, const QString& lead = {})
{
    auto* readout = AccessibleReadout::Attach(picture, QAccessible::Graphic, name,
                                              [box, lead] { return lead + PercentText(box->text()); });
    QObject::connect(box, &QLineEdit::textChanged, readout, &AccessibleReadout::valueChanged);
}

// A lamp is laid out dark, and on while it shows another colour; it tells each change itself.
void describeLamp(ShapeWidget* lamp, const QString& name)
{
    const QColor dark = lamp->fillColor();
    AccessibleReadout::Attach(lamp, QAccessible::Indicator, name, [lamp, dark] {
        return lamp->fillColor() == dark ? QStringLiteral("off") : QStringLiteral("on");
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
        PlaceLabel(f1, "Label8", TwipsRect(3480, 3720, 735, 255), "OIL", Qt::AlignHCenter | Qt::AlignTop);
    c.Label8->setFont(SansFont(12, true));
    SetForeground(c.Label8, QColor(128, 128, 0));
    c.txtLV = valueBox(f1, "txtLV", TwipsRect(4560, 4320, 1095, 495), QColor(192, 192, 0));

    auto* frame3 = c.Frame3 = frame(f1, "Frame3", TwipsRect(3360, 240, 2535, 2295));
    const char* captions[] = {"SP:", "PV:", "Error:"};
    const int tops[] = {360, 960, 1560};
    const int widths[] = {615, 615, 975};
    for (int i = 0; i < 3; ++i) {
        auto* label =
            PlaceLabel(frame3, QStringLiteral("Label%1").arg(i + 1), TwipsRect(240, tops[i], widths[i], 375),
                       captions[i], Qt::AlignLeft | Qt::AlignVCenter);
        label->setFont(RoundedFont(i == 2 ? 14.25 : 15.75));
    }
    c.txtSP = valueBox(frame3, "txtSP", TwipsRect(1200, 360, 1095, 495), QColor(255, 255, 128));
    c.txtPV = valueBox(frame3, "txtPV", TwipsRect(1200, 960, 1095, 495), QColor(128, 255, 128));
    c.txtER = valueBox(frame3, "txtER", TwipsRect(1200, 1560, 1095, 495), QColor(255, 192, 192));

    auto* frame4 = frame(f1, "Frame4", TwipsRect(4440, 2880, 1455, 1335));
    auto* upLabel = PlaceLabel(frame4, "Label4", TwipsRect(120, 240, 255, 255), "UP");
    auto* downLabel = PlaceLabel(frame4, "Label5", TwipsRect(120, 600, 255, 255), "DN");
    auto* relayLabel = PlaceLabel(frame4, "Label6", TwipsRect(120, 960, 615, 255), "RELAY");
    c.shpUp = shape(frame4, "shpUp", TwipsRect(480, 240, 855, 255), Kind::RoundedRectangle, Qt::black);
    c.shpDn = shape(frame4, "shpDn", TwipsRect(480, 600, 855, 255), Kind::RoundedRectangle, Qt::black);
    c.shpRelay = shape(frame4, "shpRelay", TwipsRect(840, 960, 495, 255), Kind::RoundedRectangle, Qt::black);
    explain({upLabel, c.shpUp}, "UP: lit red while the controller opens the up valve");
    explain({downLabel, c.shpDn}, "DN: lit red while the controller opens the down valve");
    explain({relayLabel, c.shpRelay},
            "RELAY: lit green while the oil level alarm relay is on (the level is below Oil Level Alarm)");
    describeLamp(c.shpUp, "UP");
    describeLamp(c.shpDn, "DN");
    describeLamp(c.shpRelay, "RELAY");

    describeReading(c.txtSP, "SP");
    describeReading(c.txtPV, "PV");
    describeReading(c.txtER, "Error");
    describeReading(c.txtLV, "Level");
    describePicture(c.shpCylinder, "Cylinder", c.txtPV, "piston at ");
    describePicture(c.shpPiston, "Piston", c.txtPV);
    describePicture(c.imgSP, "Set point marker", c.txtSP);
    describePicture(c.shpOil, "Oil tank", c.txtLV, "oil at ");
    describePicture(c.shpLevel, "Oil level", c.txtLV);
}

void buildChart(FrmMainControls& c, QWidget* f1)
{
    c.Frame11 = Place<QFrame>(f1, "Frame11", TwipsRect(6120, 240, 8415, 4335));
    c.Frame11->setFrameShape(QFrame::Box);
    SetBackground(c.Frame11, Qt::black);
    SetForeground(c.Frame11, QColor(128, 128, 128));
    c.pic = Place<TrendChartWidget>(c.Frame11, "pic", TwipsRect(120, 240, 8175, 3615));
    blackLabel(c.Frame11, "lblLegend(0)", TwipsRect(240, 3960, 375, 255), "SP :", Qt::white, Qt::AlignLeft);
    legendLine(c.Frame11, "LineLegend(0)", 600, 1080, 4080, QColor(255, 255, 128));
    blackLabel(c.Frame11, "lblLegend(1)", TwipsRect(1560, 3960, 375, 255), "PV :", Qt::white, Qt::AlignLeft);
    legendLine(c.Frame11, "LineLegend(1)", 1920, 2400, 4080, QColor(128, 255, 128));
    c.cmdPause = button(c.Frame11, "cmdPause", TwipsRect(2760, 3960, 855, 255), "PA&USE");
    c.cmdRecord = button(c.Frame11, "cmdRecord", TwipsRect(3840, 3960, 855, 255), "&REC");
    c.lblHistory =
        blackLabel(c.Frame11, "lblHistory", TwipsRect(5400, 3960, 1335, 255), "00000", QColor(0, 128, 0));
    c.lblRec = blackLabel(c.Frame11, "lblRec", TwipsRect(6840, 3960, 615, 255), "REC", QColor(0, 255, 0));
    c.lblPause =
        blackLabel(c.Frame11, "lblPause", TwipsRect(7440, 3960, 855, 255), "PAUSED", QColor(255, 255, 0));
    c.lblHistory->hide();
    c.lblRec->hide();
    c.lblPause->hide();
}

void buildServicePanels(FrmMainControls& c, QWidget* f1)
{
    c.FrameCalib = frame(f1, "FrameCalib", TwipsRect(6120, 4680, 3975, 2055), "Calibration");
    const char* heads[] = {"SP", "PV", "Level"};
    const int headLefts[] = {480, 1560, 2760};
    // The style draws the frame's border below its caption: the headings stand clear of it, above
    // the Zero buttons.
    const int headHeight = Px(255);
    const int headTop =
        std::min(std::max(Px(240), c.FrameCalib->contentsRect().top() + 2), Px(600) - headHeight);
    for (int i = 0; i < 3; ++i)
        PlaceLabel(c.FrameCalib, QStringLiteral("Label12(%1)").arg(i),
                   QRect(Px(headLefts[i]), headTop, Px(615), headHeight), heads[i],
                   Qt::AlignHCenter | Qt::AlignTop);
    // Three buttons share each caption: each column's gets a letter of its own. The keys of the
    // other service buttons serve here too, as calibration locks those buttons.
    const char* calibCaptions[] = {"&Zero", "&Span", "Z&ero", "Sp&an", "Zer&o", "Spa&n"};
    for (int i = 0; i < 6; ++i)
        c.cmdCalib[std::size_t(i)] =
            button(c.FrameCalib, QStringLiteral("cmdCalib(%1)").arg(i),
                   TwipsRect(240 + 1200 * (i / 2), i % 2 ? 1080 : 600, 975, 375), calibCaptions[i]);
    c.cmdCalibOut[0] =
        button(c.FrameCalib, "cmdCalibOut(0)", TwipsRect(240, 1560, 1695, 375), "Calibrate Out&put");
    c.cmdCalibOut[1] =
        button(c.FrameCalib, "cmdCalibOut(1)", TwipsRect(2040, 1560, 1695, 375), "Calibrate &Feedback");
    // Calibration is off until the mode is entered: its buttons wait disabled, its headings stay
    // readable.
    for (QPushButton* b : c.cmdCalib)
        b->setEnabled(false);
    for (QPushButton* b : c.cmdCalibOut)
        b->setEnabled(false);

    c.picDial = Place<DialWidget>(f1, "picDial", TwipsRect(10200, 4680, 3135, 2775));
    c.picDial->disc()->setGeometry(TwipsRect(120, 240, 2175, 1935));
    c.picDial->knob()->setGeometry(TwipsRect(840, 1320, 375, 495));
    auto* label7 = PlaceLabel(f1, "Label7", TwipsRect(13440, 4680, 1095, 255), "Remote SP", Qt::AlignCenter);
    label7->setFont(SansFont(8.25, true));
    c.txtRSP = valueBox(f1, "txtRSP", TwipsRect(13440, 5040, 1095, 495), QColor(0, 0, 192), "0.0");
    SetForeground(c.txtRSP, Qt::white);
    describeReading(c.txtRSP, "Remote SP");
    c.cmdUp = button(f1, "cmdUp", TwipsRect(13560, 5640, 615, 615), QString());
    c.cmdUp->setIcon(Artwork::Arrow(true));
    c.cmdUp->setAccessibleName("Raise remote set point");
    c.cmdUp->setToolTip(
        "Raises the remote set point by 0.1 % (on the dial: the arrow keys; Page Up for 1 %)");
    c.cmdDown = button(f1, "cmdDown", TwipsRect(13560, 6240, 615, 615), QString());
    c.cmdDown->setIcon(Artwork::Arrow(false));
    c.cmdDown->setAccessibleName("Lower remote set point");
    c.cmdDown->setToolTip(
        "Lowers the remote set point by 0.1 % (on the dial: the arrow keys; Page Down for 1 %)");
    for (QPushButton* b : {c.cmdUp, c.cmdDown})
        b->setIconSize(b->size() * 0.7);

    c.FrameControlPanel = frame(f1, "FrameControlPanel", TwipsRect(840, 4920, 3735, 2295), "CONTROL PANEL");
    QWidget* panel = c.FrameControlPanel;
    c.cmdCalibrate = button(panel, "cmdCalibrate", TwipsRect(240, 360, 1455, 495), "&Calibrate");
    c.cmdRemoteControl =
        button(panel, "cmdRemoteControl", TwipsRect(1920, 360, 1455, 495), "Remote Co&ntrol");
    c.cmdParameters = button(panel, "cmdParameters", TwipsRect(240, 960, 1455, 495), "&Parameters");
    c.cmdDiagnostics = button(panel, "cmdDiagnostics", TwipsRect(1920, 960, 1455, 495), "&Diagnostics");
    c.cmdMonitor = button(panel, "cmdMonitor", TwipsRect(240, 1560, 1455, 495), "&Monitor");
    c.cmdSetup = button(panel, "cmdSetup", TwipsRect(1920, 1560, 1455, 495), "S&etup");
    c.cmdReport = button(f1, "cmdReport", TwipsRect(4680, 5040, 1335, 495), "Repor&t");
    // The records of every controller, with or without one connected: under Report.
    c.cmdDevices = button(f1, "cmdDevices", TwipsRect(4680, 5640, 1335, 495), "De&vices");

    c.FrameSetup = frame(f1, "FrameSetup", TwipsRect(4680, 6360, 5415, 855), "Setup");
    PlaceLabel(c.FrameSetup, "lblSetup", TwipsRect(240, 360, 1695, 255), "New Serial No.");
    c.txtSetup = Place<QLineEdit>(c.FrameSetup, "txtSetup", TwipsRect(1440, 360, 855, 285), "B001");
    c.cmdSetupSend = button(c.FrameSetup, "cmdSetupSend", TwipsRect(2640, 240, 1215, 495), "&Write");
    c.cmdCancelSetup = button(c.FrameSetup, "cmdCancelSetup", TwipsRect(4080, 240, 1095, 495), "&Close");
    // Setup lies over the foot of Calibration: it covers it whole, so that no line of Calibration's
    // border runs through its buttons.
    c.FrameSetup->setAutoFillBackground(true);
    c.FrameSetup->raise();
    c.FrameSetup->hide();
}

void buildConnection(FrmMainControls& c, QWidget* window)
{
    auto* frame10 = frame(window, "Frame10", TwipsRect(7080, 7560, 7935, 1935));
    c.FrameConnect = frame(frame10, "FrameConnect", TwipsRect(240, 240, 3735, 1455), "Connect");
    c.cmdRun = button(c.FrameConnect, "cmdRun", TwipsRect(240, 360, 1455, 495), "&Scan");
    c.lblConnect = PlaceLabel(c.FrameConnect, "lblConnect", TwipsRect(1920, 360, 1455, 255), "Not Connected");
    c.shpRx = shape(c.FrameConnect, "shpRx", TwipsRect(2640, 720, 495, 255), ShapeWidget::Kind::Circle,
                    QColor(192, 192, 192));
    c.shpTx = shape(c.FrameConnect, "shpTx", TwipsRect(3120, 720, 495, 255), ShapeWidget::Kind::Circle,
                    QColor(192, 192, 192));
    c.lblConnect->setToolTip("Connected: a controller answers on the port below. Not Connected: Scan looks "
                             "for one.");
    c.shpRx->setToolTip("Receive: flashes green when the controller answers");
    c.shpTx->setToolTip("Transmit: flashes yellow when a command goes to the controller");
    describeLamp(c.shpRx, "Receive");
    describeLamp(c.shpTx, "Transmit");
    // A device path is longer than a port number: the label reaches the frame's right margin.
    c.lblUSB = PlaceLabel(c.FrameConnect, "lblUSB", TwipsRect(240, 1080, 3735 - 240 - 120, 255), "USB Port:");

    auto* frame6 = frame(frame10, "Frame6", TwipsRect(4200, 240, 3495, 1575), "Controller Details");
    // The identity is shown whole whatever the font: each label reaches the frame's right margin.
    const int detailsWidth = 3495 - 240 - 120;
    c.lblModel = PlaceLabel(frame6, "lblModel", TwipsRect(240, 360, detailsWidth, 255), "Model No.");
    c.lblSerial = PlaceLabel(frame6, "lblSerial", TwipsRect(240, 720, detailsWidth, 255), "Serial No.");
    c.lblVersion = PlaceLabel(frame6, "lblVersion", TwipsRect(240, 1080, detailsWidth, 255), "Version.");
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
    c.cmdHelp->setToolTip(QStringLiteral("Help (Alt+H)"));
    c.cmdHelp->setAccessibleName(QStringLiteral("Help"));
    buildConnection(c, window);
    return c;
}
