#include "frmDiagnostics.h"

#include "DisconnectedBanner.h"
#include "NoticeBox.h"
#include "ServiceLogTab.h"
#include "StepChartWidget.h"
#include "StepLimits.h"
#include "StepReport.h"
#include "StepTestFiles.h"
#include "StepTestRecord.h"
#include "WindowPlacement.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The window's title, which its messages carry too.
QString title()
{
    return QCoreApplication::translate("frmDiagnostics", "Diagnostics");
}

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

QLineEdit* textBox(QFormLayout* form, const char* name, const QString& label)
{
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(64);
    form->addRow(label, box);
    return box;
}

// A field of the report holds one line: a pasted line break or other control character becomes a
// blank, so that nothing typed can break the report's layout or a file's row.
QString oneLine(const QString& text)
{
    QString line = text;
    for (QChar& c : line)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    return line.simplified();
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
    setWindowTitle(title());
    setModal(true);
    showNotice = [this](const Notice& n) { ShowNoticeBox(this, n); };
    askSaveFolder = [this] {
        //: Title of the folder dialog of Save
        return QFileDialog::getExistingDirectory(this, tr("Save the test in"));
    };
    askYesNo = [this](const QString& text, const QString& title) { return AskYesNo(this, text, title); };
    askBaselineFile = [this] {
        //: Title of the file dialog of Compare: the earlier test's results.csv the test is compared with
        return QFileDialog::getOpenFileName(this, tr("Baseline"), QString(),
                                            //: A file dialog's filter: keep the patterns in the brackets
                                            tr("Results (results.csv *.csv)"));
    };

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabDiagnostics"));
    // On a screen too small for the whole page it scrolls, and the window still fits the screen.
    QWidget* stepTestPage = buildStepTestTab();
    auto* stepTest = new QScrollArea;
    stepTest->setFocusPolicy(Qt::NoFocus); // Tab goes through the page's controls, not the frame
    stepTest->setFrameShape(QFrame::NoFrame);
    stepTest->setWidgetResizable(true);
    stepTest->setWidget(stepTestPage);
    tabs_->addTab(stepTest, tr("Step Test"));
    logTab_ = new ServiceLogTab(recorder_.store(), identity_);
    logTab_->setObjectName(QStringLiteral("tabServiceLog"));
    tabs_->addTab(logTab_, tr("Service Log"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    showRunning(false);
    // Queued by the channel: a run that is going on has ended before the window hears of it.
    connect(&channel_, &StepTestChannel::lost, this, &frmDiagnostics::controllerLost);
    // As large as the whole page wants where the screen has room: a scroll area asks for less.
    resize(sizeHint() - stepTest->sizeHint() + stepTestPage->sizeHint());
    PlaceWindow(this, QStringLiteral("diagnostics"), WindowFit::EachSide);
}

void frmDiagnostics::controllerLost()
{
    controllerLost_ = true;
    cmdStart_->setEnabled(false);
    ShowDisconnectedBanner(this,
                           tr("The controller was disconnected. What was measured can be saved; close this "
                              "window and open Diagnostics again to test."));
}

frmDiagnostics::~frmDiagnostics()
{
    // A window closed with its owner still names the run it held in the service log (in English, as
    // the records keep their texts).
    if (unsaved_)
        logRun(QStringLiteral("not saved"));
}

QWidget* frmDiagnostics::buildStepTestTab()
{
    auto* page = new QWidget;
    const StepTestSettings defaults;
    auto* form = new QFormLayout;
    txtStart_ = settingBox(form, "txtStart", tr("Start (%):"), defaults.startPct, 1);
    txtEnd_ = settingBox(form, "txtEnd", tr("End (%):"), defaults.endPct, 1);
    txtStep_ = settingBox(form, "txtStep", tr("Step (%):"), defaults.stepPct, 1);
    txtHold_ = settingBox(form, "txtHold", tr("Hold (s):"), defaults.holdS, 1);
    chkRoundTrip_ = new QCheckBox(tr("&Round trip"));
    chkRoundTrip_->setObjectName(QStringLiteral("chkRoundTrip"));
    chkRoundTrip_->setChecked(defaults.roundTrip);
    form->addRow(QString(), chkRoundTrip_);
    txtTolerance_ =
        settingBox(form, "txtTolerance", tr("Start tolerance (%):"), defaults.startTolerancePct, 1);
    txtTimeout_ = settingBox(form, "txtTimeout", tr("Start timeout (s):"), defaults.startTimeoutS, 0);
    //: How long the position stays still at Start before the first step
    txtSettle_ = settingBox(form, "txtSettle", tr("Settling (s):"), defaults.settleS, 1);
    txtSequence_ = new QLineEdit;
    txtSequence_->setObjectName(QStringLiteral("txtSequence"));
    txtSequence_->setMaxLength(400);
    //: Keep the numbers as they are: the box reads them with a decimal point, set points apart by commas
    txtSequence_->setPlaceholderText(tr("e.g. 20, 25, 20, 30, 20"));
    txtSequence_->setToolTip(
        tr("Set points in order, each held for Hold; when filled in, they take the place of "
           "Start, End, Step and Round trip."));
    form->addRow(tr("Sequence (%):"), txtSequence_);
    connect(txtSequence_, &QLineEdit::textChanged, this, &frmDiagnostics::showSequenceInUse);
    cmdSmallSteps_ = new QPushButton(tr("S&mall steps around Start"));
    cmdSmallSteps_->setObjectName(QStringLiteral("cmdSmallSteps"));
    cmdSmallSteps_->setAutoDefault(false);
    form->addRow(QString(), cmdSmallSteps_);
    connect(cmdSmallSteps_, &QPushButton::clicked, this, &frmDiagnostics::clickSmallSteps);

    auto* buttons = new QVBoxLayout;
    //: Starts the test
    cmdStart_ = button(buttons, "cmdStart", tr("&Start"));
    cmdStop_ = button(buttons, "cmdStop", tr("S&top"));
    cmdSave_ = button(buttons, "cmdSave", tr("Sa&ve..."));
    //: Loads an earlier test's results (the baseline) to compare this test with
    cmdCompare_ = button(buttons, "cmdCompare", tr("&Compare..."));
    cmdClearBaseline_ = button(buttons, "cmdClearBaseline", tr("Clear &baseline"));
    lblBaseline_ = new QLabel(tr("No baseline"));
    lblBaseline_->setObjectName(QStringLiteral("lblBaseline"));
    lblBaseline_->setWordWrap(true);
    buttons->addWidget(lblBaseline_);
    buttons->addStretch();
    connect(cmdClearBaseline_, &QPushButton::clicked, this, &frmDiagnostics::clickClearBaseline);
    connect(cmdStart_, &QPushButton::clicked, this, &frmDiagnostics::clickStart);
    connect(cmdStop_, &QPushButton::clicked, this, &frmDiagnostics::clickStop);
    connect(cmdSave_, &QPushButton::clicked, this, &frmDiagnostics::clickSave);
    connect(cmdCompare_, &QPushButton::clicked, this, &frmDiagnostics::clickCompare);

    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(buildReportFields());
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
    // The eight steps of the default test fit without scrolling.
    const int rowHeight = grdResults_->fontMetrics().height() + 6;
    grdResults_->setMinimumHeight(grdResults_->horizontalHeader()->sizeHint().height() + 8 * rowHeight + 4);
    // Every column is as wide as its heading, or as a figure with its change against a baseline, so
    // that both are read whole; the last one takes what is left.
    QHeaderView* header = grdResults_->horizontalHeader();
    const QFontMetrics metrics = header->fontMetrics();
    const int figureWidth = metrics.horizontalAdvance(QStringLiteral("-10.000 !"));
    int tableWidth = 2 * grdResults_->frameWidth() + 4;
    for (int column = 0; column < int(headings.size()); ++column) {
        int widest = column == 0 ? metrics.horizontalAdvance(QStringLiteral("10 *")) : figureWidth;
        for (const QString& line : headings[column].split(QLatin1Char('\n')))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        const int width = widest + 2 * metrics.averageCharWidth();
        header->resizeSection(column, width);
        tableWidth += width;
    }
    header->setStretchLastSection(true);
    grdResults_->setMinimumWidth(tableWidth);

    lblOutcome_ = new QLabel;
    lblOutcome_->setObjectName(QStringLiteral("lblOutcome"));
    auto* right = new QVBoxLayout;
    right->addWidget(picStep_, 3);
    right->addWidget(prgSteps_);
    right->addWidget(lblOutcome_);
    right->addWidget(grdResults_, 2);

    auto* row = new QHBoxLayout(page);
    row->addLayout(left);
    row->addLayout(right, 1);
    return page;
}

QWidget* frmDiagnostics::buildReportFields()
{
    //: The fields the report of the test shows
    auto* group = new QGroupBox(tr("Report"));
    auto* form = new QFormLayout(group);
    txtCustomer_ = textBox(form, "txtCustomer", tr("Customer:"));
    //: The plant's tag of the valve or actuator
    txtTag_ = textBox(form, "txtTag", tr("Tag:"));
    txtTechnician_ = textBox(form, "txtTechnician", tr("Technician:"));
    return group;
}

StepTestTexts frmDiagnostics::settingTexts() const
{
    return {txtStart_->text(),          txtEnd_->text(),       txtStep_->text(),
            txtHold_->text(),           txtTolerance_->text(), txtTimeout_->text(),
            chkRoundTrip_->isChecked(), txtSettle_->text(),    txtSequence_->text()};
}

void frmDiagnostics::showRunning(bool running)
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtStart_, txtEnd_, txtStep_, txtHold_, chkRoundTrip_,
                                                      txtTolerance_, txtTimeout_, txtSettle_, txtSequence_,
                                                      cmdSmallSteps_, cmdStart_, cmdCompare_})
        w->setEnabled(!running);
    cmdClearBaseline_->setEnabled(!running && haveBaseline_);
    cmdStart_->setEnabled(!running && !controllerLost_);
    cmdStop_->setEnabled(running);
    cmdSave_->setEnabled(!running && run_ && !run_->samples().empty());
    showSequenceInUse();
}

