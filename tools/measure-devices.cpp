// How long the Devices window takes on a records store: from opening the window to its first page
// of controllers painted, from selecting a controller to its timeline shown, and from typing a serial
// number's start to the list of matches. Usage: measure-devices STORE [SERIAL_PREFIX]
// (run with QT_QPA_PLATFORM=offscreen, or on a display).

#include "frmDevices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextStream>

namespace {

double waitFor(QSignalSpy& spy, QElapsedTimer& clock)
{
    while (spy.isEmpty() && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        QTextStream(stderr) << "usage: measure-devices STORE [SERIAL_PREFIX]\n";
        return 2;
    }
    const QString prefix = arguments.size() > 2 ? arguments[2] : QStringLiteral("A1");
    QTextStream out(stdout);

    QElapsedTimer clock;
    clock.start();
    frmDevices window(arguments[1]);
    QSignalSpy listed(&window, &frmDevices::listShown);
    QSignalSpy shown(&window, &frmDevices::controllerShown);
    window.show();
    const double firstPage = waitFor(listed, clock);
    window.repaint(); // the page on the screen
    const double painted = double(clock.nsecsElapsed()) / 1e6;
    out << "first page of " << window.listed().size() << " controllers listed: " << firstPage
        << " ms, painted: " << painted << " ms\n";

    auto* devices = window.findChild<QTableWidget*>(QStringLiteral("grdDevices"));
    clock.restart();
    devices->setCurrentCell(0, 0);
    const double loaded = waitFor(shown, clock);
    window.repaint();
    out << "controller " << window.selected().summary.serial << " (" << window.selected().actions.size()
        << " actions) shown: " << loaded << " ms, painted: " << double(clock.nsecsElapsed()) / 1e6 << " ms\n";

    listed.clear();
    clock.restart();
    window.findChild<QLineEdit*>(QStringLiteral("txtSearch"))->setText(prefix);
    const double searched = waitFor(listed, clock);
    out << "search \"" << prefix << "\": " << window.listed().size() << " controllers in " << searched
        << " ms\n";
    return 0;
}
