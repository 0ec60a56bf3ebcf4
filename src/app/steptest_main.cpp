#include "CommandLine.h"
#include "StepTestBench.h"
#include "TerminalText.h"

#include <QGuiApplication>

// The step-response test without a window, for a test bench.
int main(int argc, char* argv[])
{
    const CommandLine line = ParseCommandLine(Program::StepTest, ArgumentsOf(argc, argv));
    if (line.action != CommandLine::Action::Run)
        return FinishCommandLine(line);
    if (const auto error = BenchSettings(line.stepTest).error)
        return FinishCommandLine(CommandLineFailure(Program::StepTest, *error));
    // A server URL that cannot serve is found before the actuator moves, not after the test.
    std::optional<ServerAddress> server;
    if (!line.stepTest.recordsServer.isEmpty()) {
        QString error;
        server = ServerAddress::parse(line.stepTest.recordsServer, &error);
        if (!server)
            return FinishCommandLine(CommandLineFailure(Program::StepTest, TerminalText(error)));
    }
    // The report's text needs the fonts of a GUI application; no window is ever shown, so no
    // display is needed either.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tessavar"));
    return RunStepTestBench(*line.port, line.stepTest, server);
}
