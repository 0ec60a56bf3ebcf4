#pragma once

#include "ControllerState.h"
#include "Notice.h"
#include "ObjectLiteral.h"
#include "ParameterFile.h"
#include "ParameterForm.h"
#include "ServiceRecorder.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

// The parameter list: shows the controller's settings, checks the user's changes and hands back
// the settings and the upload command they make; the caller decides what to keep and send. It
// keeps the identity of the controller it was opened for: Save names that one, also after a loss.
class frmParameters : public QDialog
{
    Q_OBJECT
public:
    frmParameters(const ParameterSet& settings, const DeviceIdentity& identity, QWidget* parent = nullptr);

    // Shows a message box; tests put a recorder here.
    std::function<void(const Notice&)> showNotice;
    // File dialogs; an empty path means cancelled. Tests answer them directly.
    std::function<QString()> askSavePath;
    std::function<QString()> askOpenPath;
    // The review before an upload, a question with Yes and No; true for Yes. Tests answer it directly.
    std::function<bool(const QString& text, const QString& title)> askYesNo;
    // Where a Modify or Upload that the window refuses is written down; none in some tests.
    ServiceRecorder* serviceRecorder = nullptr;

    void clickModify();
    void clickSave();
    void clickLoad();
    void clickUpload();
    // The controller the settings came from was lost: Modify and Upload send nothing any more.
    void controllerLost();

    const LiteralReader& reader() const { return reader_; }
    // What Modify or Upload prepared before closing the window; empty when it was cancelled.
    const std::optional<ParameterChange>& change() const { return change_; }

private:
    void ShowSettings();
    void showPassword(const QString& password);
    // Shows what the settings change and hands them back when the user says to send them.
    void confirm(const ParameterSet& set, int variant, const QList<AlteredValue>& altered = {});
    void recordRefusal(int variant, const QString& reason);
    // Marks the controls whose values differ from the controller's.
    void markDifferences();

    const ParameterSet settings_; // the controller's, as the window opened
    const DeviceIdentity identity_;
    bool controllerLost_ = false;
    std::optional<ParameterChange> change_;
    QString reason_; // typed under the review question
    QString FileText;
    LoadedValues loaded_;
    LiteralReader reader_; // forgotten with the window
    std::array<QLineEdit*, SettingBoxes> txtPara_{};
    QComboBox* cmbSPFail_ = nullptr;
    QComboBox* cmbPVFail_ = nullptr;
    QLineEdit* txtPassWord_ = nullptr;
    QPushButton* cmdUpdate_ = nullptr;
    QPushButton* cmdModify_ = nullptr;
};
