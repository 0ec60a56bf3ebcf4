#pragma once

#include <QString>

// A message for the user: the window shows it as a message box with one OK button.
struct Notice
{
    enum class Icon { Information, Warning };
    // Whether the message stays true once the controller is lost: "Remote Control Mode ON" does not,
    // and its box closes itself then.
    enum class Lasts { Always, WhileConnected };
    Icon icon;
    QString text;
    QString title;
    Lasts lasts = Lasts::Always;
};

// A success, told with the information icon.
inline Notice InformationNotice(const QString& text, const QString& title)
{
    return {Notice::Icon::Information, text, title};
}

// A failure or a refused input, told with the warning icon.
inline Notice WarningNotice(const QString& text, const QString& title)
{
    return {Notice::Icon::Warning, text, title};
}

// A question for the user, answered Yes or No.
struct Question
{
    QString text;
    QString title;
};
