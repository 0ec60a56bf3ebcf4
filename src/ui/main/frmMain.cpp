#include "frmMain.h"

#include "AboutText.h"
#include "AccessCodeSetting.h"
#include "Artwork.h"
#include "AtomicWrite.h"
#include "Commands.h"
#include "Dial.h"
#include "DialWidget.h"
#include "HelpMenu.h"
#include "LayoutScale.h"
#include "LegacyLogImport.h"
#include "LinkStepChannel.h"
#include "NoticeBox.h"
#include "RecordsSharing.h"
#include "SetupAccess.h"
#include "ShapeWidget.h"
#include "SharingStatus.h"
#include "TabOrder.h"
#include "TrendChartWidget.h"
#include "Twips.h"
#include "VisitReport.h"
#include "Widgets.h"
#include "frmCalOut.h"
#include "frmDevices.h"
#include "frmDiagnostics.h"
#include "frmHistory.h"
#include "frmParameters.h"
#include "frmSplash.h"

#include "ParameterSnapshot.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>

#include <algorithm>

namespace {
const QColor LampIdle(192, 192, 192);

QString recordsTitle()
{
    //: The title of the messages of the records store.
    return frmMain::tr("Records");
}

QString recordTitle()
{
    //: The title of the messages of a recording of the chart.
    return frmMain::tr("Record");
}

// A box whose text stays the same is not repainted.
void showText(QLineEdit* box, const QString& text)
{
    if (box->text() != text)
        box->setText(text);
}
} // namespace

frmMain::frmMain(SerialPort& cm, const QString& recordsPath, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinMaxButtonsHint),
      link_(cm), remote_(link_), records_(recordsPath.isEmpty() ? RecordsStore::DefaultPath() : recordsPath),
      parameterExchange_(link_, parameters, &serviceRecorder_), panel_(link_, remote_, &serviceRecorder_)
{
    // A large store takes a while to check: neither the window nor the controller found at the start
    // waits for it (the visit is written with the verdict); only a row written before the verdict does.
    records_.checked = [this](const StoreOpening& opening) {
        visits_.storeChecked();
        if (!opening.message.isEmpty())
            QTimer::singleShot(0, this, [this, notice = recordsOpeningNotice()] { showNotice(notice); });
    };
    records_.open(IntegrityCheck::InBackground);
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(ProgramTitle());
    setWindowIcon(Artwork::AppIcon());
    setFont(SansFont(8.25));
    SetBackground(this, palette().color(QPalette::Midlight));
    ui_ = BuildFrmMain(this);
    // The status bar goes below the laid-out window, which keeps its size and places.
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("sbrStatus"));
    status->setSizeGripEnabled(false);
    lblRecords_ = new QLabel(SharingStatusText({}), status);
    lblRecords_->setObjectName(QStringLiteral("lblRecords"));
    status->addWidget(lblRecords_, 1);
    status->setGeometry(0, Px(FrmMainClientHeight), Px(FrmMainClientWidth), status->sizeHint().height());
    // Any size: the whole layout, status bar included, at the largest scale that fits.
    scale_ = new LayoutScale(this, QSize(Px(FrmMainClientWidth), Px(FrmMainClientHeight) + status->height()));
    // The port is shortened to the label's width, which changes with the scale.
    connect(scale_, &LayoutScale::rescaled, this, [this] { showUsbCaption(panel_.view().usbCaption); });
    makeLampsOpaque();
    // The recorder names its buttons, from the start as after each click.
    ui_.cmdRecord->setText(recorder.recordCaption());
    ui_.cmdPause->setText(recorder.pauseCaption());

    tmrDisp_.setInterval(250);
    tmrRecLabel_.setInterval(500);
    connect(&tmrDisp_, &QTimer::timeout, this, &frmMain::LiveDisplayTick);
    connect(&tmrRecLabel_, &QTimer::timeout, this, &frmMain::blinkRecordingLabel);
    tmrDisp_.start(); // tmrRecLabel_ ticks only while there is a recording to blink for

    wireLink();
    wireControls();
    wireServiceLog();
    wireDiagnostics();
    auto* help = new HelpMenu(ui_.cmdHelp, [this] {
        return CollectAboutFacts(link_.isConnected() ? std::optional(link_.state().identity) : std::nullopt,
                                 records_.path());
    });
    connect(help, &HelpMenu::diagnosticsCopied, status,
            [status] { status->showMessage(tr("Diagnostic information copied to the clipboard"), 5000); });
    OrderTabsAsRead(this); // once every control is in place
}

