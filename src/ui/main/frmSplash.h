#pragma once

#include <QWidget>

class QLabel;

// Shown while the program starts and looks for the controller.
class frmSplash : public QWidget
{
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    // Tells which port the scan is trying, so the start never looks frozen.
    void showScanning(int port);

private:
    QLabel* lblScan_;
};
