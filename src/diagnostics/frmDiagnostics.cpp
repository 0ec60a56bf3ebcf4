#include "frmDiagnostics.h"

#include "DisconnectedBanner.h"
#include "NoticeBox.h"
#include "ServiceLogTab.h"
#include "StepChartWidget.h"
#include "StepReport.h"
#include "StepTestFiles.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString Title = QStringLiteral("Diagnostics");

QLineEdit* settingBox(QFormLayout* form, const char* name, const QString& label, double value, int decimals)
{
    auto* box = new QLineEdit(FixedText(value, decimals));
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(12);
    form->addRow(label, box);
    return box;
}

QPushButton* button(QBoxLayout* row, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false); // Enter on a message box never starts a test again
    row->addWidget(b);
    return b;
}

double plannedSeconds(const StepTestRun& run)
{
    return double(run.moves().size()) * run.settings().holdS;
}

} // namespace

frmDiagnostics::frmDiagnostics(StepTestChannel& channel, DeviceIdentity identity, ServiceRecorder& recorder,
                               QWidget* parent)
    : QDialog(parent), channel_(channel), identity_(std::move(identity)), recorder_(recorder)
{
    setObjectName(QStringLiteral("frmDiagnostics"));
    setWindowTitle(Title);
    setModal(true);
    showNotice = [this](const Notice& n) { ShowNoticeBox(this, n); };
    askSaveFolder = [this] {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Save the test in"));
    };
    askBaselineFile = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Baseline"), QString(),
                                            QStringLiteral("Results (results.csv *.csv)"));
    };

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabDiagnostics"));
    tabs_->addTab(buildStepTestTab(), QStringLiteral("Step Test"));
    logTab_ = new ServiceLogTab(recorder_.log(), identity_.SerialNo);
    logTab_->setObjectName(QStringLiteral("tabServiceLog"));
    tabs_->addTab(logTab_, QStringLiteral("Service Log"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    showRunning(false);
    // Queued by the channel: a run that is going on has ended before the window hears of it.
    connect(&channel_, &StepTestChannel::lost, this, &frmDiagnostics::controllerLost);
}

void frmDiagnostics::controllerLost()
{
    controllerLost_ = true;
    cmdStart_->setEnabled(false);
    ShowDisconnectedBanner(this,
                           QStringLiteral("The controller was disconnected. What was measured can be "
                                          "saved; close this window and open Diagnostics again to test."));
}

frmDiagnostics::~frmDiagnostics() = default;

QWidget* frmDiagnostics::buildStepTestTab()
{
    auto* page = new QWidget;
    const StepTestSettings defaults;
    auto* form = new QFormLayout;
    txtStart_ = settingBox(form, "txtStart", QStringLiteral("Start (%):"), defaults.startPct, 1);
    txtEnd_ = settingBox(form, "txtEnd", QStringLiteral("End (%):"), defaults.endPct, 1);
    txtStep_ = settingBox(form, "txtStep", QStringLiteral("Step (%):"), defaults.stepPct, 1);
    txtHold_ = settingBox(form, "txtHold", QStringLiteral("Hold (s):"), defaults.holdS, 1);
    chkRoundTrip_ = new QCheckBox(QStringLiteral("Round trip"));
    chkRoundTrip_->setObjectName(QStringLiteral("chkRoundTrip"));
    chkRoundTrip_->setChecked(defaults.roundTrip);
    form->addRow(QString(), chkRoundTrip_);
    txtTolerance_ = settingBox(form, "txtTolerance", QStringLiteral("Start tolerance (%):"),
                               defaults.startTolerancePct, 1);
    txtTimeout_ =
        settingBox(form, "txtTimeout", QStringLiteral("Start timeout (s):"), defaults.startTimeoutS, 0);

    auto* buttons = new QVBoxLayout;
    cmdStart_ = button(buttons, "cmdStart", QStringLiteral("Start"));
    cmdStop_ = button(buttons, "cmdStop", QStringLiteral("Stop"));
    cmdSave_ = button(buttons, "cmdSave", QStringLiteral("Save..."));
    cmdCompare_ = button(buttons, "cmdCompare", QStringLiteral("Compare..."));
    buttons->addStretch();
    connect(cmdStart_, &QPushButton::clicked, this, &frmDiagnostics::clickStart);
    connect(cmdStop_, &QPushButton::clicked, this, &frmDiagnostics::clickStop);
    connect(cmdSave_, &QPushButton::clicked, this, &frmDiagnostics::clickSave);
    connect(cmdCompare_, &QPushButton::clicked, this, &frmDiagnostics::clickCompare);

    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addLayout(buttons);

    picStep_ = new StepChartWidget;
    picStep_->setObjectName(QStringLiteral("picStep"));
    prgSteps_ = new QProgressBar;
    prgSteps_->setObjectName(QStringLiteral("prgSteps"));
    prgSteps_->setFormat(QString());
    prgSteps_->setValue(0);
    const QStringList headings = FiguresTableHeadings();
    grdResults_ = new QTableWidget(0, int(headings.size()));
    grdResults_->setObjectName(QStringLiteral("grdResults"));
    grdResults_->setHorizontalHeaderLabels(headings);
    grdResults_->verticalHeader()->hide();
    // Rows as high as their text: one line, two beside a baseline.
    grdResults_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdResults_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The step and its positions take what they need, the figures share the rest.
    grdResults_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int column = 0; column < 3; ++column)
        grdResults_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // The eight steps of the default test fit without scrolling.
    const int rowHeight = grdResults_->fontMetrics().height() + 6;
    grdResults_->setMinimumHeight(grdResults_->horizontalHeader()->sizeHint().height() + 8 * rowHeight + 4);

    auto* right = new QVBoxLayout;
    right->addWidget(picStep_, 3);
    right->addWidget(prgSteps_);
    right->addWidget(grdResults_, 2);

    auto* row = new QHBoxLayout(page);
    row->addLayout(left);
    row->addLayout(right, 1);
    return page;
}