void frmMain::askToSaveVisitReport(qint64 visit, const DeviceIdentity& on)
{
    const QString title = tr("Visit report");
    //: %1 is the controller's model, %2 its serial number.
    if (!AskYesNo(this,
                  tr("%1 %2 was disconnected after its settings were changed. Save the report of this visit?")
                      .arg(on.ModelNo, on.SerialNo),
                  title))
        return;
    //: The file dialog's filter.
    const QString path = QFileDialog::getSaveFileName(
        this, title, QStringLiteral("visit-%1.pdf").arg(on.SerialNo), tr("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    const QByteArray pdf = VisitReportPdf(LoadControllerRecords(records_, on.ModelNo, on.SerialNo), visit);
    if (const auto error = WriteFileAtomically(path, pdf))
        showNotice(WarningNotice(tr("The visit report could not be written.\n%1").arg(*error), title));
}

void frmMain::useSharing(RecordsSharing& sharing)
{
    sharing_ = &sharing;
    auto show = [this](const SharingStatus& status) {
        lblRecords_->setText(SharingStatusText(status));
        lblRecords_->setToolTip(status.reason);
    };
    show(sharing.status());
    connect(&sharing, &RecordsSharing::statusChanged, this, show);
    connect(&visits_, &VisitTracker::visitStarted, &sharing, &RecordsSharing::syncNow);
    connect(&visits_, &VisitTracker::visitEnded, &sharing, [&sharing] { sharing.syncNow(); });
}

void frmMain::clickDevices()
{
    frmDevices window(records_.path(), this);
    if (sharing_)
        window.useSharing(*sharing_);
    // The controller on the line, when there is one, is selected once listed.
    const DeviceIdentity& connected = link_.state().identity;
    if (link_.isConnected())
        window.selectWhenListed(connected.ModelNo, connected.SerialNo);
    window.makeReference = [this](qint64 stepTestId) { return records_.makeReference(stepTestId); };
    if (configureDevices)
        configureDevices(window);
    window.exec();
}

Notice frmMain::recordsOpeningNotice() const
{
    //: %1 is the records store's file, %2 why it is read-only or cannot be used.
    return WarningNotice(
        tr("The records %1: %2").arg(QDir::toNativeSeparators(records_.path()), records_.opening().message),
        recordsTitle());
}

void frmMain::openRecords(const QString& legacyLogPath)
{
    const QString title = recordsTitle();
    QList<Notice> told;
    if (!records_.opening().message.isEmpty())
        told << recordsOpeningNotice();
    if (!legacyLogPath.isEmpty() && QFileInfo(legacyLogPath).isFile() && records_.isWritable()) {
        const LogImport imported = ImportLegacyLog(records_.path(), legacyLogPath);
        const QString log = QDir::toNativeSeparators(legacyLogPath);
        if (imported.error) {
            told << WarningNotice(
                //: %1 is the service log file of an earlier version, %2 why it could not be read.
                tr("The service log %1 could not be brought into the records:\n%2").arg(log, *imported.error),
                title);
        } else if (!imported.tornLines.isEmpty()) {
            constexpr int Named = 20;
            QStringList lines;
            for (const int line : imported.tornLines.mid(0, Named))
                lines << QString::number(line);
            if (imported.tornLines.size() > Named)
                //: After a list of line numbers: how many more lines were left out.
                lines << tr("and %n more", nullptr, int(imported.tornLines.size() - Named));
            //: %1 is the service log file, %n the rows brought in, %2 a list of line numbers.
            told << WarningNotice(tr("The service log %1 was brought into the records (%n rows). These lines "
                                     "could not be read and were left out: %2.",
                                     nullptr, imported.imported)
                                      .arg(log, lines.join(QStringLiteral(", "))),
                                  title);
        }
    }
    // Told once the window shows.
    for (const Notice& notice : told)
        QTimer::singleShot(0, this, [this, notice] { showNotice(notice); });
}

void frmMain::wireServiceLog()
{
    serviceRecorder_.context = [this] { return visits_.context(); };
    offerVisitReport = [this](qint64 visit, const DeviceIdentity& on) { askToSaveVisitReport(visit, on); };
    // Offered once the loss has been handled: the question runs the event loop.
    connect(&visits_, &VisitTracker::visitEnded, this,
            [this](qint64 visit, const DeviceIdentity& on, VisitEnd how, bool changed) {
                if (changed && how == VisitEnd::Lost && !ending_)
                    QTimer::singleShot(0, this, [this, visit, on] {
                        if (!ending_ && offerVisitReport)
                            offerVisitReport(visit, on);
                    });
            });
    // Every parameter block read or uploaded is filed with the visit, the password masked.
    connect(&link_, &ControllerLink::parametersReceived, this, [this](const QByteArray& reply) {
        ParameterSet set;
        if (DecodeParameters(reply, set))
            visits_.parametersRead(link_.state().identity, SnapshotFields(set), MaskedParameterReply(reply));
    });
    connect(&parameterExchange_, &ParameterExchange::uploaded, this,
            [this](const DeviceIdentity& on, const ParameterSet& set, const QByteArray& command) {
                visits_.parametersSent(on, SnapshotFields(set), LoggedCommand(command).toLatin1());
            });
    serviceRecorder_.port = [this] {
        if (!serviceLogPort_.isEmpty())
            return serviceLogPort_;
        const auto port = link_.connectedPort();
        return port ? port->text() : QString();
    };
    serviceRecorder_.identity = [this] { return link_.state().identity; };
    // The service action goes on: the warning comes once per run, before the action's own message.
    serviceRecorder_.logUnwritable = [this](const QString& reason) {
        showNotice(
            //: %1 is the records store's file, %2 why it could not be written.
            WarningNotice(
                tr("The records %1 could not be written:\n%2\nThe service goes on without them; this "
                   "is told once.")
                    .arg(QDir::toNativeSeparators(records_.path()), reason),
                recordsTitle()));
    };
}

void frmMain::wireControls()
{
    showNotice = [this](const Notice& n) { showNoticeBox(n); };
    connect(&panel_, &ControlPanel::notify, this, [this](const Notice& n) { showNotice(n); });
    panel_.askWithReason = [this](const QString& text, const QString& title, QString& reason) {
        return askYesNoWithReason(this, text, title, reason);
    };
    connect(&parameterExchange_, &ParameterExchange::notify, this,
            [this](const Notice& n) { showNotice(n); });
    parameterExchange_.showWindow = [this](const ParameterSet& settings, const ControllerSession& session) {
        frmParameters window(settings, session.identity, this);
        window.serviceRecorder = &serviceRecorder_;
        connect(&link_, &ControllerLink::sessionEnded, &window, &frmParameters::controllerLost);
        if (configureParameters)
            configureParameters(window);
        window.exec();
        return window.change();
    };
    connect(ui_.cmdParameters, &QPushButton::clicked, &parameterExchange_,
            &ParameterExchange::clickParameters);
    connect(&panel_, &ControlPanel::viewChanged, this, &frmMain::applyPanelView);
    connect(ui_.cmdRun, &QPushButton::clicked, &panel_, &ControlPanel::clickRun);
    connect(ui_.cmdMonitor, &QPushButton::clicked, &panel_, &ControlPanel::clickMonitor);
    connect(ui_.cmdRemoteControl, &QPushButton::clicked, &panel_, &ControlPanel::clickRemoteControl);
    connect(ui_.cmdCalibrate, &QPushButton::clicked, &panel_, &ControlPanel::clickCalibrate);
    for (int i = 0; i < int(ui_.cmdCalib.size()); ++i)
        connect(ui_.cmdCalib[std::size_t(i)], &QPushButton::clicked, &panel_,
                [this, i] { panel_.clickCalib(i); });

    for (int i = 0; i < int(ui_.cmdCalibOut.size()); ++i)
        connect(ui_.cmdCalibOut[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { openOutputCalibration(i); });

    askSavePath = [this] { return QFileDialog::getSaveFileName(this); };
    askOpenPath = [this] { return QFileDialog::getOpenFileName(this); };
    askAccessCode = [this]() -> std::optional<QString> {
        // The code is a secret: it is typed masked.
        bool ok = false;
        const QString typed = QInputDialog::getText(this, tr("Setup"), tr("Enter Password"),
                                                    QLineEdit::Password, QStringLiteral("0"), &ok);
        if (!ok)
            return std::nullopt;
        return typed;
    };
    connect(ui_.cmdSetup, &QPushButton::clicked, this, &frmMain::clickSetup);
    connect(ui_.cmdSetupSend, &QPushButton::clicked, this,
            [this] { panel_.clickSetupSend(ui_.txtSetup->text()); });
    connect(ui_.cmdCancelSetup, &QPushButton::clicked, &panel_, &ControlPanel::clickCancelSetup);
    connect(ui_.cmdRecord, &QPushButton::clicked, this, &frmMain::clickRecord);
    connect(ui_.cmdPause, &QPushButton::clicked, this, &frmMain::clickPause);
    connect(ui_.cmdReport, &QPushButton::clicked, this, &frmMain::clickReport);
    connect(ui_.cmdDevices, &QPushButton::clicked, this, &frmMain::clickDevices);

    connect(ui_.cmdUp, &QPushButton::clicked, &remote_, &RemoteSetPoint::clickUp);
    connect(ui_.cmdDown, &QPushButton::clicked, &remote_, &RemoteSetPoint::clickDown);
    connect(ui_.picDial, &DialWidget::stepRequested, &remote_, &RemoteSetPoint::step);
    connect(ui_.picDial, &DialWidget::mouseMoved, &remote_, [this](QPointF at, Qt::MouseButtons buttons) {
        remote_.mouseMove(at, buttons, ui_.picDial->discInUnits());
    });
    connect(&remote_, &RemoteSetPoint::dialChanged, this, &frmMain::showDial);
}

void frmMain::openOutputCalibration(int index)
{
    //: The title of the messages of the output calibration: the controller's settings.
    const QString title = tr("Settings");
    if (!link_.portOpen()) {
        showNotice(NotConnectedNotice(title));
        return;
    }
    CalibFeedback = index != 0;
    const ControllerSession session = link_.session();
    link_.write(Commands::OutputCalibBegin(), session);
    {
        frmCalOut window(link_, CalibFeedback, &serviceRecorder_, this);
        window.showNotice = showNotice;
        window.askWithReason = [this, &window](const QString& text, const QString& title, QString& reason) {
            return askYesNoWithReason(&window, text, title, reason);
        };
        if (configureCalOut)
            configureCalOut(window);
        window.exec();
    }
    // Without "%Q+" the controller stays in output calibration: say why it was not sent. A
    // controller found meanwhile never heard "%Q-" and is not told anything.
    if (!link_.isCurrent(session)) {
        //: "Exit" is the button of the output calibration window.
        showNotice(
            WarningNotice(tr("The controller was disconnected during output calibration, so it was not "
                             "told that calibration ended. Calibrate again and close the window with "
                             "Exit."),
                          title));
        return;
    }
    if (!link_.portOpen()) {
        showNotice(NotConnectedNotice(title));
        return;
    }
    link_.write(Commands::OutputCalibEnd(), session);
}

void frmMain::showNoticeBox(const Notice& notice)
{
    const auto box = NoticeBox(this, notice);
    // "Remote Control Mode ON" is no longer true once the controller is lost: the box goes.
    if (notice.lasts == Notice::Lasts::WhileConnected)
        connect(&link_, &ControllerLink::sessionEnded, box.get(), &QDialog::reject);
    box->exec();
}

void frmMain::clickSetup()
{
    const SetupAccess access = AskSetupAccess(AccessCodeSetting::Load(), askAccessCode);
    if (access.notice)
        showNotice(*access.notice);
    panel_.openSetup(access.granted);
}

void frmMain::clickRecord()
{
    const bool stopped = recorder.clickRecord();
    if (recorder.Recording) {
        recordingFrom_ = link_.state().identity; // the controller the samples will come from
        recordingStartedUtc_ = QDateTime::currentDateTimeUtc();
    } else {
        recordingStoppedUtc_ = QDateTime::currentDateTimeUtc();
    }
    showRecordState();
    if (stopped)
        saveRecording();
}

void frmMain::fileRecording(const QString& path)
{
    StoredRecording recording;
    recording.identity = recordingFrom_;
    recording.timeUtc = recordingStartedUtc_;
    recording.path = QFileInfo(path).absoluteFilePath();
    recording.samples = recorder.RecordBuffer.count;
    recording.seconds = recordingStartedUtc_.msecsTo(recordingStoppedUtc_) / 1000.0;
    serviceRecorder_.tellUnwritable(records_.addRecording(recording));
}

void frmMain::showRecordState()
{
    ui_.cmdRecord->setText(recorder.recordCaption());
    ui_.lblHistory->setVisible(recorder.Recording);
    // No recording, nothing to blink: the timer does not wake the program for nothing.
    if (!recorder.Recording) {
        tmrRecLabel_.stop();
        ui_.lblRec->hide();
    } else if (!tmrRecLabel_.isActive()) {
        tmrRecLabel_.start();
    }
}

void frmMain::stopFullRecording()
{
    recorder.clickRecord(); // as if STOP RC were clicked
    recordingStoppedUtc_ = QDateTime::currentDateTimeUtc();
    showRecordState();
    // The reply that filled the buffer is still being handled: the dialogs wait until it is done,
    // and polling goes on while they are open.
    QTimer::singleShot(0, this, [this] {
        showNotice(InformationNotice(tr("The recording is full: it holds %n samples, as many as a history "
                                        "file takes. Recording has stopped.",
                                        nullptr, HistoryBuffer::Capacity),
                                     recordTitle()));
        saveRecording();
    });
}

void frmMain::endWithoutDialogs()
{
    ending_ = true;
    if (diagnostics_)
        stepTestSavedOnEnd_ = diagnostics_->endWithoutDialogs();
    if (!recorder.Recording)
        return;
    recorder.clickRecord();
    recordingStoppedUtc_ = QDateTime::currentDateTimeUtc();
    showRecordState();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString path = QDir(folder).filePath(
        QStringLiteral("recording-%1.txt")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    if (QDir().mkpath(folder) && !SaveHistory(path, recorder.RecordBuffer)) {
        recordingSavedOnEnd_ = path;
        fileRecording(path);
    }
}

void frmMain::saveRecording()
{
    // Told to end: the dialogs would return at once, for ever.
    if (ending_)
        return;
    // Nothing recorded is lost by a mistyped path or a full disk: the dialog comes back until the
    // file is written or the user says to discard the recording.
    for (;;) {
        const QString path = askSavePath();
        if (path.isEmpty()) {
            if (askYesNo(tr("Discard the recording?"), recordTitle()))
                return;
            continue;
        }
        const auto error = SaveHistory(path, recorder.RecordBuffer);
        if (!error) {
            fileRecording(path);
            return;
        }
        showNotice(
            WarningNotice(tr("The history file could not be written:\n%1").arg(*error), recordTitle()));
    }
}

void frmMain::clickPause()
{
    recorder.clickPause();
    ui_.cmdPause->setText(recorder.pauseCaption());
    ui_.lblPause->setVisible(recorder.Paused);
}

void frmMain::clickReport()
{
    const QString path = askOpenPath();
    if (path.isEmpty())
        return;
    // Read apart, so that a refused file changes neither ReportBuffer nor an open report window.
    // A copy: samples beyond a shorter file's count keep what the earlier file left, as always.
    HistoryBuffer loaded = ReportBuffer;
    if (const auto error = LoadHistory(path, loaded)) {
        //: %1 is the line of the history file, %2 why the file was refused.
        const QString text = error->line > 0
                                 ? tr("The file cannot be shown as a report.\nLine %1: %2")
                                       .arg(QString::number(error->line), error->reason)
                                 : tr("The file cannot be shown as a report.\n%1").arg(error->reason);
        showNotice(WarningNotice(text, tr("Report")));
        return;
    }
    // A report window shows the file it was opened on; a newly loaded file gets a new window.
    if (report_)
        report_->close();
    ReportBuffer = std::move(loaded);
    // A history file does not say which controller recorded it: an export names the controller
    // connected when it is made, if there is one and it has told who it is.
    auto connectedController = [this]() -> std::optional<DeviceIdentity> {
        if (!link_.isConnected() || link_.state().identity.ModelNo.isEmpty())
            return std::nullopt;
        return link_.state().identity;
    };
    report_ = new frmHistory(ReportBuffer, path, connectedController, this);
    report_->show();
}

void frmMain::showDial(int dialValue)
{
    ui_.picDial->placeKnob(dialValue);
    ui_.txtRSP->setText(RemoteSetPointDisplay(dialValue));
}

void frmMain::makeLampsOpaque()
{
    // The frame behind a lamp is drawn by the style; take its colour from the lamp's corner.
    for (ShapeWidget* lamp : {ui_.shpRx, ui_.shpTx, ui_.shpUp, ui_.shpDn, ui_.shpRelay}) {
        const QImage behind = lamp->parentWidget()->grab(QRect(lamp->pos(), QSize(1, 1))).toImage();
        lamp->setOpaqueOn(behind.pixelColor(0, 0));
    }
}

void frmMain::wireLink()
{
    feed_.Plot = [this] { ui_.pic->plot(trend_); };
    feed_.sampleRecorded = [this] {
        ui_.lblHistory->setText(recorder.countCaption());
        if (recorder.full())
            stopFullRecording();
    };
    connect(&link_, &ControllerLink::controlStatusReceived, this,
            [this](float sp, float pv) { feed_.controlStatus(sp, pv); });
    connect(&link_, &ControllerLink::identityReceived, this, &frmMain::showIdentity);
    // A recording stops with its port, as with STOP RC, so its samples reach the save dialog.
    // Queued: the dialog waits for the user, the panel must show the loss first.
    connect(
        &link_, &ControllerLink::connectionLost, this,
        [this] {
            if (recorder.Recording)
                clickRecord();
        },
        Qt::QueuedConnection);
    connect(&link_, &ControllerLink::rxLampChanged, this,
            [this](bool lit) { ui_.shpRx->setFillColor(lit ? QColor(0, 255, 0) : LampIdle); });
    connect(&link_, &ControllerLink::txLampChanged, this,
            [this](bool lit) { ui_.shpTx->setFillColor(lit ? QColor(255, 255, 0) : LampIdle); });
}

void frmMain::load()
{
    remote_.RemoteSetPointText = QStringLiteral("0000");
    recorder.Paused = false;
    recorder.Recording = false;

    frmSplash splash;
    splash.show();
    QCoreApplication::processEvents();
    connect(&link_, &ControllerLink::scanningPort, &splash, &frmSplash::showScanning);

    // Dial: square, disc centred, knob at 0.
    ui_.picDial->prepare(ui_.picDial->disc()->width());
    remote_.DialLastX = 0;
    remote_.DialValue = 0;
    ui_.picDial->placeKnob(remote_.DialValue);

    const QRect cylinder = scale_->laidOut(ui_.shpCylinder);
    geometry_ = CylinderGeometryFromLayout(
        ToTwips(cylinder.top()), ToTwips(cylinder.height()), ToTwips(scale_->laidOut(ui_.imgSP).height()),
        ToTwips(scale_->laidOut(ui_.shpPiston).height()), ToTwips(scale_->laidOut(ui_.shpOil).height()));
    QRect level = scale_->laidOut(ui_.shpLevel);
    level.setTop(scale_->laidOut(ui_.shpOil).bottom() + 1);
    level.setHeight(0);
    scale_->place(ui_.shpLevel, level);

    link_.resetState();
    trend_.TrendLength = 100;
    ui_.pic->plot(trend_);
    LiveDisplayTick();

    panel_.connectController();
    applyPanelView();
}

void frmMain::LiveDisplayTick()
{
    // The display moves its shapes in laid-out pixels, at any scale of the window.
    const double tankTop = ToTwips(scale_->laidOut(ui_.shpOil).y());
    const LiveDisplayFrame f = ComputeLiveDisplay(link_.state(), geometry_, tankTop);
    showText(ui_.txtSP, f.spText);
    showText(ui_.txtPV, f.pvText);
    showText(ui_.txtER, f.errorText);
    showText(ui_.txtLV, f.levelText);
    QRect marker = scale_->laidOut(ui_.imgSP);
    marker.moveTop(Px(f.markerTop));
    scale_->place(ui_.imgSP, marker);
    QRect piston = scale_->laidOut(ui_.shpPiston);
    piston.moveTop(Px(f.pistonTop));
    scale_->place(ui_.shpPiston, piston);
    // Round the edges, not the height, so the oil always stands on the tank's floor. Above 100 %
    // it rises out of the tank, but never over the value frame above it.
    QRect level = scale_->laidOut(ui_.shpLevel);
    level.setTop(std::max(Px(f.levelTop), scale_->laidOut(ui_.Frame3).bottom() + 1));
    level.setHeight(std::max(0, Px(f.levelTop + f.levelHeight) - level.top()));
    scale_->place(ui_.shpLevel, level);
    ui_.shpUp->setFillColor(f.upLamp);
    ui_.shpDn->setFillColor(f.downLamp);
    ui_.shpRelay->setFillColor(f.relayLamp);
}

void frmMain::applyPanelView()
{
    const PanelView& v = panel_.view();
    // A locked frame locks its buttons only: its caption and status labels stay readable. While
    // an exchange waits, a second click on a button that starts one would be lost.
    const bool idle = !v.exchangeWaiting;
    ui_.cmdRun->setText(v.runCaption());
    ui_.cmdRun->setEnabled(v.connectFrameEnabled && v.runEnabled);
    ui_.cmdMonitor->setText(v.monitorCaption());
    ui_.cmdRemoteControl->setText(v.remoteControlCaption());
    ui_.cmdCalibrate->setText(v.calibrateCaption());
    const bool panel = v.controlPanelEnabled;
    ui_.cmdCalibrate->setEnabled(panel && v.calibrateEnabled);
    ui_.cmdParameters->setEnabled(panel && v.parametersEnabled && idle);
    ui_.cmdRemoteControl->setEnabled(panel && v.remoteControlEnabled && idle);
    // The step test takes the line to itself: there must be a controller, and no polling beside it.
    ui_.cmdDiagnostics->setEnabled(panel && v.diagnosticsEnabled && v.connected &&
                                   v.mode != PanelMode::Polling);
    ui_.cmdMonitor->setEnabled(panel && v.monitorEnabled);
    ui_.cmdSetup->setEnabled(panel && v.setupEnabled);
    for (QPushButton* b : ui_.cmdCalib)
        b->setEnabled(v.calibFrameEnabled && idle);
    for (QPushButton* b : ui_.cmdCalibOut)
        b->setEnabled(v.calibFrameEnabled && idle);
    ui_.FrameSetup->setVisible(v.setupFrameVisible);
    showUsbCaption(v.usbCaption);
    ui_.lblConnect->setText(v.connectCaption());
    ui_.cmdSetupSend->setEnabled(idle);
}

void frmMain::showUsbCaption(const UsbCaption& usb)
{
    // A long device path (/dev/serial/by-id/...) is shortened in its middle to the label's width;
    // the tooltip always holds it whole.
    const QFontMetrics usbMetrics = ui_.lblUSB->fontMetrics();
    const int portRoom =
        ui_.lblUSB->contentsRect().width() - usbMetrics.horizontalAdvance(usb.lead + usb.tail);
    const QString usbPort = usbMetrics.elidedText(usb.port, Qt::ElideMiddle, std::max(portRoom, 0));
    ui_.lblUSB->setText(usb.lead + usbPort + usb.tail);
    ui_.lblUSB->setToolTip(usb.port);
}

void frmMain::showIdentity(const DeviceIdentity& identity)
{
    //: %1 is the controller's firmware version.
    ui_.lblVersion->setText(tr("Version %1").arg(identity.VersionNo));
    //: %1 is the controller's model number.
    ui_.lblModel->setText(tr("Model No. %1").arg(identity.ModelNo));
    //: %1 is the controller's serial number.
    ui_.lblSerial->setText(tr("Serial No. %1").arg(identity.SerialNo));
}

void frmMain::blinkRecordingLabel()
{
    ui_.lblRec->setVisible(recorder.Recording && !ui_.lblRec->isVisible());
}

void frmMain::wireDiagnostics()
{
    connect(ui_.cmdDiagnostics, &QPushButton::clicked, this, &frmMain::clickDiagnostics);
}

void frmMain::clickDiagnostics()
{
    // A click while an exchange waits would open the window inside that wait.
    if (link_.isWaiting() || link_.isPolling())
        return;
    // The remote set point of an earlier remote control would fight the test's own: it stops, and
    // stays stopped after the test until the user starts remote control again.
    remote_.tmrRScan().stop();
    LinkStepChannel channel(link_);
    frmDiagnostics window(channel, link_.state().identity, serviceRecorder_, this);
    if (configureDiagnostics)
        configureDiagnostics(window);
    diagnostics_ = &window;
    window.exec();
    diagnostics_ = nullptr;
}
