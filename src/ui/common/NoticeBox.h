#pragma once

#include "Notice.h"

class QWidget;

// Shows a notice as a message box with one OK button, modal over parent.
void ShowNoticeBox(QWidget* parent, const Notice& notice);