void frmDiagnostics::showSequenceInUse()
{
    // A sequence takes the place of End, Step and Round trip; Start stays, for the small steps.
    const bool free = txtSequence_->isEnabled() && txtSequence_->text().trimmed().isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{txtEnd_, txtStep_, chkRoundTrip_})
        w->setEnabled(free);
}

void frmDiagnostics::clickSmallSteps()
{
    bool ok = false;
    const double around = QLocale::c().toDouble(txtStart_->text().trimmed(), &ok);
    if (!ok || around < 0.0 || around > 100.0) {
        showNotice({Notice::Icon::Warning, tr("Start must be a position from 0 to 100 %."), title()});
        return;
    }
    QStringList points;
    for (const double p : SmallStepsSequence(around))
        points << FixedText(p, 1);
    txtSequence_->setText(points.join(QStringLiteral(", ")));
}

void frmDiagnostics::clickStart()
{
    if ((run_ && run_->isRunning()) || entering_ || controllerLost_)
        return;
    const ReadSettingsResult read = ReadStepTestSettings(settingTexts());
    if (read.error) {
        showNotice({Notice::Icon::Warning, *read.error, title()});
        return;
    }
    if (haveBaseline_ && !BaselineCoversSteps(baseline_, PlanSteps(read.settings))) {
        showNotice({Notice::Icon::Warning,
                    tr("The baseline %1 has other steps than this test. Change the settings or clear the "
                       "baseline.")
                        .arg(baselineName_),
                    title()});
        return;
    }
    if (!mayReplaceResults())
        return;
    if (!askYesNo(MovementQuestion(read.settings), title()) || controllerLost_)
        return;

    // The new run takes the window's place only once it holds remote control: a start that fails
    // leaves the earlier results as they were.
    auto next = std::make_unique<StepTestRun>(channel_, read.settings);
    entering_ = next.get();
    showRunning(true);
    const QString shownBefore = prgSteps_->format();
    prgSteps_->setFormat(tr("Entering remote control"));
    const QDateTime startedAt = QDateTime::currentDateTime();
    const bool started = next->start();
    entering_ = nullptr;
    if (!started) {
        const StepTestOutcome outcome = next->outcome();
        prgSteps_->setFormat(shownBefore);
        showRunning(false);
        recorder_.record(identity_, StepTestDescription(read.settings).toUtf8(), StepTestLogOutcome(outcome),
                         OutcomeMessage(outcome, Wording::English));
        logTab_->refresh();
        emit testFinished(outcome);
        showNotice({outcome == StepTestOutcome::Stopped ? Notice::Icon::Information : Notice::Icon::Warning,
                    OutcomeMessage(outcome), title()});
        return;
    }
    if (unsaved_)
        logRun(QStringLiteral("not saved"));
    startedAt_ = startedAt;
    adopt(std::move(next));
}

