#include "frmHistory.h"

#include "ReportChartWidget.h"
#include "Widgets.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {
QLabel* readout(QWidget* container, const QString& name, QRect geometry)
{
    auto* label = PlaceLabel(container, name, geometry, QString(), Qt::AlignLeft | Qt::AlignVCenter);
    SetBackground(label, QColor(224, 224, 224));
    return label;
}
} // namespace

frmHistory::frmHistory(const HistoryBuffer& report, QWidget* parent)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      report_(report), scale_(ReportScale(report.count))
{
    // An ordinary window beside the main window, not one held above it (as a window with a parent
    // would be): the main window can be raised over it. It still goes with its parent.
    if (parent)
        connect(parent, &QObject::destroyed, this, [this] { delete this; });
    setObjectName(QStringLiteral("frmHistory"));
    setWindowTitle(QStringLiteral("Report"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(SansFont(8.25));
    setFixedSize(Px(15435), Px(8220));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    auto* frame1 = Place<QGroupBox>(this, QStringLiteral("Frame1"), TwipsRect(120, 240, 15255, 6615));
    pic_ = Place<ReportChartWidget>(frame1, QStringLiteral("pic"), TwipsRect(360, 480, 12855, 5415));
    auto* up = Place<QPushButton>(frame1, QStringLiteral("cmdTravelUp"), TwipsRect(13320, 600, 1695, 375),
                                  QStringLiteral("Travel Time Up"));
    auto* down = Place<QPushButton>(frame1, QStringLiteral("cmdTravelDown"),
                                    TwipsRect(13320, 1200, 1695, 375), QStringLiteral("Travel Time Down"));
    lblPos_ = readout(frame1, QStringLiteral("lblPos"), TwipsRect(480, 6000, 1455, 255));
    lblVal_ = readout(frame1, QStringLiteral("lblVal"), TwipsRect(2160, 6000, 1455, 255));
    auto* points = readout(frame1, QStringLiteral("lblPoints"), TwipsRect(3840, 6000, 975, 255));
    lblTravel_[0] = PlaceLabel(this, QStringLiteral("lblTravel(0)"), TwipsRect(240, 6960, 3855, 255),
                               QStringLiteral("Travel Time (0% to 100%) :"));
    lblTravel_[1] = PlaceLabel(this, QStringLiteral("lblTravel(1)"), TwipsRect(240, 7320, 3855, 255),
                               QStringLiteral("Travel Time (100% to 0%) :"));
    lblSample_ = PlaceLabel(this, QStringLiteral("lblSample"), TwipsRect(4800, 6960, 2655, 735),
                            QStringLiteral("Sample: "));

    pic_->plot(report_);
    points->setText(QString::number(report_.count));
    connect(pic_, &ReportChartWidget::pointerMoved, this, &frmHistory::pointerMoved);
    connect(pic_, &ReportChartWidget::pressed, this, &frmHistory::pressed);
    connect(up, &QPushButton::clicked, this, [this] { clickTravel(true); });
    connect(down, &QPushButton::clicked, this, [this] { clickTravel(false); });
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
}
