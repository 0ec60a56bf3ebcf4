#pragma once

#include "DeviceTimeline.h"
#include "Notice.h"
#include "RecordsReader.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTableWidget;
class QTabWidget;
class StepTrendWidget;

// The Devices window: every controller of the records store, searchable by serial number and
// loaded page by page off the window's thread; for the one selected its timeline, its parameter
// blocks side by side, the trend of its step tests, and Export of the timeline.
class frmDevices : public QDialog
{
    Q_OBJECT
public:
    static constexpr int PageSize = 200;

    explicit frmDevices(const QString& recordsPath, QWidget* parent = nullptr);

    std::function<void(const Notice&)> showNotice;
    std::function<QString()> askExportPath;
    std::function<QString()> askReportPath;
    // Makes a step test its controller's reference, through the program's own writing connection
    // (this window only reads); the reason when it could not. Without it the button stays disabled.
    std::function<std::optional<QString>(qint64 stepTestId)> makeReference;

    // Shows how the records are shared, with a button to set the server; the list and the selected
    // controller's records load again when rows of other PCs arrive.
    void useSharing(class RecordsSharing& sharing);

    // The controller to select once the list has it (the connected one, say).
    void selectWhenListed(const QString& model, const QString& serial);
    void clickExport();
    // The report of the selected controller's latest visit, as a PDF.
    void clickReport();
    // The step test selected in the list becomes the controller's reference.
    void clickMakeReference();

    const std::vector<ControllerSummary>& listed() const { return listed_; }
    const ControllerRecords& selected() const { return records_; }

signals:
    // A page of the list or the selected controller's records arrived (tests wait for it).
    void listShown();
    void controllerShown();

private:
    void search();
    void onListed(quint64 request, const std::vector<ControllerSummary>& page, int offset);
    void onLoaded(quint64 request, const ControllerRecords& records);
    void showTimeline();
    void showComparison();
    void selectRow(int row);
    const StoredStepTest* selectedTest() const;

    RecordsReader reader_;
    quint64 listRequest_ = 0;
    quint64 loadRequest_ = 0;
    std::vector<ControllerSummary> listed_;
    ControllerRecords records_;
    QString selectModel_, selectSerial_;

    QLabel* lblStore_ = nullptr;
    QLabel* lblSharing_ = nullptr;
    QWidget* sharingRow_ = nullptr;
    QLineEdit* txtSearch_ = nullptr;
    QTableWidget* grdDevices_ = nullptr;
    QLabel* lblController_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QComboBox* cboKind_ = nullptr;
    QDateEdit* dtpFrom_ = nullptr;
    QTableWidget* grdTimeline_ = nullptr;
    QComboBox* cboLeft_ = nullptr;
    QComboBox* cboRight_ = nullptr;
    QTableWidget* grdCompare_ = nullptr;
    StepTrendWidget* picTrend_ = nullptr;
    QTableWidget* grdTests_ = nullptr;
    class QPushButton* cmdReference_ = nullptr;
};
