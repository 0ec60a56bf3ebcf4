#include "frmParameters.h"

#include "DisconnectedBanner.h"
#include "NoticeBox.h"
#include "ParameterForm.h"
#include "ParameterReview.h"
#include "TabOrder.h"
#include "Widgets.h"
#include "WindowPlacement.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {
// Where label i and box i of the settings stand, in twips inside "Settings".
struct BoxPlace
{
    int labelLeft, boxLeft, top;
};
constexpr std::array<BoxPlace, SettingBoxes> Places = {{{240, 1920, 360},
                                                        {240, 1920, 720},
                                                        {3720, 5160, 360},
                                                        {3720, 5160, 720},
                                                        {240, 1920, 1320},
                                                        {240, 1920, 1680},
                                                        {3720, 5160, 1320}}};

QComboBox* failList(QWidget* container, const QString& name, QRect geometry)
{
    auto* list = Place<QComboBox>(container, name, geometry);
    for (const char* item : FailConditionItems)
        list->addItem(QCoreApplication::translate("frmParameters", item));
    return list;
}

// The layout was drawn for a narrower font than this system may have. Each column of boxes moves
// right as far as its longest label needs, and each label ends before its box.
void fitSettingLabels(const std::array<QLabel*, SettingBoxes>& labels,
                      const std::array<QLineEdit*, SettingBoxes>& boxes)
{
    constexpr int Gap = 4;
    for (const int labelLeft : {Places[0].labelLeft, Places[2].labelLeft}) {
        int boxLeft = 0;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (Places[i].labelLeft == labelLeft)
                boxLeft =
                    std::max({boxLeft, boxes[i]->x(), labels[i]->x() + labels[i]->sizeHint().width() + Gap});
        }
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (Places[i].labelLeft != labelLeft)
                continue;
            boxes[i]->move(boxLeft, boxes[i]->y());
            labels[i]->resize(boxLeft - Gap - labels[i]->x(), labels[i]->height());
        }
    }
}

// A fail list as wide as its longest item; the PV list and its label move along, the frame grows.
void fitFailLists(QWidget* frame, QComboBox* spList, QWidget* pvLabel, QComboBox* pvList)
{
    const int grow = std::max(0, spList->sizeHint().width() - spList->width());
    spList->resize(spList->width() + grow, spList->height());
    pvLabel->move(pvLabel->x() + grow, pvLabel->y());
    pvList->setGeometry(pvList->x() + grow, pvList->y(), pvList->width() + grow, pvList->height());
    frame->resize(frame->width() + 2 * grow, frame->height());
}
// A control whose value differs from the controller's is shown in bold.
void markChanged(QWidget* control, bool differs)
{
    QFont font = control->font();
    if (font.bold() == differs)
        return;
    font.setBold(differs);
    control->setFont(font);
}

QString caption(Slot slot)
{
    return SlotCaption(slot) + QLatin1Char(':');
}
} // namespace

