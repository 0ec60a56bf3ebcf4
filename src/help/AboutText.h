#pragma once

#include "ControllerState.h"

#include <QList>
#include <QString>

#include <optional>

// "Tessavar 2.0.0": the program and its version, as the main window's title shows them.
QString ProgramTitle();

// What the program tells of itself in About and in the diagnostic information for a support e-mail.
// Never a secret: not the access code, not a server's password.
struct AboutFacts
{
    QString version;
    QString buildDate;
    QString licence;  // "MIT License"
    QString platform; // the Qt version and the system
    // Nothing when no controller is connected.
    std::optional<DeviceIdentity> controller;
    // The access code's hash and the last port are kept in the one, the records' server and the
    // technician in the other (the application's default settings); the second is named when it differs.
    QString settingsFile;
    QString recordsStore;
    // The URL, never with a password; empty when the records stay on this PC.
    QString recordsServer;
    // A setting that is no server URL: not shown, for it may hold a password.
    bool recordsServerUnreadable = false;
    // Logs, and the recordings saved when the program is told to end.
    QString dataFolder;
};

// The facts as they stand: the settings, the folders, the program. connected is the controller on the
// line, if any; recordsPath the records store the main window uses.
AboutFacts CollectAboutFacts(const std::optional<DeviceIdentity>& connected, const QString& recordsPath);

// One line of About: "Records store" and its path.
struct AboutLine
{
    QString label;
    QString value;
};

// The facts in the order About shows them, below the program's title.
QList<AboutLine> AboutLines(const AboutFacts& facts);

// The same as plain text, the program's title first, one "label: value" a line.
QString DiagnosticText(const AboutFacts& facts);
