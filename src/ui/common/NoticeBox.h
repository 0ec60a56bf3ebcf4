#pragma once

#include "Notice.h"

#include <QMessageBox>
#include <QString>

#include <memory>

class QWidget;

// A notice as a message box with one OK button, to be shown modal over parent.
std::unique_ptr<QMessageBox> NoticeBox(QWidget* parent, const Notice& notice);

// Shows a notice as a message box with one OK button, modal over parent.
void ShowNoticeBox(QWidget* parent, const Notice& notice);

// Asks a question with Yes and No buttons, modal over parent; No is the default. True for Yes.
bool AskYesNo(QWidget* parent, const QString& text, const QString& title);
