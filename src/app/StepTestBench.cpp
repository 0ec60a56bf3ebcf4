#include "StepTestBench.h"

#include "Interrupt.h"
#include "SyncOnce.h"
#include "TerminalPasswords.h"
#include "TerminalQuestion.h"

#include "ControllerLink.h"
#include "LinkStepChannel.h"
#include "QtSerialPortBackend.h"
#include "ServiceRecorder.h"
#include "SharingSettings.h"
#include "StepLimits.h"
#include "StepTestFiles.h"
#include "StepTestRecord.h"
#include "StepTestRun.h"
#include "VisitTracker.h"

#include <QDir>
#include <QEventLoop>
#include <QTextStream>

#include <algorithm>

namespace {

enum ExitStatus { Done = 0, LimitExceeded = 1, Failed = 2 };

void say(const QString& text)
{
    QTextStream(stderr) << "tessavar-steptest: " << text << Qt::endl;
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The baseline named on the command line, read and matched to the planned steps before the test
// takes the actuator; the reason when it cannot serve.
std::optional<QString> readBaseline(const QString& path, const StepTestSettings& settings,
                                    BaselineFigures& baseline)
{
    baseline = LoadBaseline(path);
    if (baseline.error) {
        const QString where =
            baseline.error->line > 0 ? QStringLiteral(" (line %1)").arg(baseline.error->line) : QString();
        return QStringLiteral("the baseline %1 could not be read%2: %3")
            .arg(native(path), where, baseline.error->reason);
    }
    if (!BaselineCoversSteps(baseline, PlanSteps(settings)))
        return QStringLiteral("the baseline %1 has other steps than this test").arg(native(path));
    return std::nullopt;
}

// The limits the command line names, and the baseline when there is one.
StepLimits benchLimits(const StepTestOptions& options, const BaselineFigures* baseline)
{
    StepLimits limits;
    limits.maxDeadTimeS = options.maxDeadTimeS;
    limits.maxT63S = options.maxT63S;
    limits.maxT86S = options.maxT86S;
    limits.maxT98S = options.maxT98S;
    limits.maxOvershootPct = options.maxOvershootPct;
    limits.baseline = baseline;
    return limits;
}

// One sync of the records store with the server, once the test is in the store: the bench's rows
// reach the server without waiting for a window to share them.
void shareRecords(const QString& storePath, const ServerAddress& server)
{
    say(QStringLiteral("sharing the records with %1").arg(server.hostAndPort()));
    const OneSync sync = SyncOnce(storePath, server, SharedPullScope(), TerminalPassword(say));
    for (const QString& line : OneSyncLines(sync))
        say(line);
    if (const auto problem = OneSyncProblem(sync)) {
        say(QStringLiteral("the records were not shared: %1").arg(*problem));
        say(QStringLiteral("the test's rows wait in %1 for the next sync (tessavar-records sync)")
                .arg(native(storePath)));
    }
}

} // namespace

ReadSettingsResult BenchSettings(const StepTestOptions& options)
{
    ReadSettingsResult result;
    StepTestSettings& s = result.settings;
    s.startPct = options.startPct;
    s.endPct = options.endPct;
    s.stepPct = options.stepPct;
    s.roundTrip = options.roundTrip;
    s.holdS = options.holdS;
    if (options.settleS) {
        // No start timeout of its own here: a longer rest at the start lengthens the window's.
        s.startTimeoutS += std::max(0.0, *options.settleS - s.settleS);
        s.settleS = *options.settleS;
    }
    if (!options.sequence.isEmpty()) {
        ReadSequenceResult sequence = ReadSequence(options.sequence);
        if (sequence.error) {
            result.error = sequence.error;
            return result;
        }
        s.sequencePct = std::move(sequence.sequencePct);
    } else if (options.smallStepsAroundPct) {
        s.sequencePct = SmallStepsSequence(*options.smallStepsAroundPct);
    }
    result.error = CheckStepTestSettings(s);
    return result;
}

int RunStepTestBench(const PortName& port, const StepTestOptions& options,
                     const std::optional<ServerAddress>& server)
{
    const StepTestSettings settings = BenchSettings(options).settings;
    // Nobody to ask and nobody has agreed: the port is not even opened.
    const bool ask = !options.yes;
    if (ask && !StdinIsTerminal()) {
        say(QStringLiteral("the actuator will move, and there is no terminal to ask whether the process is "
                           "isolated: give --yes once it is"));
        return Failed;
    }
    BaselineFigures baseline;
    const bool haveBaseline = !options.baselinePath.isEmpty();
    if (haveBaseline) {
        if (const auto error = readBaseline(options.baselinePath, settings, baseline)) {
            say(*error);
            return Failed;
        }
    }
    const StepLimits limits = benchLimits(options, haveBaseline ? &baseline : nullptr);
    // A folder that cannot be made is found before the test, not after it.
    if (!QDir().mkpath(options.outDir)) {
        say(QStringLiteral("the folder %1 could not be made").arg(native(options.outDir)));
        return Failed;
    }

    QtSerialPortBackend serial(SystemPortNamer());
    ControllerLink link(serial);
    link.setPortChoice({.only = port, .first = std::nullopt});
    RecordsStore records(options.recordsPath.isEmpty() ? RecordsStore::DefaultPath() : options.recordsPath);
    if (const StoreOpening opened = records.open(); !opened.message.isEmpty())
        say(QStringLiteral("the records %1: %2").arg(native(records.path()), opened.message));
    ServiceRecorder recorder(records);
    VisitTracker visits(link, recorder, QStringLiteral("tessavar-steptest"));
    recorder.port = [&port] { return port.text(); };
    recorder.identity = [&link] { return link.state().identity; };
    recorder.context = [&visits] { return visits.context(); };
    recorder.logUnwritable = [](const QString& reason) {
        say(QStringLiteral("the records cannot be written: %1").arg(reason));
    };
    // Told to end while the controller is looked for: the port is closed as at any other end.
    bool interrupted = false;
    OnInterrupt(&link, [&interrupted](int) { interrupted = true; });
    const bool connected = link.Connect();
    if (interrupted) {
        say(QStringLiteral("interrupted before the test"));
        return Failed;
    }
    if (!connected) {
        say(QStringLiteral("no controller answered on %1").arg(port.text()));
        return Failed;
    }
    const DeviceIdentity identity = link.state().identity;
    say(QStringLiteral("controller %1, serial number %2, version %3 on %4")
            .arg(identity.ModelNo, identity.SerialNo, identity.VersionNo, port.text()));
    // Asked once the controller is known, so the technician knows which actuator it is.
    if (ask) {
        const TerminalAnswer answer = AskOnTerminal(MovementQuestion(settings) + QStringLiteral(" [y/N] "));
        if (answer != TerminalAnswer::Yes) {
            say(answer == TerminalAnswer::Interrupted
                    ? QStringLiteral("interrupted before the test")
                    : QStringLiteral("not confirmed: the actuator was not moved"));
            return Failed;
        }
    }

    LinkStepChannel channel(link);
    StepTestRun run(channel, settings);
    const int steps = int(run.moves().size());
    QObject::connect(&run, &StepTestRun::stepFinished, &run, [steps](int index, const StepFigures& figures) {
        say(StepProgressLine(index, steps, figures));
    });
    // Ctrl+C, kill or a closed terminal stop the test as Stop does: remote control is left and what
    // was measured is saved.
    OnInterrupt(&run, [&run](int) {
        say(QStringLiteral("interrupted: stopping the test"));
        run.stop();
    });
    QEventLoop loop;
    QObject::connect(&run, &StepTestRun::finished, &loop, &QEventLoop::quit);
    const QDateTime startedAt = QDateTime::currentDateTime();
    say(QStringLiteral("moving to the start, %1 %, then %2 step%3")
            .arg(FixedText(StartPosition(settings), 1))
            .arg(steps)
            .arg(steps == 1 ? "" : "s"));
    if (run.start())
        loop.exec();

    const StepTestEnd end = run.end();
    say(QStringLiteral("outcome: %1").arg(EndSummary(end)));
    // The steps that were done are held to the limits, also of a test that ended early.
    const QStringList exceeded = ExceededLimits(run.figures(), limits);
    for (const QString& line : exceeded)
        say(QStringLiteral("limit exceeded: %1").arg(line));
    bool failed = end.outcome != StepTestOutcome::Completed;
    if (!failed && (!run.leaveAck().ok || run.leaveAck().fail)) {
        say(QStringLiteral("the controller did not confirm the end of remote control"));
        failed = true;
    }
    // What was measured is kept, also of a test that ended early; the verdict goes into the report.
    QString saved;
    std::optional<StoredStepTest> stored;
    if (!run.samples().empty()) {
        StepReportContent content;
        content.identity = identity;
        content.when = startedAt;
        content.settings = settings;
        content.samples = run.samples();
        content.figures = run.figures();
        content.baseline = limits.baseline;
        content.end = end;
        content.customer = options.customer;
        content.tag = options.tag;
        content.technician = options.technician;
        content.limitsSet = limits.any();
        content.limitsExceeded = exceeded;
        if (const auto error = SaveStepTest(options.outDir, content)) {
            saved = QStringLiteral("not saved: %1").arg(*error);
            say(QStringLiteral("the test could not be saved: %1").arg(*error));
            failed = true;
        } else {
            saved = QStringLiteral("saved in %1").arg(native(options.outDir));
            say(saved);
        }
        const bool written = saved.startsWith(QStringLiteral("saved"));
        stored = StepTestRecord(content, written ? QDir(options.outDir).absolutePath() : QString());
        stored->visitId = visits.context().visitId;
    }
    // One row per test: how it ended and where it lies.
    recorder.record(StepTestDescription(settings).toUtf8(), StepTestLogOutcome(end.outcome),
                    StepTestLogDetail(end.outcome, saved));
    if (stored)
        recorder.tellUnwritable(records.addStepTest(*stored));
    if (server) {
        // The program ends with the sync: the visit ends now, so that the server has it whole.
        visits.close();
        shareRecords(records.path(), *server);
    }
    if (failed)
        return Failed;
    return exceeded.isEmpty() ? Done : LimitExceeded;
}