void frmDiagnostics::showRunning(bool running)
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtStart_, txtEnd_, txtStep_, txtHold_, chkRoundTrip_,
                                                      txtTolerance_, txtTimeout_, cmdStart_, cmdCompare_})
        w->setEnabled(!running);
    cmdStart_->setEnabled(!running && !controllerLost_);
    cmdStop_->setEnabled(running);
    cmdSave_->setEnabled(!running && run_ && !run_->samples().empty());
}

void frmDiagnostics::clickStart()
{
    if ((run_ && run_->isRunning()) || controllerLost_)
        return;
    const ReadSettingsResult read =
        ReadStepTestSettings({txtStart_->text(), txtEnd_->text(), txtStep_->text(), txtHold_->text(),
                              txtTolerance_->text(), txtTimeout_->text(), chkRoundTrip_->isChecked(),
                              QStringLiteral("2.0"), QString()});
    if (read.error) {
        showNotice({Notice::Icon::Warning, *read.error, Title});
        return;
    }
    run_ = std::make_unique<StepTestRun>(channel_, read.settings);
    startedAt_ = QDateTime::currentDateTime();
    grdResults_->setRowCount(0);
    prgSteps_->setRange(0, int(run_->moves().size()));
    prgSteps_->setValue(0);
    prgSteps_->setFormat(QStringLiteral("Moving to the start"));
    picStep_->show(&run_->samples(), plannedSeconds(*run_));
    connect(run_.get(), &StepTestRun::sampled, picStep_, qOverload<>(&QWidget::update));
    // The bar fills with the steps done; its text names the step under way.
    connect(run_.get(), &StepTestRun::stepStarted, prgSteps_,
            [this](int index) { prgSteps_->setFormat(QStringLiteral("Step %1 of %m").arg(index + 1)); });
    connect(run_.get(), &StepTestRun::stepFinished, this, &frmDiagnostics::onStepFinished);
    connect(run_.get(), &StepTestRun::finished, this, &frmDiagnostics::onFinished);
    showRunning(true);
    run_->start();
}

