#include "CommandLine.h"
#include "QtSerialPortBackend.h"
#include "SetAccessCode.h"
#include "frmMain.h"

// Tessavar on the PC's serial ports.
int main(int argc, char* argv[])
{
    const std::unique_ptr<QCoreApplication> app = CreateApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tessavar"));
    const CommandLine options = ParseCommandLine(*app);
    if (options.setAccessCode)
        return SetAccessCodeOnTerminal();

    QtSerialPortBackend port(SystemPortNamer());
    frmMain window(port);
    window.load();
    window.show();
    return app->exec();
}
