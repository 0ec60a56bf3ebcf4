#pragma once

#include "Recorder.h"
#include "Report.h"

#include <QWidget>

#include <array>

class QLabel;
class ReportChartWidget;

// The report window: a loaded recording on a chart, readouts under the pointer, and the travel
// time between two marks.
class frmHistory : public QWidget
{
    Q_OBJECT
public:
    frmHistory(const HistoryBuffer& report, QWidget* parent = nullptr);

    const TravelMarks& marks() const { return marks_; }
    int ReportXStep() const { return scale_.ReportXStep; }

    void pointerMoved(QPointF at);
    void pressed(QPointF at, Qt::MouseButton button);
    void clickTravel(bool up);

private:
    bool insidePlot(QPointF at) const;
    // The sample under x, or null right of the recording.
    const HistorySample* sampleAt(double x) const;

    const HistoryBuffer& report_;
    ReportScaleResult scale_;
    TravelMarks marks_;
    ReportChartWidget* pic_;
    QLabel* lblPos_;
    QLabel* lblVal_;
    QLabel* lblSample_;
    std::array<QLabel*, 2> lblTravel_{};
};
