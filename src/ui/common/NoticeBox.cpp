#include "NoticeBox.h"

#include <QMessageBox>

void ShowNoticeBox(QWidget* parent, const Notice& notice)
{
    const auto icon =
        notice.icon == Notice::Icon::Information ? QMessageBox::Information : QMessageBox::Warning;
    QMessageBox box(icon, notice.title, notice.text, QMessageBox::Ok, parent);
    box.exec();
}

bool AskYesNo(QWidget* parent, const QString& text, const QString& title)
{
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}
