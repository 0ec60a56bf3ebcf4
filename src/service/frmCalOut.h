#pragma once

#include "Notice.h"
#include "OutputCalibration.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QRadioButton;

// Steps the controller's analog output (or its feedback signal) and saves the five points, for the
// controller on the line when the window opened.
class frmCalOut : public QDialog
{
    Q_OBJECT
public:
    frmCalOut(ControllerLink& link, bool calibFeedback, ServiceRecorder* recorder = nullptr,
              QWidget* parent = nullptr);

    // Shows a message box; tests put a recorder here.
    std::function<void(const Notice&)> showNotice;
    // Asks before a point is saved, with a box for the reason; true for Yes, with what was typed in
    // reason. A message box over this window unless changed.
    std::function<bool(const QString& text, const QString& title, QString& reason)> askWithReason;

    const OutputCalibration& calibration() const { return calibration_; }

private:
    void step(bool up);
    void save(int index);
    int stepSize() const;
    void tell(const QList<Notice>& notices);

    OutputCalibration calibration_;
    QRadioButton* optCoarse_;
    QRadioButton* optFine_;
    QLineEdit* txtValue_;
};
