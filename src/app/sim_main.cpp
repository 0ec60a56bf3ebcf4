#include "CommandLine.h"
#include "CommandLog.h"
#include "Interrupt.h"
#include "SimulatorServer.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

// Serves the simulated controller on a pseudo-terminal and prints the device to open.
int main(int argc, char* argv[])
{
    const CommandLine line = ParseCommandLine(Program::Simulator, ArgumentsOf(argc, argv));
    if (line.action != CommandLine::Action::Run)
        return FinishCommandLine(line);
    CommandLog log;
    if (!line.logPath.isEmpty()) {
        if (const auto error = log.open(line.logPath))
            return FinishCommandLine(CommandLineFailure(
                Program::Simulator,
                QStringLiteral("the log %1 cannot be written: %2").arg(line.logPath, *error)));
    }
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessavar-sim"));
    SimulatorServer server(line.pace);
    server.model().setLagPlant(line.lagPlant);
    if (!line.logPath.isEmpty()) {
        // A log that fails is said once; the controller goes on answering.
        QObject::connect(
            &server, &SimulatorServer::commandReceived, &server,
            [&log, &line, failed = false](qint64 tMs, const QByteArray& command, int outstanding) mutable {
                if (failed)
                    return;
                if (const auto error = log.append(tMs, command, outstanding)) {
                    failed = true;
                    QTextStream(stderr) << "tessavar-sim: the log " << line.logPath
                                        << " could not be written: " << *error << Qt::endl;
                }
            });
    }
    if (!server.start()) {
        QTextStream(stderr) << "tessavar-sim: no pseudo-terminal could be opened\n";
        return 1;
    }
    // Ctrl+C or a request to end closes it as a cable pulled out, with a summary.
    OnInterrupt(&app, [](int) { QCoreApplication::quit(); });
    QTextStream out(stdout);
    out << server.devicePath() << Qt::endl;
    std::fflush(stdout);
    const int status = app.exec();
    QTextStream(stderr) << "max outstanding ?C: " << server.maxOutstandingQueries() << Qt::endl;
    return status;
}
