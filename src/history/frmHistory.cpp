#include "frmHistory.h"

#include "AtomicWrite.h"
#include "LayoutScale.h"
#include "NoticeBox.h"
#include "ReportChartWidget.h"
#include "TabOrder.h"
#include "Widgets.h"
#include "WindowPlacement.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
QLabel* readout(QWidget* container, const QString& name, QRect geometry, const QString& meaning)
{
    auto* label = PlaceLabel(container, name, geometry, QString(), Qt::AlignLeft | Qt::AlignVCenter);
    SetBackground(label, QColor(224, 224, 224));
    label->setToolTip(meaning); // a screen reader tells it as the readout's description too
    return label;
}
} // namespace

frmHistory::frmHistory(const HistoryBuffer& report, const QString& historyPath,
                       ConnectedController connectedController, QWidget* parent)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint),
      report_(report), historyPath_(historyPath), connectedController_(std::move(connectedController)),
      scale_(ReportScale(report.count))
{
    // An ordinary window beside the main window, not one held above it (as a window with a parent
    // would be): the main window can be raised over it. It still goes with its parent.
    if (parent)
        connect(parent, &QObject::destroyed, this, [this] { delete this; });
    setObjectName(QStringLiteral("frmHistory"));
    setWindowTitle(tr("Report"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(SansFont(8.25));
    resize(Px(15435), Px(8220));

    auto* frame1 = Place<QGroupBox>(this, QStringLiteral("Frame1"), TwipsRect(120, 240, 15255, 6615));
    pic_ = Place<ReportChartWidget>(frame1, QStringLiteral("pic"), TwipsRect(360, 480, 12855, 5415));
    auto* up = Place<QPushButton>(frame1, QStringLiteral("cmdTravelUp"), TwipsRect(13320, 600, 1695, 375),
                                  tr("Travel Time &Up"));
    auto* down = Place<QPushButton>(frame1, QStringLiteral("cmdTravelDown"),
                                    TwipsRect(13320, 1200, 1695, 375), tr("Travel Time &Down"));
    // Under the travel buttons, where the frame has room beside the chart.
    auto* exportButton = Place<QPushButton>(frame1, QStringLiteral("cmdExport"),
                                            TwipsRect(13320, 1800, 1695, 375), tr("&Export..."));
    lblPos_ = readout(frame1, QStringLiteral("lblPos"), TwipsRect(480, 6000, 1455, 255),
                      tr("Under the pointer: seconds from the start of the recording, and percent"));
    lblVal_ = readout(frame1, QStringLiteral("lblVal"), TwipsRect(2160, 6000, 1455, 255),
                      tr("The sample under the pointer: its set point (SP) and position (PV), in percent"));
    auto* points = readout(frame1, QStringLiteral("lblPoints"), TwipsRect(3840, 6000, 975, 255),
                           tr("Samples in the recording, ten a second"));
    // Under the travel time lines, level with the sample's last line, in the column of the buttons.
    auto* closeButton =
        Place<QPushButton>(this, QStringLiteral("cmdClose"), TwipsRect(13440, 7320, 1695, 375), tr("&Close"));
    lblTravel_[0] = PlaceLabel(this, QStringLiteral("lblTravel(0)"), TwipsRect(240, 6960, 3855, 255),
                               tr("Travel Time (0% to 100%) :"));
    lblTravel_[1] = PlaceLabel(this, QStringLiteral("lblTravel(1)"), TwipsRect(240, 7320, 3855, 255),
                               tr("Travel Time (100% to 0%) :"));
    lblSample_ = PlaceLabel(this, QStringLiteral("lblSample"), TwipsRect(4800, 6960, 2655, 735),
                            //: The readout of a clicked sample, before it shows the sample's three lines.
                            tr("Sample: "));

    pic_->plot(report_);
    points->setText(QString::number(report_.count));
    connect(pic_, &ReportChartWidget::pointerMoved, this, &frmHistory::pointerMoved);
    connect(pic_, &ReportChartWidget::pressed, this, &frmHistory::pressed);
    connect(up, &QPushButton::clicked, this, [this] { clickTravel(true); });
    connect(down, &QPushButton::clicked, this, [this] { clickTravel(false); });
    connect(exportButton, &QPushButton::clicked, this, &frmHistory::clickExport);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    showNotice = [this](const Notice& n) { ShowNoticeBox(this, n); };
    askExportPath = [this] { return askExportPathInDialog(); };

    // Any size: the whole layout at the largest scale that fits.
    new LayoutScale(this, size());
    PlaceWindow(this, QStringLiteral("report"), WindowFit::Proportional);
    OrderTabsAsRead(this);
}

void frmHistory::keyPressEvent(QKeyEvent* event)
{
    // Esc closes the report as it closes a dialog.
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmHistory::insidePlot(QPointF at) const
{
    return at.x() > 1000 && at.x() < 11000 && at.y() > 1000 && at.y() < 11000;
}

const HistorySample* frmHistory::sampleAt(double x) const
{
    const int i = SampleIndexAt(x, scale_.ReportXStep);
    // Right of the recording the buffer holds zeros or an older file: show nothing there.
    if (i < 0 || i >= std::min(report_.count, HistoryBuffer::Capacity))
        return nullptr;
    return &report_.samples[std::size_t(i)];
}

void frmHistory::pointerMoved(QPointF at)
{
    if (!insidePlot(at))
        return;
    lblPos_->setText(PositionReadout(at.x(), at.y(), scale_.ReportXStep));
    const HistorySample* sample = sampleAt(at.x());
    lblVal_->setText(sample ? ValueReadout(*sample) : QString());
    if (marks_.MarkPending)
        pic_->setMarkerLine(QLineF(pic_->markerLine().p1(), at), true);
}

void frmHistory::pressed(QPointF at, Qt::MouseButton button)
{
    const bool left = button == Qt::LeftButton;
    const bool firstMark = left && !marks_.MarkPending;
    marks_.press(left, float(at.x()));
    if (firstMark)
        pic_->setMarkerLine(QLineF(at, at), true);
    else if (!left)
        pic_->setMarkerLine(pic_->markerLine(), false);
    if (!insidePlot(at))
        return;
    if (const HistorySample* sample = sampleAt(at.x()))
        lblSample_->setText(SampleReadout(*sample));
}

void frmHistory::clickTravel(bool up)
{
    if (!marks_.MarkDone)
        return;
    lblTravel_[up ? 0 : 1]->setText(
        TravelCaption(up, TravelTime(marks_.MarkStartX, marks_.MarkEndX, scale_.ReportXStep)));
    travelMeasured_[up ? 0 : 1] = true;
}

ReportExportContent frmHistory::exportContent() const
{
    ReportExportContent content;
    content.report = &report_;
    content.fileName = QFileInfo(historyPath_).fileName();
    if (connectedController_)
        content.connectedWhenExported = connectedController_();
    if (pic_->markerVisible())
        content.markerLine = pic_->markerLine();
    for (std::size_t i = 0; i < lblTravel_.size(); ++i)
        if (travelMeasured_[i])
            content.travelTimes << lblTravel_[i]->text();
    return content;
}

void frmHistory::clickExport()
{
    //: The title of the messages of the Export button.
    const QString title = tr("Export");
    const QString path = askExportPath();
    if (path.isEmpty())
        return;
    const auto format = ReportFormatOf(path);
    if (!format) {
        showNotice(WarningNotice(
            tr("Choose a file name that ends in .png, .pdf or .csv: it says what to write."), title));
        return;
    }
    if (const auto error = WriteFileAtomically(path, ReportExportBytes(*format, exportContent())))
        showNotice(WarningNotice(tr("The report could not be written:\n%1").arg(*error), title));
}

QString frmHistory::askExportPathInDialog()
{
    // Beside the history file, under its name without an extension: the chosen filter adds its own
    // to a bare name, so picking PDF in the list makes a PDF.
    const QFileInfo history(historyPath_);
    //: The title of the export's save dialog.
    QFileDialog dialog(this, tr("Export"), history.dir().filePath(history.completeBaseName()),
                       ReportExportFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter.section(QStringLiteral("*."), 1).chopped(1)); // "PDF document (*.pdf)"
    });
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}
