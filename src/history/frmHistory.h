#pragma once

#include "ControllerState.h"
#include "Notice.h"
#include "Recorder.h"
#include "Report.h"
#include "ReportExport.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class ReportChartWidget;

// The report window: a loaded recording on a chart, readouts under the pointer, the travel time
// between two marks, and the export of the chart or the samples to hand over.
class frmHistory : public QWidget
{
    Q_OBJECT
public:
    // The controller connected now, if it has told who it is.
    using ConnectedController = std::function<std::optional<DeviceIdentity>()>;

    // historyPath: the file the report was loaded from. connectedController is asked at each
    // export, as the controller may change while the window is open; without it the export names
    // no controller.
    frmHistory(const HistoryBuffer& report, const QString& historyPath,
               ConnectedController connectedController = {}, QWidget* parent = nullptr);

    // Shows a message box; tests put a recorder here.
    std::function<void(const Notice&)> showNotice;
    // The export's save dialog; an empty path means cancelled. Tests answer it directly.
    std::function<QString()> askExportPath;

    const TravelMarks& marks() const { return marks_; }
    int ReportXStep() const { return scale_.ReportXStep; }

    void pointerMoved(QPointF at);
    void pressed(QPointF at, Qt::MouseButton button);
    void clickTravel(bool up);
    // Writes the chart as a PNG picture or a PDF page, or the samples as CSV, by the extension.
    void clickExport();
    // What an export made now shows besides the chart; the controller is asked for now.
    ReportExportContent exportContent() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool insidePlot(QPointF at) const;
    // The sample under x, or null right of the recording.
    const HistorySample* sampleAt(double x) const;
    QString askExportPathInDialog();

    const HistoryBuffer& report_;
    const QString historyPath_;
    const ConnectedController connectedController_;
    ReportScaleResult scale_;
    TravelMarks marks_;
    ReportChartWidget* pic_;
    QLabel* lblPos_;
    QLabel* lblVal_;
    QLabel* lblSample_;
    std::array<QLabel*, 2> lblTravel_{};
    std::array<bool, 2> travelMeasured_{};
};
