#include "CommandLine.h"
#include "DemoWindow.h"
#include "Language.h"
#include "QuitOnInterrupt.h"
#include "SimulatedPort.h"
#include "Widgets.h"
#include "WindowPlacement.h"
#include "frmMain.h"

#include <QApplication>

// Tessavar with the simulated controller on port 3: no hardware needed.
int main(int argc, char* argv[])
{
    const CommandLine line = ParseCommandLine(Program::Demo, ArgumentsOf(argc, argv));
    if (line.action != CommandLine::Action::Run)
        return FinishCommandLine(line);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessavar"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tessavar-demo"));
    UseSansFontThroughout();
    UseLanguage(QLocale::system());
    SimulatedPort port(3);
    // The demo's simulated controller keeps records of its own, never mixed with real controllers.
    frmMain window(port, RecordsStore::DemoPath());
    MakeDemoWindow(window);
    // Ends as tessavar does when told to.
    QuitOnInterrupt quit(port, [&window] { window.endWithoutDialogs(); });
    window.openRecords({});
    window.load();
    PlaceWindow(&window, QStringLiteral("main"), WindowFit::Proportional);
    window.show();
    return quit.exec();
}
