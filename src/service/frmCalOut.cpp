#include "frmCalOut.h"

#include "Artwork.h"
#include "DisconnectedBanner.h"
#include "NoticeBox.h"
#include "TabOrder.h"
#include "Widgets.h"
#include "WindowPlacement.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// The steps of the output setting, in counts.
constexpr int CoarseStep = 100;
constexpr int FineStep = 10;
constexpr int MinuteStep = 1;

QString stepHint(int counts)
{
    // English has its own sentence for one count; %n takes the other counts and every plural form.
    return counts == 1 ? frmCalOut::tr("The arrows step the output by 1 count.")
                       : frmCalOut::tr("The arrows step the output by %n counts.", nullptr, counts);
}
} // namespace

frmCalOut::frmCalOut(ControllerLink& link, bool calibFeedback, ServiceRecorder* recorder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      calibration_(link, calibFeedback, recorder)
{
    setObjectName(QStringLiteral("frmCalOut"));
    setWindowTitle(calibFeedback ? tr("Calibrate Feedback") : tr("Calibrate Output"));
    setFont(SansFont(8.25));
    setFixedSize(Px(5520), Px(3690));
    showNotice = [this](const Notice& n) { ShowNoticeBox(this, n); };
    askWithReason = [this](const QString& text, const QString& title, QString& reason) {
        return AskYesNoWithReason(this, text, title, reason);
    };

    auto* frame1 =
        Place<QGroupBox>(this, QStringLiteral("Frame1"), TwipsRect(240, 120, 2415, 2895), tr("Set Output"));
    auto* up = Place<QPushButton>(frame1, QStringLiteral("cmdUp"), TwipsRect(360, 360, 495, 495), QString());
    auto* down =
        Place<QPushButton>(frame1, QStringLiteral("cmdDown"), TwipsRect(1200, 360, 495, 495), QString());
    up->setIcon(Artwork::Arrow(true));
    down->setIcon(Artwork::Arrow(false));
    up->setAccessibleName(tr("Raise output"));
    down->setAccessibleName(tr("Lower output"));
    up->setToolTip(tr("Raises the output by the step chosen below and sends it at once"));
    down->setToolTip(tr("Lowers the output by the step chosen below and sends it at once"));
    optCoarse_ = Place<QRadioButton>(frame1, QStringLiteral("optCoarse"), TwipsRect(480, 1200, 1335, 255),
                                     //: A step of 100 counts.
                                     tr("&Coarse"));
    optFine_ = Place<QRadioButton>(frame1, QStringLiteral("optFine"), TwipsRect(480, 1560, 1455, 255),
                                   //: A step of 10 counts.
                                   tr("&Fine"));
    auto* optMinute =
        Place<QRadioButton>(frame1, QStringLiteral("optMinute"), TwipsRect(480, 1920, 1575, 195 + 60),
                            //: A step of 1 count: the smallest step (minute as in tiny).
                            tr("&Minute"));
    optCoarse_->setToolTip(stepHint(CoarseStep));
    optFine_->setToolTip(stepHint(FineStep));
    optMinute->setToolTip(stepHint(MinuteStep));
    optCoarse_->setChecked(true);
    // The setting changes only by the step buttons; a typed value would never be sent.
    txtValue_ = Place<QLineEdit>(frame1, QStringLiteral("txtValue"), TwipsRect(480, 2400, 1455, 285),
                                 QString::number(calibration_.OutputValue));
    txtValue_->setReadOnly(true);
    txtValue_->setAccessibleName(tr("Output"));
    txtValue_->setToolTip(tr("The output setting in counts (%1 to %2); each step sends it to the controller")
                              .arg(LowestOutputValue)
                              .arg(HighestOutputValue));

    auto* frame2 =
        Place<QGroupBox>(this, QStringLiteral("Frame2"), TwipsRect(2880, 120, 2415, 2895), tr("Save Values"));
    // Each point's first digit is its Alt key: 0, 2, 5, 7 and 1.
    for (int i = 0; i < 5; ++i) {
        auto* point = Place<QPushButton>(frame2, QStringLiteral("cmdSetOut(%1)").arg(i),
                                         TwipsRect(360, 360 + 480 * i, 1575, 375),
                                         QLatin1Char('&') + ShownOutputPointCaption(i));
        connect(point, &QPushButton::clicked, this, [this, i] { save(i); });
    }
    auto* exit =
        Place<QPushButton>(this, QStringLiteral("cmdExit"), TwipsRect(1920, 3120, 1815, 435), tr("&Exit"));
    connect(up, &QPushButton::clicked, this, [this] { step(true); });
    connect(down, &QPushButton::clicked, this, [this] { step(false); });
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);

    const QList<QPushButton*> buttons = findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        // Enter that dismisses a message must not click a button again and resend its command.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    // A click during a save's wait would find that save's answer; the buttons wait with it. Once
    // the controller is lost only Exit is left: nothing goes to whatever answers next.
    const auto enableButtons = [this, buttons, exit](bool waiting) {
        for (QPushButton* button : buttons)
            button->setEnabled(!waiting && (button == exit || calibration_.isCurrent()));
    };
    connect(&link, &ControllerLink::waitingChanged, this, enableButtons);
    connect(&link, &ControllerLink::sessionEnded, this, [this, enableButtons, &link] {
        enableButtons(link.isWaiting());
        ShowDisconnectedBanner(this,
                               tr("The controller was disconnected. Close this window and calibrate again."));
    });
    PlaceWindow(this, QStringLiteral("calibration"), WindowFit::EachSide);
    OrderTabsAsRead(this);
}

void frmCalOut::tell(const QList<Notice>& notices)
{
    for (const Notice& n : notices)
        showNotice(n);
}

void frmCalOut::save(int index)
{
    const Question question = calibration_.saveQuestion(index);
    QString reason;
    if (askWithReason(question.text, question.title, reason))
        tell(calibration_.save(index, reason));
}

int frmCalOut::stepSize() const
{
    return optCoarse_->isChecked() ? CoarseStep : optFine_->isChecked() ? FineStep : MinuteStep;
}

void frmCalOut::step(bool up)
{
    const QList<Notice> notices = calibration_.step(stepSize(), up);
    txtValue_->setText(QString::number(calibration_.OutputValue));
    tell(notices);
}
