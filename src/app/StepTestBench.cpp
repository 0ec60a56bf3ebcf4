#include "StepTestBench.h"

#include "Interrupt.h"

#include "ControllerLink.h"
#include "LinkStepChannel.h"
#include "QtSerialPortBackend.h"
#include "ServiceRecorder.h"
#include "StepLimits.h"
#include "StepTestFiles.h"
#include "StepTestRun.h"

#include <QDir>
#include <QEventLoop>
#include <QTextStream>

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

} // namespace

StepTestSettings BenchSettings(const StepTestOptions& options)
{
    StepTestSettings s;
    s.startPct = options.startPct;
    s.endPct = options.endPct;
    s.stepPct = options.stepPct;
    s.holdS = options.holdS;
    s.roundTrip = options.roundTrip;
    return s;
}

int RunStepTestBench(const PortName& port, const StepTestOptions& options)
{
    const StepTestSettings settings = BenchSettings(options);
    BaselineFigures baseline;
    const bool haveBaseline = !options.baselinePath.isEmpty();
    if (haveBaseline) {
        if (const auto error = readBaseline(options.baselinePath, settings, baseline)) {
            say(*error);
            return Failed;
        }
    }
    // A folder that cannot be made is found before the test, not after it.
    if (!QDir().mkpath(options.outDir)) {
        say(QStringLiteral("the folder %1 could not be made").arg(native(options.outDir)));
        return Failed;
    }

    QtSerialPortBackend serial(SystemPortNamer());
    ControllerLink link(serial);
    link.setPortChoice({.only = port, .first = std::nullopt});
    ServiceLog log;
    ServiceRecorder recorder(log);
    recorder.port = [&port] { return port.text(); };
    recorder.identity = [&link] { return link.state().identity; };
    recorder.logUnwritable = [](const QString& reason) {
        say(QStringLiteral("the service log cannot be written: %1").arg(reason));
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
            .arg(FixedText(settings.startPct, 1))
            .arg(steps)
            .arg(steps == 1 ? "" : "s"));
    if (run.start())
        loop.exec();

    const StepTestOutcome outcome = run.outcome();
    const QByteArray description = StepTestDescription(settings).toUtf8();
    recorder.record(description, StepTestLogOutcome(outcome), OutcomeMessage(outcome));
    int status = Done;
    if (outcome != StepTestOutcome::Completed) {
        say(OutcomeMessage(outcome));
        status = Failed;
    } else if (!run.leaveAck().ok || run.leaveAck().fail) {
        say(QStringLiteral("the controller did not confirm the end of remote control"));
        status = Failed;
    }
    // What was measured is kept, also of a test that ended early.
    if (!run.samples().empty()) {
        StepReportContent content;
        content.identity = identity;
        content.when = startedAt;
        content.settings = settings;
        content.samples = run.samples();
        content.figures = run.figures();
        content.baseline = haveBaseline ? &baseline : nullptr;
        if (const auto error = SaveStepTest(options.outDir, content)) {
            say(QStringLiteral("the test could not be saved: %1").arg(*error));
            return Failed;
        }
        recorder.record(description, ServiceOutcome::Ok,
                        QStringLiteral("saved in %1").arg(native(options.outDir)));
        say(QStringLiteral("saved in %1").arg(native(options.outDir)));
    }
    if (status != Done)
        return status;
    const QStringList exceeded = ExceededLimits(
        run.figures(), {.maxT98S = options.maxT98S, .baseline = haveBaseline ? &baseline : nullptr});
    for (const QString& line : exceeded)
        say(QStringLiteral("limit exceeded: %1").arg(line));
    return exceeded.isEmpty() ? Done : LimitExceeded;
}
