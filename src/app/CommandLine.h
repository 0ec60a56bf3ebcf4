#pragma once

#include "PortNaming.h"
#include "SimulatorServer.h"

#include <QString>
#include <QStringList>

#include <optional>

// The programs that read a command line; each knows its own options.
enum class Program { Tessavar, Demo, Simulator };

// What a command line asks for.
struct CommandLine
{
    enum class Action { Run, SetAccessCode, ShowHelp, ShowVersion, Fail };

    Action action = Action::Run;
    QString text;                 // the help or the version for stdout, or the error for stderr
    std::optional<PortName> port; // tessavar --port: the one port to try
    SimPace pace = SimPace::Real; // tessavar-sim --pace

    // 0 after help and version, 2 after an error; Run has no exit status.
    int exitCode() const { return action == Action::Fail ? 2 : 0; }
};

// Reads arguments (the program's name first). It runs before the application object exists, so
// that help, version and errors need no screen; the toolkit's common options (-platform, -style,
// ...) pass here and are taken by the application object. Nothing here touches the settings.
CommandLine ParseCommandLine(Program program, const QStringList& arguments);

// argv as text, before any application object exists.
QStringList ArgumentsOf(int argc, char* argv[]);

// Writes the help or version to stdout, or the error to stderr; returns the exit status.
int FinishCommandLine(const CommandLine& line);
