#pragma once

#include <QString>

// A message for the user: the window shows it as a message box with one OK button.
struct Notice
{
    enum class Icon { Information, Warning };
    Icon icon;
    QString text;
    QString title;
};
