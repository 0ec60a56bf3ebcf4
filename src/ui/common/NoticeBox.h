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

// The same question with a box for the reason of the change under it (empty is fine; at most 200
// characters). reason gets what was typed when the answer is Yes, as typed: it goes into the records
// only, which keep it as one line. Enter answers No.
bool AskYesNoWithReason(QWidget* parent, const QString& text, const QString& title, QString& reason);