frmParameters::frmParameters(const ParameterSet& settings, const DeviceIdentity& identity, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      settings_(settings), identity_(identity)
{
    setObjectName(QStringLiteral("frmParameters"));
    setWindowTitle(tr("Parameter List"));
    setFont(SansFont(8.25));
    setFixedSize(Px(7530), Px(4845));
    showNotice = [this](const Notice& n) { ShowNoticeBox(this, n); };
    askSavePath = [this] { return QFileDialog::getSaveFileName(this); };
    askOpenPath = [this] { return QFileDialog::getOpenFileName(this); };
    askYesNo = [this](const QString& text, const QString& title) {
        return AskYesNoWithReason(this, text, title, reason_);
    };

    auto* frame1 =
        Place<QGroupBox>(this, QStringLiteral("Frame1"), TwipsRect(240, 120, 6975, 4095), tr("Settings"));
    std::array<QLabel*, SettingBoxes> labels{};
    for (int i = 0; i < SettingBoxes; ++i) {
        const BoxPlace& at = Places[std::size_t(i)];
        labels[std::size_t(i)] = PlaceLabel(frame1, QStringLiteral("Label1(%1)").arg(i),
                                            TwipsRect(at.labelLeft, at.top, 1575, 255),
                                            ShownLabel(SettingTable()[std::size_t(i)]));
        txtPara_[std::size_t(i)] = Place<QLineEdit>(frame1, QStringLiteral("txtPara(%1)").arg(i),
                                                    TwipsRect(at.boxLeft, at.top, 1335, 285));
        // The label names the box to a screen reader; both explain it on hovering.
        labels[std::size_t(i)]->setBuddy(txtPara_[std::size_t(i)]);
        const QString hint = SettingHint(SettingTable()[std::size_t(i)]);
        labels[std::size_t(i)]->setToolTip(hint);
        txtPara_[std::size_t(i)]->setToolTip(hint);
    }
    fitSettingLabels(labels, txtPara_);
    auto* frame2 = Place<QGroupBox>(frame1, QStringLiteral("Frame2"), TwipsRect(720, 2280, 5055, 1095),
                                    tr("Fail Conditions"));
    // The two labels are narrow: they have their own texts, so that a language whose name of the field
    // is longer can name the signal only, under the frame's title.
    //: A label about 40 pixels wide in the frame "Fail Conditions", before the set point signal's list.
    const QString spCaption = tr("SP Fail:");
    //: A label about 45 pixels wide in the frame "Fail Conditions", before the position signal's list.
    const QString pvCaption = tr("PV Fail:");
    auto* spLabel = PlaceLabel(frame2, QStringLiteral("Label1(8)"), TwipsRect(240, 480, 615, 255), spCaption);
    cmbSPFail_ = failList(frame2, QStringLiteral("cmbSPFail"), TwipsRect(960, 480, 1455, 315));
    spLabel->setBuddy(cmbSPFail_);
    auto* pvLabel =
        PlaceLabel(frame2, QStringLiteral("Label1(9)"), TwipsRect(2520, 480, 735, 255), pvCaption);
    cmbPVFail_ = failList(frame2, QStringLiteral("cmbPVFail"), TwipsRect(3240, 480, 1455, 315));
    pvLabel->setBuddy(cmbPVFail_);
    fitFailLists(frame2, cmbSPFail_, pvLabel, cmbPVFail_);
    auto* passwordLabel = PlaceLabel(frame1, QStringLiteral("Label1(7)"), TwipsRect(840, 3600, 855, 255),
                                     caption(Slot::Password));
    txtPassWord_ = Place<QLineEdit>(frame1, QStringLiteral("txtPassWord"), TwipsRect(1920, 3600, 975, 285));
    passwordLabel->setBuddy(txtPassWord_);
    txtPassWord_->setMaxLength(4);
    // The controller's password is a secret: it is typed and shown masked.
    txtPassWord_->setEchoMode(QLineEdit::Password);

    cmdUpdate_ =
        Place<QPushButton>(this, QStringLiteral("cmdUpdate"), TwipsRect(360, 4320, 1215, 375), tr("&Upload"));
    cmdUpdate_->setEnabled(false);
    auto* load =
        Place<QPushButton>(this, QStringLiteral("cmdLoad"), TwipsRect(1680, 4320, 1215, 375), tr("&Load"));
    auto* save =
        Place<QPushButton>(this, QStringLiteral("cmdSave"), TwipsRect(3000, 4320, 1215, 375), tr("&Save"));
    connect(load, &QPushButton::clicked, this, &frmParameters::clickLoad);
    connect(save, &QPushButton::clicked, this, &frmParameters::clickSave);
    connect(cmdUpdate_, &QPushButton::clicked, this, &frmParameters::clickUpload);
    auto* modify = cmdModify_ = Place<QPushButton>(this, QStringLiteral("cmdModify"),
                                                   TwipsRect(4560, 4320, 1215, 375), tr("&Modify"));
    auto* cancel = Place<QPushButton>(this, QStringLiteral("cmdCancel"), TwipsRect(6000, 4320, 1215, 375),
                                      tr("&Cancel"));
    connect(modify, &QPushButton::clicked, this, &frmParameters::clickModify);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enter presses no button: Modify and Upload send, and Cancel would drop what was typed. A
    // button is pressed by a click, Space or its Alt key.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    // Typed or loaded, a value that differs from the controller's shows at once.
    for (QLineEdit* box : txtPara_)
        connect(box, &QLineEdit::textChanged, this, &frmParameters::markDifferences);
    connect(txtPassWord_, &QLineEdit::textChanged, this, &frmParameters::markDifferences);
    for (QComboBox* list : {cmbSPFail_, cmbPVFail_})
        connect(list, &QComboBox::currentIndexChanged, this, &frmParameters::markDifferences);
    ShowSettings();
    PlaceWindow(this, QStringLiteral("parameters"), WindowFit::EachSide);
    OrderTabsAsRead(this);
}

void frmParameters::markDifferences()
{
    SettingsForm shown;
    for (int i = 0; i < SettingBoxes; ++i)
        shown.boxes[std::size_t(i)] = txtPara_[std::size_t(i)]->text();
    shown.spFail = cmbSPFail_->currentIndex();
    shown.pvFail = cmbPVFail_->currentIndex();
    shown.password = txtPassWord_->text();
    const FormDifferences differences = DifferencesFrom(settings_, shown);
    for (int i = 0; i < SettingBoxes; ++i)
        markChanged(txtPara_[std::size_t(i)], differences.boxes[std::size_t(i)]);
    markChanged(cmbSPFail_, differences.spFail);
    markChanged(cmbPVFail_, differences.pvFail);
    markChanged(txtPassWord_, differences.password);
}

void frmParameters::ShowSettings()
{
    const SettingsForm form = ::ShowSettings(settings_);
    for (int i = 0; i < SettingBoxes; ++i)
        txtPara_[std::size_t(i)]->setText(form.boxes[std::size_t(i)]);
    cmbSPFail_->setCurrentIndex(form.spFail);
    cmbPVFail_->setCurrentIndex(form.pvFail);
    showPassword(form.password);
}

void frmParameters::clickModify()
{
    std::array<QString, SettingBoxes> boxes;
    for (int i = 0; i < SettingBoxes; ++i)
        boxes[std::size_t(i)] = txtPara_[std::size_t(i)]->text();
    const SettingsCheck check = CheckSettings(boxes, txtPassWord_->text());
    for (int i = 0; i < SettingBoxes; ++i)
        txtPara_[std::size_t(i)]->setText(check.rewritten[std::size_t(i)]);
    if (!check.passed())
        recordRefusal(0, check.loggedFailures.join(QStringLiteral("; ")));
    for (const Notice& failure : check.failures)
        showNotice(failure);
    if (!check.passed())
        return;
    ParameterSet set = settings_;
    ApplySettings(set, check, cmbSPFail_->currentIndex(), cmbPVFail_->currentIndex(), txtPassWord_->text());
    confirm(set, 0);
}

void frmParameters::clickSave()
{
    FileText = ParameterFileText(settings_, identity_);
    const QString path = askSavePath();
    if (path.isEmpty())
        return;
    if (const auto error = SaveParameterFile(path, FileText))
        showNotice({Notice::Icon::Warning, tr("The parameter file could not be written:\n%1").arg(*error),
                    //: The title of a message after the Save button.
                    tr("Save")});
}

void frmParameters::clickLoad()
{
    const QString path = askOpenPath();
    if (path.isEmpty())
        return;
    const ParameterFileRead file = LoadParameterFile(path);
    if (!file.ok()) {
        // The boxes keep what they showed: blanked boxes would look like a file of zeros.
        showNotice({Notice::Icon::Warning, tr("The parameter file could not be loaded:\n%1").arg(file.error),
                    //: The title of a message after the Load button.
                    tr("Load")});
        return;
    }
    FileText = file.text;
    loaded_ = ReadLoadedValues(reader_, FileText);
    cmdUpdate_->setEnabled(false);
    const LoadedForm form = ShowLoadedValues(loaded_, identity_);
    for (int i = 0; i < SettingBoxes; ++i)
        txtPara_[std::size_t(i)]->setText(form.boxes[std::size_t(i)]);
    if (!form.spFail)
        return;
    cmbSPFail_->setCurrentIndex(*form.spFail);
    if (!form.pvFail)
        return;
    cmbPVFail_->setCurrentIndex(*form.pvFail);
    showPassword(form.password);
    cmdUpdate_->setEnabled(form.uploadEnabled && !controllerLost_);
}

void frmParameters::controllerLost()
{
    controllerLost_ = true;
    cmdModify_->setEnabled(false);
    cmdUpdate_->setEnabled(false);
    ShowDisconnectedBanner(this, tr("The controller was disconnected. Read the parameters again."));
}

void frmParameters::clickUpload()
{
    QString refusal;
    QString shownRefusal;
    const auto values = ApplyLoadedValues(loaded_, settings_, &refusal, &shownRefusal);
    if (!values) {
        // Sending them would put values into the controller that the file does not hold.
        recordRefusal(1, refusal);
        showNotice({Notice::Icon::Warning, shownRefusal, tr("Settings")});
        return;
    }
    confirm(values->set, 1, values->altered);
}

void frmParameters::confirm(const ParameterSet& set, int variant, const QList<AlteredValue>& altered)
{
    const QString title = tr("Settings");
    if (controllerLost_)
        return;
    const QList<FieldChange> changes = ChangedFields(settings_, set);
    if (changes.isEmpty()) {
        showNotice(InformationNotice(tr("Nothing to change"), title));
        return;
    }
    // The question runs the event loop: the controller may be lost while it is asked.
    if (!askYesNo(ReviewQuestion(changes, identity_, altered), title) || controllerLost_)
        return;
    change_ = ParameterChange{set, EncodeParameters(set, variant), reason_};
    accept();
}

void frmParameters::recordRefusal(int variant, const QString& reason)
{
    // The command was never built: the log names it by its start.
    if (serviceRecorder)
        serviceRecorder->record(variant == 0 ? "*P1" : "*P2", ServiceOutcome::NotSent, reason);
}

void frmParameters::showPassword(const QString& password)
{
    // Password bytes of 10 or more make a longer text: show all of it, so Modify asks for 4 digits.
    txtPassWord_->setMaxLength(std::max(4, int(password.size())));
    txtPassWord_->setText(password);
}
