#pragma once

#include <QString>

class QLabel;
class QWidget;

// Says in the window itself that the controller it works for was lost: a line of dark red text
// under its controls. A window of fixed size grows by the line; one with a layout takes it last.
// Shown again, the same line changes its text.
QLabel* ShowDisconnectedBanner(QWidget* window, const QString& text);
