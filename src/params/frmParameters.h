#pragma once

#include "Notice.h"

#include <QDialog>

#include <array>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
struct ParameterStore;

// The parameter list: shows the controller's settings, checks the user's changes and prepares
// the upload command.
class frmParameters : public QDialog
{
    Q_OBJECT
public:
    explicit frmParameters(ParameterStore& store, QWidget* parent = nullptr);

    // Shows a message box; tests put a recorder here.
    std::function<void(const Notice&)> showNotice;

    void clickModify();

private:
    void ShowSettings();

    ParameterStore& store_;
    std::array<QLineEdit*, 7> txtPara_{};
    QComboBox* cmbSPFail_ = nullptr;
    QComboBox* cmbPVFail_ = nullptr;
    QLineEdit* txtPassWord_ = nullptr;
    QPushButton* cmdUpdate_ = nullptr;
};
