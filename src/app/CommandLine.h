#pragma once

#include <QCoreApplication>

#include <memory>

// What the command line asks for.
struct CommandLine
{
    bool setAccessCode = false; // --set-access-code: set the access code on the terminal, then end
};

// The application object: tasks done on the terminal need no display, so they get a
// QCoreApplication, the windows a QApplication (Qt's way: look at the raw arguments first).
// argc must live as long as the application.
std::unique_ptr<QCoreApplication> CreateApplication(int& argc, char* argv[]);

// Reads the options; ends the program with a message on an unknown one.
CommandLine ParseCommandLine(const QCoreApplication& app);
