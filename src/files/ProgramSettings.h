#pragma once

#include <QSettings>

// The settings of every Tessavar program, in one INI file per user (Tessavar/Tessavar.ini in the
// user's configuration folder): the GUI, the demo and the command-line programs read and write the
// same values.
class ProgramSettings : public QSettings
{
public:
    ProgramSettings() : QSettings(QSettings::IniFormat, QSettings::UserScope, Name, Name) {}

private:
    static inline const QString Name = QStringLiteral("Tessavar");
};
