#include "FrmMainLayout.h"
#include "SimulatedPort.h"
#include "frmHistory.h"
#include "frmMain.h"
#include "frmParameters.h"
#include "frmSplash.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

// Developer tool: starts the main window on the simulated controller, polls for a while and
// saves a picture of the window. Usage: tessavar-screenshot OUT.png [SECONDS] [monitor]
// A name ending in splash.png, parameters.png or report.png takes that window instead.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    const int seconds = argc > 2 ? QString(argv[2]).toInt() : 5;
    const bool monitor = argc > 3 && QString(argv[3]) == QLatin1String("monitor");
    if (out.endsWith(QLatin1String("splash.png"))) {
        frmSplash splash;
        splash.showScanning(3);
        splash.show();
        return splash.grab().save(out) ? 0 : 1;
    }
    if (out.endsWith(QLatin1String("parameters.png"))) {
        ParameterStore store;
        store.decode(ControllerModel().handle("?P"));
        const DeviceIdentity identity;
        frmParameters dialog(store.set, identity);
        dialog.show();
        return dialog.grab().save(out) ? 0 : 1;
    }
    if (out.endsWith(QLatin1String("report.png"))) {
        // 60 s of the simulated controller, sampled every 0.1 s.
        ControllerModel model;
        HistoryBuffer recording;
        for (; recording.count < 600; ++recording.count) {
            model.advance(100);
            recording.samples[std::size_t(recording.count)] = {float(model.setPoint()),
                                                               float(model.position())};
        }
        frmHistory report(recording, QStringLiteral("stroke.txt"));
        report.show();
        report.pressed(QPointF(2000, 9000), Qt::LeftButton);
        report.pointerMoved(QPointF(4500, 2500));
        report.pressed(QPointF(4500, 2500), Qt::LeftButton);
        report.clickTravel(true);
        return report.grab().save(out) ? 0 : 1;
    }
    SimulatedPort port(3);
    frmMain window(port);
    window.load();
    window.show();
    (monitor ? window.controls().cmdMonitor : window.controls().cmdRun)->click();
    QTimer::singleShot(seconds * 1000, &app, [&] {
        window.grab().save(out);
        app.quit();
    });
    return app.exec();
}
