/*
 * Builds the program's modal dialogs: a notice as a message box with a single OK button, a plain
 * Yes/No question, and a Yes/No question with an optional reason typed in a line edit. NoticeBox
 * returns the box unshown, so a caller may change it before exec; ShowNoticeBox runs it at once.
 */
#include "NoticeBox.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

std::unique_ptr<QMessageBox> NoticeBox(QWidget* parent, const Notice& notice)
{
    // Any icon other than Information shows as a warning.
    const auto icon =
        notice.icon == Notice::Icon::Information ? QMessageBox::Information : QMessageBox::Warning;
    auto box = std::make_unique<QMessageBox>(icon, notice.title, notice.text, QMessageBox::Ok, parent);
    // An Alt key on every platform: some styles name the button without one.
    box->button(QMessageBox::Ok)->setText(QCoreApplication::translate("NoticeBox", "&OK"));
    return box;
}

void ShowNoticeBox(QWidget* parent, const Notice& notice)
{
    NoticeBox(parent, notice)->exec();
}

bool AskYesNo(QWidget* parent, const QString& text, const QString& title)
{
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

bool AskYesNoWithReason(QWidget* parent, const QString& text, const QString& title, QString& reason)
{
    // The label, box and buttons have no parent until the layout puts them in the dialog, so they
    // go with it at return.
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto* question = new QLabel(text);
    // Plain text so a question is never taken as rich text markup.
    question->setTextFormat(Qt::PlainText);
    auto* box = new QLineEdit;
    box->setObjectName(QStringLiteral("txtReason"));
    box->setMaxLength(200);
    //: Shown in the empty box under a question before a change to the controller.
    box->setPlaceholderText(QCoreApplication::translate("NoticeBox", "Reason for the change (optional)"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No);
    // Enter in the reason's box answers No: only a click or Alt+Y sends.
    buttons->button(QDialogButtonBox::Yes)->setAutoDefault(false);
    buttons->button(QDialogButtonBox::No)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(question);
    layout->addWidget(box);
    layout->addWidget(buttons);
    // reason is written only on Yes; on No, Escape or closing, it is left as it was.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    reason = box->text();
    return true;
}
