#pragma once

#include "ControllerState.h"
#include "Notice.h"
#include "ObjectLiteral.h"
#include "ParameterFile.h"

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
    frmParameters(ParameterStore& store, const DeviceIdentity& identity, QWidget* parent = nullptr);

    // Shows a message box; tests put a recorder here.
    std::function<void(const Notice&)> showNotice;
    // File dialogs; an empty path means cancelled. Tests answer them directly.
    std::function<QString()> askSavePath;
    std::function<QString()> askOpenPath;

    void clickModify();
    void clickSave();
    void clickLoad();
    void clickUpload();

    const LiteralReader& reader() const { return reader_; }

private:
    void ShowSettings();
    void showPassword(const QString& password);

    ParameterStore& store_;
    const DeviceIdentity& identity_;
    QString FileText;
    LoadedValues loaded_;
    LiteralReader reader_; // forgotten with the window
    std::array<QLineEdit*, 7> txtPara_{};
    QComboBox* cmbSPFail_ = nullptr;
    QComboBox* cmbPVFail_ = nullptr;
    QLineEdit* txtPassWord_ = nullptr;
    QPushButton* cmdUpdate_ = nullptr;
};
