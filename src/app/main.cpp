#include "QtSerialPortBackend.h"
#include "frmMain.h"

#include <QApplication>

// Tessavar on the PC's serial ports.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessavar"));
    QtSerialPortBackend port(SystemPortNamer());
    frmMain window(port);
    window.load();
    window.show();
    return app.exec();
}
