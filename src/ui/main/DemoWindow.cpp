#include "DemoWindow.h"

#include "frmMain.h"

void MakeDemoWindow(frmMain& window)
{
    window.setWindowTitle(QStringLiteral("Tessavar Demo — simulated controller"));
    window.setServiceLogPort(QStringLiteral("simulated"));
}