void frmDiagnostics::adopt(std::unique_ptr<StepTestRun> run)
{
    run_ = std::move(run);
    grdResults_->setRowCount(0);
    lblOutcome_->clear();
    prgSteps_->setRange(0, int(run_->moves().size()));
    prgSteps_->setValue(0);
    prgSteps_->setFormat(tr("Moving to the start"));
    picStep_->show(&run_->samples(), plannedSeconds(*run_));
    connect(run_.get(), &StepTestRun::sampled, picStep_, &StepChartWidget::sampleAdded);
    // The bar fills with the steps done; its text names the step under way.
    connect(run_.get(), &StepTestRun::stepStarted, prgSteps_,
            //: The progress bar's text: Qt puts the count of steps in place of %m
            [this](int index) { prgSteps_->setFormat(tr("Step %1 of %m").arg(index + 1)); });
    connect(run_.get(), &StepTestRun::stepFinished, this, &frmDiagnostics::onStepFinished);
    connect(run_.get(), &StepTestRun::finished, this, &frmDiagnostics::onFinished);
}

bool frmDiagnostics::mayReplaceResults()
{
    return !unsaved_ || askYesNo(tr("Discard the unsaved test?"), title());
}

void frmDiagnostics::logRun(const QString& savedIn, const QString& folder)
{
    // savedIn is English ("saved in /srv/pump 7", "not saved"): the records keep their texts so.
    if (!run_)
        return;
    const StepTestOutcome outcome = run_->outcome();
    recorder_.record(identity_, StepTestDescription(run_->settings()).toUtf8(), StepTestLogOutcome(outcome),
                     StepTestLogDetail(outcome, savedIn));
    // The test itself, figures and samples, goes into the controller's records.
    StoredStepTest test = StepTestRecord(reportContent(), folder);
    if (recorder_.context)
        test.visitId = recorder_.context().visitId;
    recorder_.tellUnwritable(recorder_.store().addStepTest(test));
    logTab_->refresh();
    unsaved_ = false;
}

