#include "CommandLine.h"
#include "Language.h"
#include "LastPort.h"
#include "QtSerialPortBackend.h"
#include "QuitOnInterrupt.h"
#include "RecordsSharing.h"
#include "ServiceLog.h"
#include "SetAccessCode.h"
#include "Widgets.h"
#include "WindowPlacement.h"
#include "frmMain.h"

#include <QApplication>

// Tessavar on the PC's serial ports, or on the one port given with --port.
int main(int argc, char* argv[])
{
    const CommandLine line = ParseCommandLine(Program::Tessavar, ArgumentsOf(argc, argv));
    if (line.action == CommandLine::Action::SetAccessCode) {
        // A task on the terminal: no display needed.
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Tessavar"));
        return SetAccessCodeOnTerminal();
    }
    if (line.action != CommandLine::Action::Run)
        return FinishCommandLine(line);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessavar"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tessavar"));
    UseSansFontThroughout();
    UseLanguage(QLocale::system());
    QtSerialPortBackend port(SystemPortNamer());
    frmMain window(port);
    // The port's terminal settings go back as the program ends, also when it is told to end.
    QuitOnInterrupt quit(port, [&window] { window.endWithoutDialogs(); });
    UseLastPort(window.link(), line.port);
    window.openRecords(ServiceLog::DefaultPath());
    // Shared through the server in the settings, when one is set.
    RecordsSharing sharing(window.records().path());
    window.useSharing(sharing);
    sharing.restart();
    window.load();
    PlaceWindow(&window, QStringLiteral("main"), WindowFit::Proportional);
    window.show();
    return quit.exec();
}
