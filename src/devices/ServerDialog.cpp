/*
 * Lets the user set the records server's URL, which rows of other PCs to take in, and a password
 * for this run. The fields start from the saved settings. On OK, the URL is stored first; if that
 * is refused, its message shows in red and nothing else is saved, with the dialog still open.
 * Otherwise the scope is saved, a typed password is handed to the sharing object, the password
 * field is emptied, and sharing is restarted before the dialog closes.
 */
#include "ServerDialog.h"

#include "RecordsSharing.h"
#include "SharingSettings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ServerDialog::ServerDialog(RecordsSharing& sharing, QWidget* parent) : QDialog(parent), sharing_(sharing)
{
    setObjectName(QStringLiteral("frmServer"));
    setWindowTitle(tr("Records server"));
    // Starts from the URL already saved.
    txtUrl_ = new QLineEdit(SharedServerUrl());
    txtUrl_->setObjectName(QStringLiteral("txtUrl"));
    //: Keep the address as it is; "user", "host" and "records" may be put in the language
    txtUrl_->setPlaceholderText(tr("postgresql://user@host:5432/records (empty: this PC only)"));
    txtUrl_->setMinimumWidth(420);
    txtUrl_->setMaxLength(1000);
    cboPull_ = new QComboBox;
    cboPull_->setObjectName(QStringLiteral("cboPull"));
    //: Follows "Take in records:": which rows of other PCs this PC takes in
    cboPull_->addItem(tr("of the controllers this PC has records of"), int(PullScope::KnownControllers));
    //: Follows "Take in records:"
    cboPull_->addItem(tr("of every controller"), int(PullScope::All));
    cboPull_->setCurrentIndex(cboPull_->findData(int(SharedPullScope())));
    txtPassword_ = new QLineEdit;
    txtPassword_->setObjectName(QStringLiteral("txtPassword"));
    txtPassword_->setEchoMode(QLineEdit::Password);
    txtPassword_->setPlaceholderText(tr("only when ~/.pgpass has none; kept until the program ends"));
    // Empty until a URL is refused.
    lblProblem_ = new QLabel;
    lblProblem_->setObjectName(QStringLiteral("lblProblem"));
    lblProblem_->setWordWrap(true);
    lblProblem_->setStyleSheet(QStringLiteral("color: #b00000"));

    auto* form = new QFormLayout;
    form->addRow(tr("&Server:"), txtUrl_);
    form->addRow(tr("&Take in records:"), cboPull_);
    form->addRow(tr("&Password:"), txtPassword_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Alt keys on every platform: some styles name these buttons without one.
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ServerDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ServerDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lblProblem_);
    layout->addWidget(buttons);
}

void ServerDialog::accept()
{
    // A non-empty result is the reason the URL was refused; return keeps the dialog open with the
    // scope and password unsaved.
    if (const auto refused = SetSharedServerUrl(txtUrl_->text())) {
        lblProblem_->setText(*refused);
        txtUrl_->setFocus();
        return;
    }
    SetSharedPullScope(PullScope(cboPull_->currentData().toInt()));
    // An empty field leaves whatever password sharing already holds.
    if (!txtPassword_->text().isEmpty())
        sharing_.setPassword(txtPassword_->text());
    // Cleared so the password does not stay in the widget after the dialog closes.
    txtPassword_->clear();
    // Restarted only once URL, scope and password are all in place.
    sharing_.restart();
    QDialog::accept();
}
