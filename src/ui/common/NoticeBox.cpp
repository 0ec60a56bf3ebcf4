#include "NoticeBox.h"

#include <QMessageBox>

std::unique_ptr<QMessageBox> NoticeBox(QWidget* parent, const Notice& notice)
{
    const auto icon =
        notice.icon == Notice::Icon::Information ? QMessageBox::Information : QMessageBox::Warning;
    return std::make_unique<QMessageBox>(icon, notice.title, notice.text, QMessageBox::Ok, parent);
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
