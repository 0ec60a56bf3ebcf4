#include "DemoWindow.h"

#include "frmMain.h"

#include <QCoreApplication>

void MakeDemoWindow(frmMain& window)
{
    window.setWindowTitle(QCoreApplication::translate("DemoWindow", "Tessavar Demo — simulated controller"));
    // The log's rows are kept in English, whatever the language of the window.
    window.setServiceLogPort(QStringLiteral("simulated"));
}
