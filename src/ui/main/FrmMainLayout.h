/*
 * Declares the main window's controls and its laid-out client size, and the function that builds
 * them. frmMain calls BuildFrmMain once with itself as the window and keeps the returned struct,
 * reaching every control through these pointers afterwards. The client size is in twips; frmMain
 * converts it to pixels to size the layout and to place the status bar directly below it.
 */
#pragma once

#include <QString>

#include <array>

class DialWidget;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class ShapeWidget;
class TrendChartWidget;

// Every control of the main window, by its name in the layout.
struct FrmMainControls
{
    QGroupBox* Frame1;
    ShapeWidget* shpCylinder;
    ShapeWidget* shpPiston;
    QLabel* imgSP;
    ShapeWidget* shpOil;
    ShapeWidget* shpLevel;
    QLabel* Label8;
    QLineEdit* txtLV;
    QGroupBox* Frame3;
    QLineEdit* txtSP;
    QLineEdit* txtPV;
    QLineEdit* txtER;
    ShapeWidget* shpUp;
    ShapeWidget* shpDn;
    ShapeWidget* shpRelay;
    QFrame* Frame11;
    TrendChartWidget* pic;
    QPushButton* cmdPause;
    QPushButton* cmdRecord;
    QLabel* lblHistory;
    QLabel* lblRec;
    QLabel* lblPause;
    QGroupBox* FrameCalib;
    // Six calibration buttons; frmMain passes each button's index in this array to the panel's
    // clickCalib.
    std::array<QPushButton*, 6> cmdCalib;
    // Two output-calibration buttons; index 0 opens output calibration without feedback and index
    // 1 opens it with feedback.
    std::array<QPushButton*, 2> cmdCalibOut;
    DialWidget* picDial;
    QLineEdit* txtRSP;
    QPushButton* cmdUp;
    QPushButton* cmdDown;
    QGroupBox* FrameControlPanel;
    QPushButton* cmdCalibrate;
    QPushButton* cmdRemoteControl;
    QPushButton* cmdParameters;
    QPushButton* cmdDiagnostics;
    QPushButton* cmdMonitor;
    QPushButton* cmdSetup;
    QPushButton* cmdReport;
    QPushButton* cmdDevices;
    QGroupBox* FrameSetup;
    QLineEdit* txtSetup;
    QPushButton* cmdSetupSend;
    QPushButton* cmdCancelSetup;
    QGroupBox* FrameConnect;
    QPushButton* cmdRun;
    QLabel* lblConnect;
    ShapeWidget* shpRx;
    ShapeWidget* shpTx;
    QLabel* lblUSB;
    QLabel* lblModel;
    QLabel* lblSerial;
    QLabel* lblVersion;
    QPushButton* cmdHelp; // in the banner: About, diagnostic information, help
};

// Client size of the main window, in twips.
inline constexpr int FrmMainClientWidth = 15255;
inline constexpr int FrmMainClientHeight = 9615;

// Creates the controls as children of window and returns pointers to them. The caller needs the
// struct before it can wire any control.
FrmMainControls BuildFrmMain(QWidget* window);
