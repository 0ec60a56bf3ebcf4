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
    setWindowTitle(QStringLiteral("Records server"));
    txtUrl_ = new QLineEdit(SharedServerUrl());
    txtUrl_->setObjectName(QStringLiteral("txtUrl"));
    txtUrl_->setPlaceholderText(QStringLiteral("postgresql://user@host:5432/records (empty: this PC only)"));
    txtUrl_->setMinimumWidth(420);
    txtUrl_->setMaxLength(1000);
    cboPull_ = new QComboBox;
    cboPull_->setObjectName(QStringLiteral("cboPull"));
    cboPull_->addItem(QStringLiteral("of the controllers this PC has records of"),
                      int(PullScope::KnownControllers));
    cboPull_->addItem(QStringLiteral("of every controller"), int(PullScope::All));
    cboPull_->setCurrentIndex(cboPull_->findData(int(SharedPullScope())));
    txtPassword_ = new QLineEdit;
    txtPassword_->setObjectName(QStringLiteral("txtPassword"));
    txtPassword_->setEchoMode(QLineEdit::Password);
    txtPassword_->setPlaceholderText(
        QStringLiteral("only when ~/.pgpass has none; kept until the program ends"));
    lblProblem_ = new QLabel;
    lblProblem_->setObjectName(QStringLiteral("lblProblem"));
    lblProblem_->setWordWrap(true);
    lblProblem_->setStyleSheet(QStringLiteral("color: #b00000"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Server:"), txtUrl_);
    form->addRow(QStringLiteral("&Take in records:"), cboPull_);
    form->addRow(QStringLiteral("&Password:"), txtPassword_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Alt keys on every platform: some styles name these buttons without one.
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ServerDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ServerDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lblProblem_);
    layout->addWidget(buttons);
}

void ServerDialog::accept()
{
    if (const auto refused = SetSharedServerUrl(txtUrl_->text())) {
        lblProblem_->setText(*refused);
        txtUrl_->setFocus();
        return;
    }
    SetSharedPullScope(PullScope(cboPull_->currentData().toInt()));
    if (!txtPassword_->text().isEmpty())
        sharing_.setPassword(txtPassword_->text());
    txtPassword_->clear();
    sharing_.restart();
    QDialog::accept();
}
