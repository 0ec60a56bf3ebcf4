#include "CommandLine.h"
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
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessavar-sim"));
    SimulatorServer server(line.pace);
    if (!server.start()) {
        QTextStream(stderr) << "tessavar-sim: no pseudo-terminal could be opened\n";
        return 1;
    }
    QTextStream out(stdout);
    out << server.devicePath() << Qt::endl;
    std::fflush(stdout);
    return app.exec();
}