void frmDiagnostics::clickStop()
{
    if (run_)
        run_->stop();
}

void frmDiagnostics::onStepFinished(int index)
{
    prgSteps_->setValue(index + 1);
    fillTable();
}

void frmDiagnostics::onFinished(StepTestOutcome outcome)
{
    showRunning(false);
    prgSteps_->setFormat(QStringLiteral("%v of %m steps done"));
    picStep_->update();
    fillTable();
    recorder_.record(identity_, StepTestDescription(run_->settings()).toUtf8(), StepTestLogOutcome(outcome),
                     OutcomeMessage(outcome));
    logTab_->refresh();
    emit testFinished(outcome);
    if (outcome != StepTestOutcome::Completed)
        showNotice({outcome == StepTestOutcome::Stopped ? Notice::Icon::Information : Notice::Icon::Warning,
                    OutcomeMessage(outcome), Title});
}

void frmDiagnostics::fillTable()
{
    if (!run_)
        return;
    const auto& figures = run_->figures();
    grdResults_->setRowCount(int(figures.size()));
    for (int row = 0; row < int(figures.size()); ++row) {
        const StepFigures& f = figures[std::size_t(row)];
        const StepFigures* before = haveBaseline_ ? MatchingStep(baseline_, f.move, row) : nullptr;
        QStringList cells{QString::number(row + 1), FixedText(f.move.fromTenths / 10.0, 1),
                          FixedText(f.move.toTenths / 10.0, 1)};
        for (Figure figure : AllFigures)
            cells << FigureCell(f, figure, before);
        for (int k = 0; k < int(cells.size()); ++k) {
            auto* item = new QTableWidgetItem(cells[k]);
            if (k >= 3 && before && CompareFigure(f, *before, AllFigures[std::size_t(k - 3)]).worse) {
                item->setForeground(QColor(192, 0, 0));
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            grdResults_->setItem(row, k, item);
        }
    }
}

void frmDiagnostics::clickSave()
{
    if (!run_ || run_->isRunning())
        return;
    for (;;) {
        const QString folder = askSaveFolder();
        if (folder.isEmpty())
            return;
        StepReportContent content;
        content.identity = identity_;
        content.when = startedAt_;
        content.settings = run_->settings();
        content.samples = run_->samples();
        content.figures = run_->figures();
        content.baseline = haveBaseline_ ? &baseline_ : nullptr;
        const auto error = SaveStepTest(folder, content);
        if (!error) {
            recorder_.record(identity_, StepTestDescription(run_->settings()).toUtf8(), ServiceOutcome::Ok,
                             QStringLiteral("saved in %1").arg(QDir::toNativeSeparators(folder)));
            logTab_->refresh();
            emit testSaved(folder);
            showNotice({Notice::Icon::Information,
                        QStringLiteral("The test was saved in %1.").arg(QDir::toNativeSeparators(folder)),
                        QStringLiteral("Save")});
            return;
        }
        // Nothing measured is lost by one unwritable folder: the dialog comes again.
        showNotice({Notice::Icon::Warning, QStringLiteral("The test could not be saved.\n%1").arg(*error),
                    QStringLiteral("Save")});
    }
}

void frmDiagnostics::clickCompare()
{
    const QString path = askBaselineFile();
    if (path.isEmpty())
        return;
    BaselineFigures baseline = LoadBaseline(path);
    if (baseline.error) {
        const QString where =
            baseline.error->line > 0 ? QStringLiteral(" (line %1)").arg(baseline.error->line) : QString();
        showNotice({Notice::Icon::Warning,
                    QStringLiteral("The baseline could not be read%1: %2").arg(where, baseline.error->reason),
                    Title});
        return;
    }
    baseline_ = std::move(baseline);
    haveBaseline_ = true;
    fillTable();
}

void frmDiagnostics::reject()
{
    // Closing the window during a run stops it first: remote control is left, the figures stay.
    if (run_ && run_->isRunning())
        run_->stop();
    QDialog::reject();
}
