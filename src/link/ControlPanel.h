#pragma once

#include "ControllerLink.h"

#include <QObject>
#include <QString>

// What the Connect frame and the control panel show. The window copies it onto its widgets.
struct PanelView
{
    QString runCaption = QStringLiteral("Scan");
    QString monitorCaption = QStringLiteral("Monitor");
    QString usbCaption = QStringLiteral("USB Port:");
    QString connectCaption = QStringLiteral("Not Connected");
    bool runEnabled = true;
    bool connectFrameEnabled = true;
    bool controlPanelEnabled = true;
    bool calibrateEnabled = true;
    bool parametersEnabled = true;
    bool remoteControlEnabled = true;
    bool diagnosticsEnabled = true;
    bool setupEnabled = true;
};

// The modes of the Connect frame and the control panel: idle, scanning (polling with the Scan
// button) and monitoring. A mode is what its button's caption says.
class ControlPanel : public QObject
{
    Q_OBJECT
public:
    explicit ControlPanel(ControllerLink& link, QObject* parent = nullptr);

    const PanelView& view() const { return view_; }

    // Runs the port scan and shows its outcome.
    bool connectController();

    void clickRun();
    void clickMonitor();

signals:
    void viewChanged();

private:
    void setServiceButtonsEnabled(bool enabled);

    ControllerLink& link_;
    PanelView view_;
};

QString UsbPortCaption(bool found, int port);