void frmDiagnostics::clickStop()
{
    if (entering_)
        entering_->stop();
    else if (run_)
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
    //: The progress bar's text: Qt puts the steps done in place of %v and their count in place of %m
    prgSteps_->setFormat(tr("%v of %m steps done"));
    lblOutcome_->setText(EndSummary(run_->end()));
    picStep_->update();
    fillTable();
    // A run with results has its one row in the service log once they are saved or given up.
    if (run_->samples().empty()) {
        recorder_.record(identity_, StepTestDescription(run_->settings()).toUtf8(),
                         StepTestLogOutcome(outcome), OutcomeMessage(outcome, Wording::English));
        logTab_->refresh();
    } else {
        unsaved_ = true;
        cmdSave_->setFocus();
    }
    emit testFinished(outcome);
    if (outcome != StepTestOutcome::Completed)
        showNotice({outcome == StepTestOutcome::Stopped ? Notice::Icon::Information : Notice::Icon::Warning,
                    OutcomeMessage(outcome), title()});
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
        const QString note = StepNote(f, row + 1);
        // A step whose figures deserve less trust is marked, its reasons in the row's tooltip.
        QStringList cells{QString::number(row + 1) + (note.isEmpty() ? QString() : QStringLiteral(" *")),
                          FixedText(f.move.fromTenths / 10.0, 1), FixedText(f.move.toTenths / 10.0, 1)};
        for (Figure figure : AllFigures)
            cells << FigureCell(f, figure, before);
        for (int k = 0; k < int(cells.size()); ++k) {
            auto* item = new QTableWidgetItem(cells[k]);
            QStringList tip;
            if (cells[k].startsWith(QCoreApplication::translate("StepReport", NotReachedMark)))
                tip << QCoreApplication::translate("StepReport", NotReachedFootnote);
            if (!note.isEmpty())
                tip << note;
            item->setToolTip(tip.join(QLatin1Char('\n')));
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

StepReportContent frmDiagnostics::reportContent() const
{
    StepReportContent content;
    content.identity = identity_;
    content.when = startedAt_;
    content.settings = run_->settings();
    content.samples = run_->samples();
    content.figures = run_->figures();
    content.baseline = haveBaseline_ ? &baseline_ : nullptr;
    if (haveBaseline_)
        content.baselineSamples = baseline_.samples;
    content.end = run_->end();
    // The window holds a test to a baseline only: its verdict is that of the 20 % rule.
    content.limitsSet = haveBaseline_;
    if (haveBaseline_) {
        StepLimits limits;
        limits.baseline = &baseline_;
        content.limitsExceeded = ExceededLimits(run_->figures(), limits);
    }
    content.customer = oneLine(txtCustomer_->text());
    content.tag = oneLine(txtTag_->text());
    content.technician = oneLine(txtTechnician_->text());
    return content;
}

QString frmDiagnostics::endWithoutDialogs()
{
    // No dialog will be answered any more: none is shown, and none holds the way out.
    showNotice = [](const Notice&) {};
    askYesNo = [](const QString&, const QString&) { return true; };
    askSaveFolder = [] { return QString(); };
    if (entering_)
        entering_->stop();
    if (run_ && run_->isRunning())
        run_->stop(); // remote control is left before the port closes
    if (!unsaved_)
        return {};
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString folder = QDir(data).filePath(
        QStringLiteral("steptest-%1").arg(startedAt_.toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    if (const auto error = SaveStepTest(folder, reportContent())) {
        logRun(QStringLiteral("not saved: %1").arg(*error));
        return {};
    }
    logRun(QStringLiteral("saved in %1").arg(QDir::toNativeSeparators(folder)), folder);
    return folder;
}

void frmDiagnostics::clickSave()
{
    if (!run_ || run_->isRunning())
        return;
    for (;;) {
        const QString folder = askSaveFolder();
        if (folder.isEmpty())
            return;
        const auto error = SaveStepTest(folder, reportContent());
        if (!error) {
            if (unsaved_)
                logRun(QStringLiteral("saved in %1").arg(QDir::toNativeSeparators(folder)), folder);
            emit testSaved(folder);
            showNotice({Notice::Icon::Information,
                        tr("The test was saved in %1.").arg(QDir::toNativeSeparators(folder)),
                        //: Title of the message after Save
                        tr("Save")});
            return;
        }
        // Nothing measured is lost by one unwritable folder: the dialog comes again.
        showNotice({Notice::Icon::Warning, tr("The test could not be saved.\n%1").arg(*error), tr("Save")});
    }
}

void frmDiagnostics::clickCompare()
{
    const QString path = askBaselineFile();
    if (path.isEmpty())
        return;
    const QString name = QDir::toNativeSeparators(path);
    BaselineFigures baseline = LoadBaseline(path);
    if (baseline.error) {
        const QString text = baseline.error->line > 0
                                 //: %1 the line of the file, %2 what is wrong with it
                                 ? tr("The baseline could not be read (line %1): %2")
                                       .arg(QString::number(baseline.error->line), baseline.error->reason)
                                 //: %1 what is wrong with the file
                                 : tr("The baseline could not be read: %1").arg(baseline.error->reason);
        showNotice({Notice::Icon::Warning, text, title()});
        return;
    }
    // The steps the baseline must hold: the run's, or those the settings plan before any run.
    std::vector<StepMove> moves;
    if (run_)
        moves = run_->moves();
    else if (const ReadSettingsResult read = ReadStepTestSettings(settingTexts()); !read.error)
        moves = PlanSteps(read.settings);
    if (!BaselineCoversSteps(baseline, moves)) {
        showNotice({Notice::Icon::Warning, tr("The baseline %1 has other steps than this test.").arg(name),
                    title()});
        return;
    }
    baseline_ = std::move(baseline);
    haveBaseline_ = true;
    baselineName_ = name;
    showBaseline();
    fillTable();
}

void frmDiagnostics::clickClearBaseline()
{
    baseline_ = {};
    haveBaseline_ = false;
    baselineName_.clear();
    showBaseline();
    fillTable();
}

void frmDiagnostics::showBaseline()
{
    if (haveBaseline_) {
        const QDateTime written = QFileInfo(baselineName_).lastModified();
        //: %1 the baseline's file, %2 when it was written
        lblBaseline_->setText(
            tr("Baseline: %1 (%2)").arg(baselineName_, written.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
    } else {
        lblBaseline_->setText(tr("No baseline"));
    }
    lblBaseline_->setToolTip(lblBaseline_->text());
    picStep_->setBaseline(haveBaseline_ ? baseline_.samples : std::vector<ResponseSample>());
    cmdClearBaseline_->setEnabled(haveBaseline_ && !(run_ && run_->isRunning()));
}

void frmDiagnostics::reject()
{
    // Closing the window during a run stops it first: remote control is left, the figures stay.
    if (entering_)
        entering_->stop();
    if (run_ && run_->isRunning())
        run_->stop();
    if (!mayReplaceResults())
        return;
    if (unsaved_)
        logRun(QStringLiteral("not saved"));
    QDialog::reject();
}
