#pragma once

#include "ControlPanel.h"
#include "ControlStatusFeed.h"
#include "ControllerLink.h"
#include "FrmMainLayout.h"
#include "LiveDisplay.h"
#include "Notice.h"
#include "NoticeBox.h"
#include "ParameterExchange.h"
#include "Recorder.h"
#include "RecordsStore.h"
#include "RemoteSetPoint.h"
#include "ServiceLog.h"
#include "ServiceRecorder.h"
#include "TrendChart.h"
#include "VisitTracker.h"
#include "frmHistory.h"

#include <QPointer>
#include <QTimer>

#include <QWidget>
#include <functional>
#include <optional>

class SerialPort;

// The main window: live display, trend chart, control panel and the connection.
class frmMain : public QWidget
{
    Q_OBJECT
public:
    // recordsPath: the records store (the user's own when empty).
    explicit frmMain(SerialPort& cm, const QString& recordsPath = {}, QWidget* parent = nullptr);

    // The start of the program: splash, surfaces, readings, empty chart, port scan.
    void load();

    ControllerLink& link() { return link_; }
    ControlPanel& panel() { return panel_; }
    RemoteSetPoint& remote() { return remote_; }
    const TrendBuffer& trend() const { return trend_; }
    const CylinderGeometry& cylinderGeometry() const { return geometry_; }
    const FrmMainControls& controls() const { return ui_; }

    ParameterStore parameters;  // the controller's settings as last decoded from a "P" reply
    bool CalibFeedback = false; // which channel the output calibration window works on
    Recorder recorder;          // the recording in progress or the last one
    HistoryBuffer ReportBuffer; // the history file last loaded for the report

    // Shows a message box; tests put a recorder here.
    std::function<void(const Notice&)> showNotice;
    // What showNotice does unless a test changed it: a message box that closes itself when a loss
    // of the controller makes its message untrue.
    void showNoticeBox(const Notice& notice);
    // Called with each parameter window before it is shown; tests drive the window from here.
    std::function<void(class frmParameters&)> configureParameters;
    std::function<void(class frmCalOut&)> configureCalOut;
    std::function<void(class frmDiagnostics&)> configureDiagnostics;
    std::function<void(class frmDevices&)> configureDevices;
    // A visit that changed the controller ended with its loss: its report is offered (a question, then
    // a save dialog). Tests answer it directly.
    std::function<void(qint64 visit, const DeviceIdentity& identity)> offerVisitReport;
    // File dialogs; an empty path means cancelled. Tests answer them directly.
    std::function<QString()> askSavePath;
    std::function<QString()> askOpenPath;
    // A question with Yes and No; true for Yes. Tests answer it directly.
    std::function<bool(const QString& text, const QString& title)> askYesNo =
        [this](const QString& text, const QString& title) { return AskYesNo(this, text, title); };
    // A question with Yes and No and a box for the reason of the change, modal over the window that
    // asks: before a calibration or a new serial number is written. True for Yes, with what was typed
    // in reason. Tests answer it directly.
    std::function<bool(QWidget* over, const QString& text, const QString& title, QString& reason)>
        askYesNoWithReason = AskYesNoWithReason;
    // The access code prompt; returns what was typed, nothing when cancelled.
    std::function<std::optional<QString>()> askAccessCode;

    frmHistory* reportWindow() const { return report_; }

    // The service log of every command that changes the controller.
    ServiceRecorder& serviceRecorder() { return serviceRecorder_; }
    // The log file to write; the shared one in the application data folder unless changed here.
    RecordsStore& records() { return records_; }
    // At the start, before load(): brings the CSV service log of earlier versions (legacyLogPath, when
    // it is a file) into the store once, with a progress dialog; once the window shows, says when the
    // records store could be opened read-only or not at all, and what the import could not read. The
    // store's integrity check runs in the background meanwhile: a store it finds damaged turns
    // read-only, and that is told once the check has ended.
    void openRecords(const QString& legacyLogPath);
    VisitTracker& visits() { return visits_; }
    // Shares the records through sharing: its status shows in the status bar, a sync follows each
    // controller found or lost, and the Devices window shows the server.
    void useSharing(class RecordsSharing& sharing);
    // The port the log names in place of the link's, such as "simulated" for the demo.
    void setServiceLogPort(const QString& port) { serviceLogPort_ = port; }

    // The program is told to end (a signal): no dialog will be answered any more. A recording in
    // progress, and a step test not saved yet, are saved in the application data folder instead of
    // being lost.
    void endWithoutDialogs();
    // Where that file went, when there was one.
    const QString& recordingSavedOnEnd() const { return recordingSavedOnEnd_; }
    // Where the unsaved step test of an open Diagnostics window went, when there was one.
    const QString& stepTestSavedOnEnd() const { return stepTestSavedOnEnd_; }

    void LiveDisplayTick();
    // Refreshes the live display every 250 ms.
    const QTimer& tmrDisp() const { return tmrDisp_; }
    const QTimer& tmrRecLabel() const { return tmrRecLabel_; }

private:
    void wireLink();
    void wireControls();
    void showDial(int dialValue);
    void openOutputCalibration(int index);
    void clickSetup();
    void clickRecord();
    void showRecordState();
    void stopFullRecording();
    void saveRecording();
    void clickPause();
    void clickReport();
    void makeLampsOpaque();
    void applyPanelView();
    void showUsbCaption(const UsbCaption& usb);
    void showIdentity(const DeviceIdentity& identity);
    void blinkRecordingLabel();
    void wireServiceLog();
    void clickDevices();
    void askToSaveVisitReport(qint64 visit, const DeviceIdentity& on);
    // Why the records store is read-only or cannot be used.
    Notice recordsOpeningNotice() const;
    // A saved history file goes into the records of the controller it was recorded from.
    void fileRecording(const QString& path);
    void wireDiagnostics();
    void clickDiagnostics();

    ControllerLink link_;
    RemoteSetPoint remote_;
    RecordsStore records_;
    ServiceRecorder serviceRecorder_{records_};
    class RecordsSharing* sharing_ = nullptr;
    class QLabel* lblRecords_ = nullptr; // in the status bar below the laid-out window
    class LayoutScale* scale_ = nullptr; // the window's layout at the window's size
    VisitTracker visits_{link_, serviceRecorder_, QStringLiteral("tessavar")};
    QString serviceLogPort_;
    ParameterExchange parameterExchange_;
    ControlPanel panel_;
    TrendBuffer trend_;
    ControlStatusFeed feed_{trend_, recorder};
    CylinderGeometry geometry_;
    FrmMainControls ui_;
    QPointer<frmHistory> report_;
    QTimer tmrDisp_;
    QTimer tmrRecLabel_;
    bool ending_ = false;
    QString recordingSavedOnEnd_;
    DeviceIdentity recordingFrom_;
    QDateTime recordingStartedUtc_;
    QDateTime recordingStoppedUtc_;
    QString stepTestSavedOnEnd_;
    class frmDiagnostics* diagnostics_ = nullptr; // while the window is open
};
