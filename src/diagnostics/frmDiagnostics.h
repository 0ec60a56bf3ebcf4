#pragma once

#include "ControllerState.h"
#include "Notice.h"
#include "ServiceRecorder.h"
#include "StepReport.h"
#include "StepResults.h"
#include "StepTestRun.h"

#include <QDateTime>
#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTabWidget;
class ServiceLogTab;
class StepChartWidget;

// The Diagnostics window: the step-response test with its settings, live chart, progress, figures,
// report and baseline.
class frmDiagnostics : public QDialog
{
    Q_OBJECT
public:
    frmDiagnostics(StepTestChannel& channel, DeviceIdentity identity, ServiceRecorder& recorder,
                   QWidget* parent = nullptr);
    ~frmDiagnostics() override;

    // Message boxes and file dialogs; tests answer them directly. An empty path means cancelled.
    std::function<void(const Notice&)> showNotice;
    std::function<QString()> askSaveFolder;
    std::function<QString()> askBaselineFile;
    std::function<bool(const QString& text, const QString& title)> askYesNo;

    void clickStart();
    void clickStop();
    void clickSave();
    void clickCompare();
    void clickClearBaseline();
    // The program is told to end (a signal): a run stops, leaving remote control, and unsaved results
    // go to a folder of their own in the application data folder ("steptest-20261213-101500"),
    // which is returned; empty when there was nothing to save or it could not be written.
    QString endWithoutDialogs();
    // Fills the sequence with the small steps around the position in Start.
    void clickSmallSteps();

    const StepTestRun* run() const { return run_.get(); }
    QTabWidget* tabs() const { return tabs_; }
    ServiceLogTab* serviceLogTab() const { return logTab_; }

signals:
    void testFinished(StepTestOutcome outcome);
    void testSaved(const QString& folder);

protected:
    void reject() override;

private:
    QWidget* buildStepTestTab();
    QWidget* buildReportFields();
    StepTestTexts settingTexts() const;
    StepReportContent reportContent() const;
    // Whether the earlier run may go: saved, nothing to lose, or the user discards it.
    bool mayReplaceResults();
    // The service log's one row of a run, written once its results are saved or given up.
    void logRun(const QString& savedIn, const QString& folder = {});
    void adopt(std::unique_ptr<StepTestRun> run);
    void showBaseline();
    void showSequenceInUse();
    void onStepFinished(int index);
    void onFinished(StepTestOutcome outcome);
    void fillTable();
    void showRunning(bool running);
    void controllerLost();

    StepTestChannel& channel_;
    DeviceIdentity identity_;
    ServiceRecorder& recorder_;
    std::unique_ptr<StepTestRun> run_;
    // The run entering remote control, before it takes the window's place.
    StepTestRun* entering_ = nullptr;
    // The finished run's results are not saved, and its row is not in the service log yet.
    bool unsaved_ = false;
    BaselineFigures baseline_;
    bool haveBaseline_ = false;
    QString baselineName_;
    bool controllerLost_ = false; // the controller the window was opened for is gone
    QDateTime startedAt_;

    QTabWidget* tabs_ = nullptr;
    ServiceLogTab* logTab_ = nullptr;
    QLineEdit* txtStart_ = nullptr;
    QLineEdit* txtEnd_ = nullptr;
    QLineEdit* txtStep_ = nullptr;
    QLineEdit* txtHold_ = nullptr;
    QCheckBox* chkRoundTrip_ = nullptr;
    QLineEdit* txtTolerance_ = nullptr;
    QLineEdit* txtTimeout_ = nullptr;
    QLineEdit* txtSettle_ = nullptr;
    QLineEdit* txtSequence_ = nullptr;
    QPushButton* cmdSmallSteps_ = nullptr;
    QLineEdit* txtCustomer_ = nullptr;
    QLineEdit* txtTag_ = nullptr;
    QLineEdit* txtTechnician_ = nullptr;
    QLabel* lblBaseline_ = nullptr;
    QPushButton* cmdClearBaseline_ = nullptr;
    QLabel* lblOutcome_ = nullptr;
    QPushButton* cmdStart_ = nullptr;
    QPushButton* cmdStop_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QPushButton* cmdCompare_ = nullptr;
    StepChartWidget* picStep_ = nullptr;
    QProgressBar* prgSteps_ = nullptr;
    QTableWidget* grdResults_ = nullptr;
};
